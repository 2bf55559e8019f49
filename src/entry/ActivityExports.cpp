// The native methods of com.quillbarrow.ghastreaper2.GameActivity.

#include <jni.h>

#include "core/Credits.h"
#include "core/HostCalls.h"
#include "entry/Library.h"

using engine::Engine;
using ghast::library::withEngine;

namespace {

/// The player has paid for a credit, so one that comes before there is a store to put it in waits for it.
void deliver(void (*credit)(int), int argument) {
    // The argument is captured by value, because the closure may outlive this call: without an
    // engine it is queued and runs later, inside `open`. With an engine it runs at once, under the
    // library's lock.
    ghast::library::withEngineWhenOpen([=](Engine&) { credit(argument); });
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_com_quillbarrow_ghastreaper2_GameActivity_nativeIsInitGameNow(JNIEnv*, jobject) {
    // Stays false when there is no engine, so the host gets a plain "not yet" instead of an error.
    bool hasLaunched = false;
    withEngine([&](Engine& engine) { hasLaunched = engine.hasLaunched(); });
    return hasLaunched ? JNI_TRUE : JNI_FALSE;
}

// Unlike the credits below, a quit that finds no engine is dropped and not kept for later.
JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeQuit(JNIEnv*, jobject) { withEngine(&Engine::end); }

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativePaySuccess(JNIEnv*, jobject, jint pack) {
    deliver(ghast::paySuccess, pack);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftCoins(JNIEnv*, jobject, jint coins) {
    deliver(ghast::addGiftCoins, coins);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddGiftGems(JNIEnv*, jobject, jint gems) {
    deliver(ghast::addGiftGems, gems);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualCash(JNIEnv*, jobject, jint coins) {
    deliver(ghast::addOfferWallCoins, coins);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeAddVitualGems(JNIEnv*, jobject, jint gems) {
    deliver(ghast::addOfferWallGems, gems);
}

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_GameActivity_nativeSetExchangeButtonEnable(JNIEnv*, jobject, jint) {
    // The number passed in is not looked at: each call clears the flag, provided that there is an
    // engine.
    withEngine([](Engine&) { ghast::GiftDialogState::isShowGiftDialog = false; });
}

}  // extern "C"
