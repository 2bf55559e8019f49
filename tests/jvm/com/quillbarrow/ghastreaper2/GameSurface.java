package com.quillbarrow.ghastreaper2;

final class GameSurface {
    static native void nativeSetDirectories(String assets, String data);
    static native void nativeSurfaceCreated(int width, int height);
    static native void nativeSurfaceChanged(int width, int height);
    static native boolean nativeDrawFrame(long frameTimeNanos);
    static native void nativeTouch(int phase, int id, float x, float y);
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
}
