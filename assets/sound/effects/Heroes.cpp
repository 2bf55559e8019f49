/*
 * Synthesises the heroes' cries of pain and death, along with a dodge and the swing of a stick.
 * The four cry functions only describe a voice; struck and killed turn that description into sound
 * and add the blow or the falling body around it. heroEffects pairs the recipes with their file
 * names and trims.
 */
#include "effects/Effects.h"
#include "synth/Synth.h"

namespace sound {
namespace {

// Used as the size in both vuzoda cries so that they sound like one person. The man's cries leave
// the size at its default.
constexpr double kVuzodaThroat = 0.84;

Signal struck(const Utterance& cry) {
    // The voice enters 0.015 s after the thump and blast, so the blow is heard before the
    // reaction.
    return mix({{0.5, thump(110, 0.025)}, {0.4, blast(3500, 700, 0.015)}, {1, voice(cry) | drive(1.6), 0.015}}) |
           reverb(0.35, 0.1);
}

Signal killed(const Utterance& cry, double weightPitch) {
    // The body falls at 70% of the cry, whatever its length: at 0.735 s for manDies and at 0.7 s
    // for vuzodaDies.
    return mix({{0.4, splat(0.2, 900)}, {1, voice(cry) | drive(1.8)}, {0.7, bodyFall(weightPitch), cry.length * 0.7}}) |
           echo(0.19, 0.16) | reverb(0.9, 0.18);
}

Signal manHurt() {
    // The pitch and level curves both end at the length, 0.27 s. Change all three together.
    return struck({
        .length = 0.27,
        .pitch = {{0, 160}, {0.05, 195}, {0.27, 105}},
        .vowels = {kUh, kUh, kOo},
        .level = {{0, 0}, {0.015, 1}, {0.13, 0.8}, {0.27, 0}},
        .jitter = 0.035,
        .growl = 0.25,
        .breath = 0.2,
    });
}

Signal vuzodaHurt() {
    return struck({
        .length = 0.25,
        .pitch = {{0, 370}, {0.05, 470}, {0.25, 290}},
        .vowels = {kAh, kAh, kUh},
        .level = {{0, 0}, {0.015, 1}, {0.11, 0.8}, {0.25, 0}},
        .size = kVuzodaThroat,
        .breath = 0.25,
    });
}

Signal manDies() {
    const Utterance cry{
        .length = 1.05,
        .pitch = wobble({{0, 190}, {0.12, 275}, {0.45, 235}, {1.05, 88}}, 7, 0.025),
        .vowels = {kAh, kAh, kAh, kAw, kEr},
        .level = {{0, 0}, {0.03, 1}, {0.6, 0.8}, {1.05, 0}},
        .jitter = 0.035,
        .growl = 0.3,
        .breath = 0.2,
    };
    // The second argument is the pitch of the falling body: 70 here and 90 in vuzodaDies, so the
    // man lands more heavily.
    return killed(cry, 70);
}

Signal vuzodaDies() {
    const Utterance cry{
        .length = 1,
        .pitch = wobble({{0, 460}, {0.12, 690}, {0.45, 610}, {1, 260}}, 7.5, 0.025),
        .vowels = {kEh, kAh, kAh, kAh, kAw},
        .level = {{0, 0}, {0.03, 1}, {0.55, 0.8}, {1, 0}},
        .size = kVuzodaThroat,
        .growl = 0.1,
        .breath = 0.25,
    };
    return killed(cry, 90);
}

Signal dodge() {
    // The thump and rubble at 0.22 s are the landing, placed near the end of the 0.3 s rush of
    // air.
    return mix({
        {1, whoosh(0.3, 0.09, 950)},
        {0.3, noise(0.26) | bandPass(2800) | gain(wobble(1, 27, 0.9)) | decay(0.1)},  // Clothes flapping.
        {0.4, thump(100, 0.025), 0.22},
        {0.25, rubble(0.12, 8), 0.22},
    });
}

Signal swingStick() {
    // The faint tone peaks at 0.06 s, in time with the brighter rush of air.
    return mix({
               {1, whoosh(0.2, 0.06, 2300)},
               {0.6, whoosh(0.17, 0.07, 620)},
               {0.2, sine(0.17, {{0, 500}, {0.06, 1050}, {0.17, 380}}) | fade(0.06, 0.11)},
           }) |
           reverb(0.25, 0.08);
}

}  // namespace

std::vector<Effect> heroEffects() {
    return {
        {"m_hero_hurt.mp3", manHurt},       {"m_hero_hurt1.mp3", vuzodaHurt}, {"m_hero_die.mp3", manDies, 1},
        {"m_hero_die1.mp3", vuzodaDies, 1}, {"m_hero_dodge.mp3", dodge, -2},  {"m_stick.mp3", swingStick, -2},
    };
}

}  // namespace sound
