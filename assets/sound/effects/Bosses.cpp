/*
 * Synthesises the attack and death sounds of three bosses. Each recipe gives mix a list of layers,
 * written as level, signal and an optional start in seconds, and pipes the sum through reverb. Two
 * helpers, roar and groundImpact, are shared by several recipes, so a change to either is heard in
 * all of those. bossEffects only pairs recipes with file names and trims; no sound is made until a
 * caller runs a recipe.
 */
#include "effects/Effects.h"
#include "synth/Synth.h"

// Boss 0 strikes and topples over; boss 1 spits acid and bursts; boss 2 leaps, and collapses.
namespace sound {
namespace {

/// Two huge throats at once, the second deeper.
Signal roar(double length, const Curve& pitch, const std::vector<Vowel>& vowels) {
    // The level curve scales with the length: a roar of 0.35 s peaks at 0.04 and is down to 0.8 at
    // 0.21. The length must stay above about 0.07 s to keep the points in order of time.
    const Utterance upper{
        .length = length,
        .pitch = pitch,
        .vowels = vowels,
        .level = {{0, 0}, {0.04, 1}, {length * 0.6, 0.8}, {length, 0}},
        .size = 1.2,
        .jitter = 0.08,
        .growl = 0.55,
        .breath = 0.35,
    };
    Utterance lower = upper;
    // The second throat follows the same curve at 0.67 of the pitch, so a roar that starts at 150
    // gets a partner at about 100.
    lower.pitch = Curve([&pitch](double time) { return pitch(time) * 0.67; });
    lower.size = 1.55;
    // Gain and drive come after the mix, so both throats flutter together and distort as one
    // sound.
    return mix({{1, voice(upper)}, {0.8, voice(lower)}}) | gain(wobble(1, 27, 0.3)) | drive(3.5);
}

Signal groundImpact(double pitch, double ring) {
    // One value, ring, sets how long the whole impact lasts, with the rubble at five times that:
    // 0.425 s for smash and 0.8 s for landFromLeap. The pitch reaches only the thump.
    return mix({
               {0.7, snap(800, 0.012)},
               {1, thump(pitch, ring)},
               {0.9, blast(2400, 240, ring)},
               {0.25, rubble(ring * 5, 26), 0.05},
           }) |
           drive(2.4);
}

Signal smash() {
    return mix({{1, groundImpact(62, 0.085)},
                {0.55, metal(285, 0.14)},
                {0.4, roar(0.35, glide(150, 85, 0.15), {kAh, kUh})}}) |
           reverb(0.8, 0.2);
}

// The spit follows 0.24 s later.
Signal retch() {
    // The pitch curve ends at 0.3, which is also the roar's length, so change the two together.
    return mix({
               {1, roar(0.3, wobble({{0, 70}, {0.3, 165}}, 18, 0.12), {kOo, kEr, kUh})},
               {0.6, scatter(0.28, 14, [] { return bubble(300); })},
           }) |
           reverb(0.4, 0.12);
}

Signal spit() {
    // Two tones cross: the loud one sweeps up from 170 to 620, while the faint one falls from 1500
    // to 650.
    return mix({
               {0.9, sine(0.14, glide(170, 620, 0.04)) | decay(0.035) | drive(2)},
               {0.8, splat(0.14, 1400)},
               {0.7, whoosh(0.34, 0.07, 1700), 0.02},
               {0.2, sine(0.3, wobble({{0, 1500}, {0.3, 650}}, 22, 0.04)) | fade(0.06, 0.15), 0.05},
           }) |
           reverb(0.4, 0.12);
}

Signal acidLands() {
    return mix({
               {0.7, thump(90, 0.035)},
               {1, splat(0.35, 750) | drive(2)},
               {0.22, noise(1) | bandPass(5200, 1.5) | fade(0.15, 0.75), 0.05},
               {0.35, scatter(0.85, 24, [] { return bubble(750); }), 0.15},
           }) |
           reverb(0.5, 0.14);
}

Signal landFromLeap() {
    const Signal tremor = noise(1.2) | lowPass(260, 1.5) | gain(wobble(1, 11, 0.6)) | decay(0.4);
    // The second, higher impact comes 0.07 s after the first, close enough to be heard as one
    // heavy landing.
    return mix({{1, groundImpact(42, 0.16)}, {0.5, groundImpact(58, 0.05), 0.07}, {0.45, tremor, 0.05}}) |
           reverb(1.1, 0.2);
}

Signal topple() {
    // The roar starts at 0.06 and lasts 1.4 s, so it dies away long after the impact and the fall
    // of the body at 0.17.
    return mix({
               {1, groundImpact(50, 0.12)},
               {0.5, bodyFall(60), 0.17},
               {0.3, scatter(0.5, 4, [] { return metal(randomBetween(330, 420), 0.07); }), 0.1},
               {0.65, roar(1.4, glide(135, 45, 0.7), {kAh, kAw, kAw, kOo}), 0.06},
           }) |
           reverb(1.2, 0.22);
}

Signal burst() {
    const Signal scraps = scatter(0.9, 7, [] { return splat(0.15, randomBetween(600, 1500)); });
    // The filter sinks along with the pitch, 1100 to 380 over 210 to 48, so the tone grows duller
    // as it drops.
    const Signal deflating =
        saw(0.9, wobble(glide(210, 48, 0.35), 16, 0.15)) | bandPass(glide(1100, 380, 0.4), 3) | fade(0.05, 0.6);
    return mix({
               {0.9, snap(900, 0.015)},
               {0.9, thump(66, 0.09)},
               {1, splat(0.8, 600) | drive(3)},
               {0.5, deflating, 0.12},
               {0.45, scraps, 0.3},
           }) |
           reverb(1, 0.2);
}

Signal collapse() {
    const Curve howl = wobble({{0, 170}, {0.2, 265}, {0.7, 200}, {1.5, 62}}, 8, 0.06);
    // The howl peaks at 0.2 and the ground is hit at 0.34, so the cry is already falling when the
    // body lands.
    return mix({
               {0.6, splat(0.4, 900)},
               {0.85, roar(1.5, howl, {kEh, kAh, kAh, kAw, kEr})},
               {0.9, groundImpact(55, 0.1), 0.34},
               {0.4, scatter(0.8, 14, [] { return wood(randomBetween(280, 800), 0.022); }), 0.4},
           }) |
           reverb(1.3, 0.25);
}

}  // namespace

// The names ending in 10, 11 and 12 are the three stages of boss 1's attack, in order. Entries
// without a number keep a trim of 0.
std::vector<Effect> bossEffects() {
    return {
        {"m_boss_attack0.mp3", smash, 1},   {"m_boss_attack10.mp3", retch},          {"m_boss_attack11.mp3", spit},
        {"m_boss_attack12.mp3", acidLands}, {"m_boss_attack2.mp3", landFromLeap, 1}, {"m_boss_die0.mp3", topple, 1},
        {"m_boss_die1.mp3", burst, 1},      {"m_boss_die2.mp3", collapse, 1},
    };
}

}  // namespace sound
