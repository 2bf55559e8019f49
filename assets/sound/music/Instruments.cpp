/*
 * Renders single notes from a pitch in hertz and a length in seconds, and single drum hits. A held
 * note typically starts as a raw source, such as a plucked string or a sawtooth, is shaped by
 * filters and distortion, and ends in a fade. Several voices render slightly more than the length
 * asked for, to leave room for that fade, while the struck ones ignore the length. The order of
 * stages matters: a low-pass after the distortion tames the overtones it adds.
 */
#include "music/Instruments.h"

#include <algorithm>
#include <cmath>

#include "synth/Synth.h"

namespace sound {
namespace {

constexpr double kTremoloStroke = 0.1;
constexpr double kLongestMutedNote = 0.2;

constexpr double kDrawbars[]{0.33, 0.23, 0.18, 0.12, 0, 0.07, 0, 0.05};
constexpr Mode kXylophoneBar[]{{1, 1, 1}, {3, 0.5, 0.4}, {6.1, 0.25, 0.18}};
constexpr Mode kTowerBell[]{{0.5, 0.5, 1}, {1, 0.8, 0.8},     {1.19, 0.7, 0.6}, {1.5, 0.3, 0.5},
                            {2, 1, 0.55},  {3.01, 0.5, 0.35}, {4.1, 0.4, 0.25}, {5.4, 0.25, 0.15}};
// None is a multiple of another, so together they sound metallic and not like one tuned note.
constexpr double kCymbalPitches[]{317, 443, 587, 761, 953, 1187};

/// Slides up into the note, and shakes it more the longer it is held.
Curve sung(double pitch, double scoop, double vibrato) {
    // The pitch starts `scoop` below the note and closes most of the gap within 0.1 s: with the
    // theremin's 0.09, a 440 Hz note starts near 400 Hz. The shake swings six times a second and
    // takes a third of a second to reach full width, so short notes stay nearly steady. Captures
    // are by value because the curve outlives this call's arguments.
    return Curve([=](double time) {
        const double shake = vibrato * std::min(time * 3, 1.0) * std::sin(kTau * 6 * time);
        return pitch * (1 - scoop * std::exp(-time / 0.035) + shake);
    });
}

Signal cymbal(double lowest, double ring) {
    const double length = ring * 5;
    Signal alloy = noise(length);
    for (double pitch : kCymbalPitches) addTo(alloy, saw(length, pitch), 0.7);
    return std::move(alloy) | highPass(lowest) | highPass(lowest * 0.7) | lowPass(12000) | decay(ring);
}

}  // namespace

Signal twangGuitar(double pitch, double length) {
    return pluck(length + 0.04, pitch, 0.9, 0.9) | lowPass(3200, 1.8) | drive(2.4) | highPass(130) | lowPass(5500) |
           fade(0.001, 0.05);
}

Signal tremoloGuitar(double pitch, double length) {
    // A whole number of strokes, at least one, is stretched to fill the note: 0.34 s gives 3
    // strokes of about 0.113 s.
    const int strokes = std::max(1, static_cast<int>(std::lround(length / kTremoloStroke)));
    const double stroke = length / strokes;
    Signal out;
    // twangGuitar adds 0.04 s to what it is asked for, so asking for 0.025 s less makes each
    // stroke overlap the next by 0.015 s. Every second stroke is softer.
    for (int i = 0; i < strokes; ++i) addTo(out, twangGuitar(pitch, stroke - 0.025), i % 2 == 0 ? 1 : 0.75, i * stroke);
    return out;
}

Signal rhythmGuitar(double pitch, double length) {
    return pluck(length, pitch, 0.18, 0.7) | highPass(220) | lowPass(3600) | fade(0.002, length / 3);
}

Signal fuzzGuitar(double pitch, double length) {
    Signal strings = saw(length + 0.02, sung(pitch, 0.04, 0.014));
    addTo(strings, pluck(length, pitch, 0.5, 1), 1.5);
    return std::move(strings) | highPass(400) | drive(7) | lowPass(3000, 1.4) | lowPass(5000) | fade(0.003, 0.04);
}

Signal powerChord(double pitch, double length) {
    const bool muted = length < kLongestMutedNote;
    Signal strings;
    // The ratios lie a little off 1.5 and 2, so the strings beat slowly: over a 110 Hz root the
    // octave is at 220.33 Hz, against the root's own overtone at 220.
    for (double ratio : {1.0, 1.498, 2.003})
        addTo(strings, pluck(length, pitch * ratio, muted ? 0.04 : 0.8, muted ? 0.55 : 0.85));
    return std::move(strings) | drive(12) | highPass(110) | lowPass(3200, 1.2) | lowPass(4500) | fade(0.002, 0.025);
}

Signal bassGuitar(double pitch, double length) {
    // The sawtooth's overtones carry the line on speakers that cannot play the note itself.
    Signal string = saw(length, pitch) | lowPass(glide(1900, 520, 0.07), 1.3);
    addTo(string, sine(length, pitch), -0.3);
    return std::move(string) | decay(0.7) | drive(1.5) | fade(0.003, 0.01);
}

Signal organ(double pitch, double length) {
    return harmonics(length + 0.02, wobble(pitch, 6.6, 0.005), kDrawbars) | fade(0.006, 0.04);
}

Signal theremin(double pitch, double length) {
    return fm(length + 0.05, sung(pitch, 0.09, 0.022), 1, 0.6) | highPass(200) | fade(0.05, 0.09);
}

Signal choir(double pitch, double length) {
    Signal out;
    // Two voices 0.5% either side of the note beat against each other: for 220 Hz they sit at
    // 218.9 and 221.1.
    for (double detune : {0.995, 1.005}) {
        addTo(out, voice({.length = length + 0.15,
                          .pitch = sung(pitch * detune, 0.01, 0.008),
                          .vowels = {kOo, kAw, kAh, kAw},
                          .level = 1,
                          .size = 0.92,
                          .jitter = 0.008}));
    }
    return std::move(out) | drive(0.8) | fade(0.12, 0.2);
}

Signal brass(double pitch, double length) {
    Signal out;
    for (double detune : {0.997, 1.003}) addTo(out, saw(length + 0.02, sung(pitch * detune, 0.03, 0.007)), 0.5);
    // The cutoff scales with the pitch, so high and low notes open alike: at 220 Hz it goes from
    // 330 to 1760 Hz in 35 ms, then settles to 990.
    return std::move(out) | lowPass({{0, pitch * 1.5}, {0.035, pitch * 8}, {0.3, pitch * 4.5}}, 1.1) |
           fade(0.008, length / 3);
}

Signal xylophone(double pitch, double) {
    return mix({{1, modal(kXylophoneBar, pitch, 0.09)}, {0.25, snap(2000, 0.002)}});
}

Signal chime(double pitch, double) { return bell(pitch, 0.16); }

Signal churchBell(double pitch, double) { return modal(kTowerBell, pitch, 0.65); }

Signal kickDrum() { return mix({{1, thump(56, 0.05)}, {0.3, snap(1800, 0.004)}}); }

Signal snareDrum() {
    return mix({{0.7, sine(0.2, glide(290, 190, 0.012)) | decay(0.04)},
                {1, snap(900, 0.05) | lowPass(6000, 0.5)},
                {0.3, wood(340, 0.03)}}) |
           drive(1.6);
}

Signal tomDrum(double pitch) {
    return mix({{1, fm(0.5, glide(pitch * 1.6, pitch, 0.035), 1.59, glide(1, 0, 0.05)) | decay(0.1)},
                {0.3, blast(4000, 900, 0.012)}});
}

Signal hiHat(double ring) { return mix({{1, cymbal(7000, ring)}}); }

Signal crashCymbal() { return mix({{1, cymbal(3800, 0.45)}}); }

}  // namespace sound
