/*
 * Plays, pauses and stops sounds by name, keeping the music state itself instead of asking the
 * mixer. A name goes through clipFor, which loads it on first use and then answers from clips_.
 * Without a mixer, the state changes and the calls to onPlay still happen, and just the calls to
 * the mixer drop out.
 */
#include "engine/audio/Audio.h"

#include <unistd.h>

#include "engine/storage/Assets.h"

namespace engine {

void Audio::playEffect(std::string_view name) {
    const auto clip = clipFor(name);
    if (!clip) return;
    if (mixer_) mixer_->playEffect(*clip);
    if (onPlay) onPlay(name);
}

void Audio::stopEffects() {
    if (mixer_) mixer_->stopEffects();
}

void Audio::playMusic(std::string_view name) {
    // This comes before the lookup, so a track that cannot be loaded leaves silence and not the
    // old track.
    stopMusic();
    const auto clip = clipFor(name);
    if (!clip) return;
    music_ = Music::playing;
    if (mixer_) mixer_->loopMusic(*clip);
    if (onPlay) onPlay(name);
}

void Audio::stopMusic() {
    music_ = Music::stopped;
    if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
    if (music_ != Music::playing) return;
    music_ = Music::paused;
    if (mixer_) mixer_->pauseMusic();
}

void Audio::resumeMusic() {
    if (music_ != Music::paused) return;
    music_ = Music::playing;
    if (mixer_) mixer_->resumeMusic();
}

void Audio::end() {
    music_ = Music::stopped;
    clips_.clear();
    mixer_.reset();
}

std::optional<Mixer::Clip> Audio::clipFor(std::string_view name) {
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    const auto clip = load(name);
    if (!clip) assets_.reportUnusable(name);
    // A failure is kept as well, so a bad file is tried and reported once, not at each playing.
    clips_.emplace(name, clip);
    return clip;
}

std::optional<Mixer::Clip> Audio::load(std::string_view name) {
    const std::string path = assets_.pathOf(name);
    if (mixer_) {
        if (const auto pcm = decodeMp3(path)) return mixer_->addClip(*pcm);
    } else if (::access(path.c_str(), R_OK) == 0) {
        return Mixer::kNoClip;  // Nobody would hear it, so it is not decoded.
    }
    return std::nullopt;
}

}  // namespace engine
