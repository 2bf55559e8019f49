/*
 * Synthesises the walkers' voices as they appear and die, and the noises of being frozen,
 * electrocuted or clubbed. The voiced recipes describe an utterance and pass it to undead, which
 * adds the rattle, gargle and reverb that they have in common. The death cries then add impacts,
 * splats or bones around the voice, while the last three recipes use no voice at all.
 * walkerEffects lists the results with their file names and trims.
 */
#include "effects/Effects.h"
#include "synth/Synth.h"

namespace sound {
namespace {

/// A voice through a rotten throat, which rattles `rattleRate` times a second and gargles.
Signal undead(const Utterance& utterance, double rattleRate) {
    // The breath noise reuses the utterance's length and level, so it swells and fades with the
    // voice. The bubbles are spread over the same length but keep their own level.
    return mix({
               {1, voice(utterance) | gain(wobble(1, rattleRate, 0.35)) | drive(2.2)},
               {0.12, scatter(utterance.length, 12, [] { return bubble(420); })},
               {0.1, noise(utterance.length) | bandPass(3000, 2) | gain(utterance.level)},
           }) |
           reverb(0.7, 0.18);
}

Signal boneCrunch() {
    return scatter(0.08, 6, [] { return wood(randomBetween(900, 2100), 0.006); });
}

Signal lowMoan() {
    // The level starts at 0.2 rather than 0, so the moan is audible from the first instant, then
    // builds slowly to its peak at 0.75 s.
    const Utterance moan{
        .length = 1.2,
        .pitch = wobble({{0, 78}, {0.4, 108}, {0.8, 96}, {1.2, 62}}, 4.5, 0.03),
        .vowels = {kOo, kUh, kAw, kAw, kOo},
        .level = {{0, 0.2}, {0.15, 0.9}, {0.75, 1}, {1.2, 0}},
        .size = 1.1,
        .jitter = 0.05,
        .growl = 0.35,
    };
    return undead(moan, 17);
}

Signal hungryCall() {
    // Eight vowels shape the word that the variable is named after, all but its last consonant.
    // Repeating kEh holds that vowel longer than the others.
    const Utterance brains{
        .length = 1.15,
        .pitch = wobble({{0, 95}, {0.3, 142}, {0.7, 128}, {1.15, 84}}, 5.5, 0.03),
        .vowels = {kMm, kEr, kEh, kEh, kEh, kEe, kMm, kMm},
        .level = {{0, 0.3}, {0.06, 0.8}, {0.7, 1}, {1, 0.5}, {1.15, 0}},
        .jitter = 0.04,
        .growl = 0.3,
        .breath = 0.15,
    };
    // This supplies the closing s. It starts at 1 s, when the voice has dropped to half level, and
    // overlaps it until 1.15 s. It is mixed in outside undead, so it is neither rattled nor
    // gargled.
    const Signal finalHiss = noise(0.28) | bandPass(5500, 3) | fade(0.08, 0.18);
    return mix({{1, undead(brains, 23)}, {0.16, finalHiss, 1}});
}

Signal snarl() {
    const Utterance rasp{
        .length = 0.8,
        .pitch = {{0, 120}, {0.2, 205}, {0.45, 180}, {0.8, 100}},
        .vowels = {kEr, kAh, kAh, kEh, kEr},
        .level = {{0, 0.3}, {0.12, 1}, {0.5, 0.8}, {0.8, 0}},
        .size = 0.95,
        .jitter = 0.1,
        .growl = 0.65,
        .breath = 0.45,
    };
    // The rattle of 33 a second is about twice that of lowMoan, and together with the strong growl
    // and breath it makes this the roughest of the three calls.
    return undead(rasp, 33);
}

Signal dieGroaning() {
    const Utterance groan{
        .length = 0.55,
        .pitch = glide(165, 52, 0.25),
        .vowels = {kAh, kAw, kOo},
        .level = {{0, 0}, {0.02, 1}, {0.3, 0.7}, {0.55, 0}},
        .size = 1.12,
        .jitter = 0.06,
        .growl = 0.45,
    };
    // The body lands at 0.36 s, while the groan, which starts at 0.02, is still fading out until
    // 0.57.
    return mix({{0.7, splat(0.2, 700)}, {1, undead(groan, 21), 0.02}, {0.7, bodyFall(75), 0.36}});
}

Signal dieGargling() {
    // Pitch and level both waver 14 times a second, so each dip in loudness goes with a swing in
    // pitch, like air bubbling through liquid.
    const Utterance gargle{
        .length = 0.55,
        .pitch = wobble(glide(150, 80, 0.3), 14, 0.18),
        .vowels = {kOo, kEh, kEr, kOo},
        .level = wobble({{0, 0}, {0.03, 1}, {0.55, 0}}, 14, 0.7),
        .jitter = 0.07,
        .breath = 0.25,
    };
    return mix({{0.7, thump(120, 0.025)}, {1, splat(0.5, 1050)}, {0.9, undead(gargle, 28), 0.04}});
}

Signal dieSquealing() {
    const Utterance squeal{
        .length = 0.42,
        .pitch = {{0, 210}, {0.09, 360}, {0.42, 115}},
        .vowels = {kEe, kEh, kAh, kUh},
        .level = {{0, 0}, {0.02, 1}, {0.25, 0.8}, {0.42, 0}},
        .size = 0.92,
        .jitter = 0.06,
        .growl = 0.5,
        .breath = 0.3,
    };
    // These start at 0.33 s and are spread over 0.3 s, so they go on rattling after the squeal has
    // ended at about 0.45.
    const Signal looseBones = scatter(0.3, 7, [] { return wood(randomBetween(600, 1300), 0.016); });
    return mix({{1, boneCrunch()}, {0.9, undead(squeal, 37), 0.025}, {0.55, looseBones, 0.33}});
}

Signal shatter() {
    // The crackle thins out from 2500 to 100, leaving the tinkle, which lasts until about 0.67 s,
    // to be heard as falling shards.
    return mix({
               {1, snap(2200, 0.03)},
               {0.6, thump(140, 0.025)},
               {0.6, crackle(0.25, glide(2500, 100, 0.06)) | bandPass(3500, 3) | decay(0.1)},
               {0.5, metal(1450, 0.05)},
               {0.8, tinkle(0.65, 42), 0.015},
           }) |
           reverb(0.7, 0.2);
}

Signal fry() {
    // The buzz is high-passed before the drive, so the distortion works on the harsh upper part
    // and not on the hum at 98. Swapping the two would change the tone. A soft blast follows at
    // 0.25 s.
    return mix({
               {0.7, snap(2500, 0.008)},
               {0.8,
                saw(0.42, wobble(98, 19, 0.12)) | highPass(900, 3) | drive(5) | gain(wobble(1, 26, 0.6)) | decay(0.2)},
               {0.6, crackle(0.65, glide(1500, 120, 0.2)) | bandPass(4500) | decay(0.3)},
               {0.35, blast(1500, 300, 0.07), 0.25},
           }) |
           reverb(0.4, 0.12);
}

Signal clubbed() {
    // The three layers of the blow start together, and the crunch and splat follow 8 and 10 ms
    // later, so that they seem to be caused by it.
    return mix({
               {0.8, snap(1400, 0.006)},
               {0.9, thump(95, 0.04)},
               {1, wood(390, 0.035)},
               {0.4, boneCrunch(), 0.008},
               {0.35, splat(0.18, 800), 0.01},
           }) |
           drive(2.5) | reverb(0.3, 0.1);
}

}  // namespace

// The three appear and three die files are alternatives with equal trims within each group, which
// keeps any one of them from standing out.
std::vector<Effect> walkerEffects() {
    return {
        {"m_walker_appear0.mp3", lowMoan, -2},  {"m_walker_appear1.mp3", hungryCall, -2},
        {"m_walker_appear2.mp3", snarl, -2},    {"m_walker_die0.mp3", dieGroaning, -1},
        {"m_walker_die1.mp3", dieGargling, -1}, {"m_walker_die2.mp3", dieSquealing, -1},
        {"m_walker_ice_die.mp3", shatter, -1},  {"m_walker_laser.mp3", fry, -2},
        {"m_walker_stick.mp3", clubbed, -1},
    };
}

}  // namespace sound
