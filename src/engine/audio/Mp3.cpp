/*
 * Decodes an MP3 file with libmpg123 into 16-bit samples, chunk by chunk, until the decoder
 * reports anything but success.
 */
#include "engine/audio/Mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {

std::optional<Pcm> decodeMp3(const std::string& path) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) return std::nullopt;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);

    Pcm pcm;
    long sampleRate = 0;
    if (mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
            MPG123_OK ||
        mpg123_getformat(decoder.get(), &sampleRate, &pcm.channels, nullptr) != MPG123_OK) {
        return std::nullopt;
    }
    pcm.sampleRate = static_cast<int>(sampleRate);

    // The length is only what the file's header claims.
    constexpr off_t kLongestBelieved = 10'000'000;
    // The length counts samples per channel, hence the factor. An unknown length is negative and
    // reserves nothing. This only saves reallocations, as the loop appends whatever really comes.
    pcm.samples.reserve(std::clamp<off_t>(mpg123_length(decoder.get()), 0, kLongestBelieved) * pcm.channels);

    std::array<std::int16_t, 16384> chunk{};
    for (int status = MPG123_OK; status == MPG123_OK;) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder.get(), chunk.data(), sizeof chunk, &bytes);
        // The read that reports the end can still deliver bytes, so they are appended before the
        // status is tested. A file that fails midway keeps what came before.
        pcm.samples.insert(pcm.samples.end(), chunk.data(), chunk.data() + bytes / sizeof chunk[0]);
    }
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

}  // namespace engine
