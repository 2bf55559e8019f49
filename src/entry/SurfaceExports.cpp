// The load hook and the static native methods of com.quillbarrow.ghastreaper2.GameSurface.

#include <jni.h>

#include "engine/host/JniHost.h"
#include "entry/Library.h"

using engine::Engine;
using ghast::library::withEngine;

namespace {

// Written with slashes, the form in which JNI looks up classes.
constexpr const char* kHostClass = "com/quillbarrow/ghastreaper2/GameManager";

// Never destroyed, like the engine that calls it.
engine::JniHost* javaHost = nullptr;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The virtual machine calls this hook while it loads the library, before the native methods
    // below can run, so they find the host already set. Releasing the pointer keeps the host alive
    // for the rest of the process.
    javaHost = std::make_unique<engine::JniHost>(vm, kHostClass).release();
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeSetDirectories(JNIEnv* env, jclass, jstring assets,
                                                                                  jstring data) {
    // Without the host or either path there is nothing to open the engine with, so the call does
    // nothing.
    if (!javaHost || !assets || !data) return;
    // Safe to repeat when the surface is set up again: while an engine exists, `open` returns
    // early and the new paths are not used.
    ghast::library::open({.assetDirectory = engine::toString(env, assets),
                          .dataDirectory = engine::toString(env, data),
                          .host = javaHost});
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeSurfaceCreated(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    // The sizes are copied into the closure, and a call that comes before the directories are set
    // is dropped.
    withEngine([=](Engine& engine) { engine.surfaceCreated(width, height); });
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    withEngine([=](Engine& engine) { engine.surfaceChanged(width, height); });
}

JNIEXPORT jboolean Java_com_quillbarrow_ghastreaper2_GameSurface_nativeDrawFrame(JNIEnv*, jclass,
                                                                                 jlong frameTimeNanos) {
    // True by default, so the host is told to go on drawing while there is no engine, and also
    // when a frame ends in an exception. Only the engine's own answer can stop it.
    bool goesOn = true;
    withEngine([&](Engine& engine) { goesOn = engine.drawFrame(frameTimeNanos); });
    return goesOn ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                         jfloat y) {
    // The number comes from Java, so it is checked before the cast; anything outside 0 to
    // `cancelled` is no phase and is dropped.
    if (phase < 0 || phase > static_cast<int>(engine::TouchPhase::cancelled)) return;
    withEngine([=](Engine& engine) { engine.touch(static_cast<engine::TouchPhase>(phase), id, {x, y}); });
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeBackKey(JNIEnv*, jclass) {
    // A pointer to a member function fits here, since std::function calls it on the engine that it
    // is given.
    withEngine(&Engine::backKey);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativePause(JNIEnv*, jclass) {
    withEngine(&Engine::pause);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameSurface_nativeResume(JNIEnv*, jclass) {
    withEngine(&Engine::resume);
}

}  // extern "C"
