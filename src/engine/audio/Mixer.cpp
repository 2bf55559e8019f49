/*
 * Plays clips through OpenAL. open makes a context current before it constructs a Mixer, because
 * the constructor already creates voices in that context. addClip copies samples into a buffer,
 * whose name serves as the clip, and start puts such a buffer on a voice.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

// Pairs of an attribute and its value, closed by a 0.
constexpr std::array<ALCint, 3> kDeviceAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr std::array<ALCint, 7> kLoopbackAttributes{ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,  //
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_SHORT_SOFT,  //
                                                    ALC_FREQUENCY,
                                                    Mixer::kLoopbackRate,  //
                                                    0};

bool isBusy(ALuint voice) {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void start(ALuint voice, Mixer::Clip clip) {
    // OpenAL refuses a new buffer for a voice that is playing or paused, so the voice is stopped
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip));
    alSourcePlay(voice);
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before its device, as OpenAL
// requires. Keep the handle first.
struct Mixer::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    if (output == AudioOutput::none) return nullptr;
    const bool isLoopback = output == AudioOutput::loopback;

    auto device = std::make_unique<Device>();
    device->handle.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!device->handle) return nullptr;
    device->context.reset(
        alcCreateContext(device->handle.get(), isLoopback ? kLoopbackAttributes.data() : kDeviceAttributes.data()));
    if (!device->context || alcMakeContextCurrent(device->context.get()) == ALC_FALSE) return nullptr;
    return std::make_unique<Mixer>(std::move(device));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {
    alGenSources(kEffectVoices, effectVoices_.data());
    alGenSources(1, &musicVoice_);
    alSourcei(musicVoice_, AL_LOOPING, AL_TRUE);
}

Mixer::~Mixer() {
    // A buffer cannot be deleted while a voice still holds it, so the voices go first. The context
    // stays current until the deletions are done, and device_ destroys it after this body.
    alDeleteSources(kEffectVoices, effectVoices_.data());
    alDeleteSources(1, &musicVoice_);
    alDeleteBuffers(static_cast<ALsizei>(clips_.size()), clips_.data());
    alcMakeContextCurrent(nullptr);
}

Mixer::Clip Mixer::addClip(const Pcm& pcm) {
    Clip& clip = clips_.emplace_back();
    alGenBuffers(1, &clip);
    alBufferData(clip, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
    return clip;
}

void Mixer::playEffect(Clip clip) {
    auto* voice = std::find_if_not(effectVoices_.begin(), effectVoices_.end(), isBusy);
    if (voice == effectVoices_.end()) voice = effectVoices_.begin();
    // Moves the chosen voice to the back and keeps the order of the rest: if B is the first free
    // one of A B C D, the result is A C D B. With none free, A is taken and the result is B C D A.
    std::rotate(voice, voice + 1, effectVoices_.end());
    start(effectVoices_.back(), clip);
}

void Mixer::stopEffects() { alSourceStopv(kEffectVoices, effectVoices_.data()); }

void Mixer::loopMusic(Clip clip) const { start(musicVoice_, clip); }
void Mixer::pauseMusic() const { alSourcePause(musicVoice_); }
void Mixer::resumeMusic() const { alSourcePlay(musicVoice_); }
void Mixer::stopMusic() const { alSourceStop(musicVoice_); }

void Mixer::render(std::span<std::int16_t> stereo) {
    // OpenAL counts a left and a right sample as one, so 2048 values are 1024 to render.
    alcRenderSamplesSOFT(device_->handle.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace engine
