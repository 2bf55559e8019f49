// What JavaHostTest cannot do in Java: make a GL context, look at its pixels, and decode the saved game.

#include <algorithm>
#include <optional>

#include "core/DataManager.h"
#include "engine/Engine.h"
#include "engine/host/JniHost.h"
#include "support/Pbuffer.h"

namespace {

// Lives on until the process ends, since the thread that has it current may be gone before the destructors run.
auto& pbuffer = *std::make_unique<std::optional<ghast::test::Pbuffer>>().release();

}  // namespace

extern "C" {

JNIEXPORT void Java_com_quillbarrow_ghastreaper2_JavaHostTest_newContext(JNIEnv*, jclass) { pbuffer.emplace(960, 640); }

JNIEXPORT jint Java_com_quillbarrow_ghastreaper2_JavaHostTest_litPixels(JNIEnv*, jclass) {
    const engine::Image image = pbuffer->read();
    const auto isLit = [](engine::Rgba pixel) { return pixel.r + pixel.g + pixel.b > 30; };
    return static_cast<jint>(std::count_if(image.pixels.begin(), image.pixels.end(), isLit));
}

// The probe has a copy of the game's code to itself, so this engine is not the library's.
JNIEXPORT jint Java_com_quillbarrow_ghastreaper2_JavaHostTest_savedNumber(JNIEnv* env, jclass, jstring dataDirectory,
                                                                          jstring key) {
    const engine::Engine reader(
        {.dataDirectory = engine::toString(env, dataDirectory), .audioOutput = engine::AudioOutput::none});
    return ghast::DataManager::getIntegerForKey(engine::toString(env, key).c_str(), -1);
}

}  // extern "C"
