/*
 * Plays effects and music through a mixer without a sound device and judges the samples it
 * produces. In loopback mode time passes when listen asks for samples, so every call, including
 * those inside peak, moves playback forward. Loudness is compared with two thresholds, one just
 * above the dither and one well above it. The tests cover stopping, running out of voices, pausing
 * and looping music, and files that cannot be decoded in full.
 */
#include <algorithm>
#include <cmath>

#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

constexpr const char* kEffect = "m_mission.mp3";
constexpr const char* kTrack = "m_background.mp3";

class Sound : public EngineFixture {
protected:
    void SetUp() override {
        // The output has to be chosen before the engine opens. Without a mixer the tests would
        // follow a null pointer, hence the assertion.
        audioOutput = AudioOutput::loopback;
        open();
        ASSERT_NE(audio().mixer(), nullptr);
    }

    static Audio& audio() { return engine().audio(); }

    static std::vector<std::int16_t> listen(std::size_t frames) {
        // A frame is one sample for the left and one for the right, so the buffer is twice as long
        // as the frame count.
        std::vector<std::int16_t> stereo(2 * frames);
        audio().mixer()->render(stereo);
        return stereo;
    }

    /// Of the next tenth of a second, after what was cut off has died away.
    static int peak() {
        // Cut-off sounds fade instead of stopping dead; these 256 frames let the rest pass
        // unheard.
        listen(256);
        const auto heard = listen(Mixer::kLoopbackRate / 10);
        // Comparing squares finds the largest swing in either direction. The samples are widened
        // to int, where even the square of -32768 fits.
        return std::abs(*std::max_element(heard.begin(), heard.end(), [](int a, int b) { return a * a < b * b; }));
    }

    static constexpr int kSilence = 2;  // The mixer dithers.
    static constexpr int kAudible = 500;
};

TEST_F(Sound, AnEffectIsHeardUntilItEndsOrIsStopped) {
    EXPECT_LE(peak(), kSilence);
    audio().playEffect(kEffect);
    EXPECT_GT(peak(), kAudible);
    audio().stopEffects();
    EXPECT_LE(peak(), kSilence);

    audio().playEffect(kEffect);
    // Ten seconds are meant to outlast the effect, so the silence afterwards comes from its end
    // and not from a stop.
    listen(10UL * Mixer::kLoopbackRate);
    EXPECT_LE(peak(), kSilence);
}

TEST_F(Sound, WithEveryVoiceBusyTheOldestEffectGivesWay) {
    Mixer& mixer = *audio().mixer();
    const auto steady = [&](std::int16_t level) {
        // One second of a constant level, much longer than the two short measurements below. The
        // loud clip therefore cannot fall silent just by ending.
        return mixer.addClip({Mixer::kLoopbackRate, 1, std::vector(Mixer::kLoopbackRate, level)});
    };
    const Mixer::Clip silent = steady(0);
    mixer.playEffect(steady(8000));
    // Counting from 1 leaves one voice for the loud clip, so the mixer is exactly full and the
    // next effect has to displace the oldest.
    for (int i = 1; i < Mixer::kEffectVoices; ++i) mixer.playEffect(silent);
    EXPECT_GT(peak(), kAudible);
    mixer.playEffect(silent);
    EXPECT_LE(peak(), kSilence);
}

TEST_F(Sound, MusicGoesOnWhereItPausedAndLoopsWithoutAGap) {
    const Pcm track = decodeMp3(engine().assets().pathOf(kTrack)).value();
    // Samples of all channels lie in one row, so dividing by the channel count gives the length in
    // frames.
    const std::size_t frames = track.samples.size() / track.channels;
    constexpr std::size_t kLead = 20000;
    constexpr std::size_t kWindow = 4000;

    audio().playMusic(kTrack);
    listen(kLead);
    const auto firstTime = listen(kWindow);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_LE(peak(), kSilence);
    audio().resumeMusic();
    // The first window ended at 24000. Skipping frames - 4000 more leads to 20000 + frames,
    // exactly one loop after the first window began, provided that the pause used up none of the
    // track.
    listen(frames - kWindow);
    const auto secondTime = listen(kWindow);

    EXPECT_GT(*std::max_element(firstTime.begin(), firstTime.end()), kAudible);
    // Each window carries its own dither, so twice the silent level is allowed between them. The
    // check before makes sure that this does not compare two silences.
    for (std::size_t i = 0; i < firstTime.size(); ++i) ASSERT_NEAR(secondTime[i], firstTime[i], 2 * kSilence) << i;

    audio().stopMusic();
    // Resuming works after a pause but must not revive music that was stopped.
    audio().resumeMusic();
    EXPECT_LE(peak(), kSilence);
}

TEST_F(Sound, DamagedFilesPlayWhatTheyHoldOrAreReportedOnce) {
    const TempDirectory assets;
    // Read before the asset directory is switched, because the new one does not contain the
    // original effect.
    const std::string whole = readFile(engine().assets().pathOf(kEffect));
    assets.write("half.mp3", whole.substr(0, whole.size() / 2));
    assets.write("noise.mp3", std::string(5000, 'x'));
    assets.write("empty.mp3", "");
    assetDirectory = assets.path();
    open();

    const std::vector<std::string> useless{"noise.mp3", "empty.mp3", "absent.mp3"};
    for (const std::string& name : useless) {
        // Each name is requested as effect and as music, yet the report must list it once, in the
        // order of first use. The halved file still plays and is not listed.
        audio().playEffect(name);
        audio().playMusic(name);
    }
    EXPECT_LE(peak(), kSilence);
    audio().playEffect("half.mp3");
    EXPECT_GT(peak(), kAudible);
    EXPECT_EQ(unusableAssets(), useless);
}

}  // namespace
}  // namespace ghast::test
