package com.quillbarrow.ghastreaper2;

final class GameActivity {
    static native boolean nativeIsInitGameNow();
    static native void nativeQuit();
    static native void nativePaySuccess(int pack);
    static native void nativeAddGiftCoins(int coins);
    static native void nativeAddGiftGems(int gems);
    static native void nativeAddVitualCash(int coins);
    static native void nativeAddVitualGems(int gems);
    static native void nativeSetExchangeButtonEnable(int ignored);
}
