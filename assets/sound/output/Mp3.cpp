#include "output/Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

constexpr int kMonoKilobits = 128;
constexpr int kStereoKilobits = 160;
constexpr int kSearchEffort = 5;
constexpr size_t kFlushBytes = 7200;

// An encoder takes what lies beyond both ends for silence, which would smear a loop's seam. So a loop is encoded with
// one frame of itself wrapped round each end, and the header tells the decoder to skip those too.
constexpr int kLoopOverlap = 1152;

// The gapless header, from its signature on. The skips are 12 bits for the start, then 12 for the end.
constexpr std::string_view kHeaderSignature = "LAME";
constexpr size_t kSkipsOffset = 21;
constexpr size_t kChecksumOffset = 34;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

size_t checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return static_cast<size_t>(result);
}

Encoder openEncoder(size_t channelCount) {
    Encoder encoder(lame_init(), &lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder did not start");
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), static_cast<int>(channelCount));
    lame_set_brate(encoder.get(), channelCount == 1 ? kMonoKilobits : kStereoKilobits);
    lame_set_quality(encoder.get(), kSearchEffort);
    lame_set_bWriteVbrTag(encoder.get(), 1);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

uint16_t checksumOf(std::span<const unsigned char> bytes) {
    uint16_t crc = 0;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

void skipOverlap(Bytes& mp3) {
    const auto signature = std::search(mp3.begin(), mp3.end(), kHeaderSignature.begin(), kHeaderSignature.end());
    if (signature == mp3.end()) throw std::runtime_error("the MP3 has no gapless header");

    const auto skips = signature + kSkipsOffset;
    const int widened = (skips[0] << 16 | skips[1] << 8 | skips[2]) + (kLoopOverlap << 12 | kLoopOverlap);
    skips[0] = widened >> 16;
    skips[1] = widened >> 8;
    skips[2] = widened;

    const auto checksum = signature + kChecksumOffset;
    const uint16_t crc = checksumOf({mp3.begin(), checksum});
    checksum[0] = crc >> 8;
    checksum[1] = crc;
}

}  // namespace

Bytes encodeOneShot(const Channels& channels) {
    // Each new encoder rewrites tables that all encoders share, so only one may live at a time.
    static std::mutex turn;
    const std::scoped_lock lock(turn);

    const Encoder encoder = openEncoder(channels.size());
    const size_t length = channels.front().size();
    Bytes mp3(length * 5 / 4 + 2 * kFlushBytes);
    size_t used =
        checked(lame_encode_buffer_ieee_double(encoder.get(), channels.front().data(), channels.back().data(),
                                               static_cast<int>(length), mp3.data(), static_cast<int>(mp3.size())));
    used += checked(lame_encode_flush(encoder.get(), mp3.data() + used, static_cast<int>(mp3.size() - used)));
    mp3.resize(used);
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());  // Fills in the first frame, left blank for it.
    return mp3;
}

Bytes encodeLoop(const Channels& channels) {
    Channels wrapped;
    for (const Signal& channel : channels) {
        Signal& out = wrapped.emplace_back(channel.end() - kLoopOverlap, channel.end());
        out.insert(out.end(), channel.begin(), channel.end());
        out.insert(out.end(), channel.begin(), channel.begin() + kLoopOverlap);
    }
    Bytes mp3 = encodeOneShot(wrapped);
    skipOverlap(mp3);
    return mp3;
}

}  // namespace sound
