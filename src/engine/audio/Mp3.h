#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  ///< Interleaved.
};

/// Decodes a whole file without the encoder's padding, so that a loop has no gap. Nothing if it holds no sound.
std::optional<Pcm> decodeMp3(const std::string& path);

}  // namespace engine
