/*
 * Synthesises the sounds of buttons, level-ups, mission results and the slot machine. The simple
 * ones are layered noises, while the jingles pass note strings to play, where each note carries
 * its length in steps. Layers of a jingle share one kStep in seconds, so their notes line up only
 * as long as the lengths in each string add up. interfaceEffects pairs every recipe with a file
 * name and a trim.
 */
#include "effects/Effects.h"
#include "music/Instruments.h"
#include "music/Notation.h"
#include "synth/Synth.h"

// The jingles are in E, like the battle music that they are heard over.
namespace sound {
namespace {

// Picks a new pitch on each call, so the 28 calls that coinsPour scatters sound like different
// coins.
Signal coin() { return mix({{1, metal(randomBetween(2300, 3700), 0.055)}, {0.4, snap(5000, 0.002)}}); }

Signal button() {
    return mix({
               {0.5, snap(2500, 0.002)},
               {1, wood(620, 0.018)},
               {0.6, sine(0.09, glide(260, 520, 0.02)) | decay(0.022)},
               {0.55, wood(930, 0.016), 0.045},
           }) |
           reverb(0.2, 0.08);
}

Signal levelUp() {
    constexpr double kStep = 0.065;
    // Chime and brass both reach their last note after five steps, at 5 * 0.065 = 0.325 s, and the
    // tinkle is set to start there as well.
    return mix({
               {0.9, play(chime, "E5:1 G#5:1 B5:1 E6:1 G#6:1 B6:4", kStep)},
               {0.7, play(brass, "B3:1 E4:1 G#4:1 B4:2 E5+B4+G#4:7", kStep)},
               {0.2, whoosh(0.6, 0.32, 5000)},
               {0.2, tinkle(0.6, 14), 5 * kStep},
           }) |
           reverb(1, 0.22);
}

Signal missionWon() {
    constexpr double kStep = 0.11;
    // The brass lengths 1+1+1+3+2+1 make nine steps before the final chord, and the bass, snare
    // and chime strings count the same nine. Kick and cymbal therefore land on that chord at 0.99
    // s. The snare ignores its pitch, so its C4s carry only the rhythm.
    return mix({
               {1, play(brass, "E4+B3:1 G#4+E4:1 B4+G#4:1 C5+G4+E4:3 D5+A4+F#4:2 D5+A4+F#4:1 E5+B4+G#4:9", kStep)},
               {0.5, play(bassGuitar, "E2:3 C2:3 D2:3 E2:9", kStep)},
               {0.45, play([](double, double) { return snareDrum(); }, "C4:1 C4:1 C4:1 C4:3 C4:2 C4:1", kStep)},
               {0.3, play(chime, "-:9 E6:1 G#6:1 B6:1 E7:4", kStep)},
               {0.5, kickDrum(), 9 * kStep},
               {0.35, crashCymbal(), 9 * kStep},
           }) |
           reverb(1.2, 0.22);
}

Signal missionLost() {
    constexpr double kStep = 0.15;
    // Every part spends seven steps before its last note of eight, so the final chord, the bell
    // and the thump meet at 7 * 0.15 = 1.05 s. A new note length in one string has to be balanced
    // within that string.
    return mix({
               {0.8, play(organ, "B4+G4+E4:2 A4+F4+C4:2 F#4+D#4+A3:3 E4+B3+G3:8", kStep)},
               {0.4, play(theremin, "B5:2 A5:2 F#5:2 F5:1 E5:8", kStep)},
               {0.5, play(bassGuitar, "E2:2 F2:2 B1:3 E1:8", kStep)},
               {0.6, play(churchBell, "-:7 E3:8", kStep)},
               {0.5, thump(55, 0.12), 7 * kStep},
           }) |
           reverb(1.4, 0.28);
}

Signal reelStops() {
    return mix({{1, clack(720)}, {0.9, thump(115, 0.03)}, {0.25, metal(440, 0.06)}, {0.4, clack(1050), 0.055}}) |
           drive(2) | reverb(0.25, 0.1);
}

// Rings from the reel's stop until the prize is paid, 0.35 s later.
Signal prizeBell() {
    // Four single steps lead to the closing chord, which therefore starts at 4 * 0.06 = 0.24 s.
    return mix({{1, play(chime, "B5:1 E6:1 B5:1 E6:1 G#6+E6:4", 0.06)}, {0.25, clack(2400)}}) | reverb(0.6, 0.16);
}

Signal coinsPour() {
    const Signal tray = scatter(0.6, 9, [] { return metal(randomBetween(640, 700), 0.03); });
    // One coin is placed at the very start, so the sound begins at once wherever the scattered
    // ones fall. Here coin is passed as a function, to be called anew for each of them.
    return mix({{0.6, coin()}, {1, scatter(0.8, 28, coin)}, {0.3, tray}}) | reverb(0.5, 0.15);
}

}  // namespace

std::vector<Effect> interfaceEffects() {
    return {
        {"m_button.mp3", button, -3},
        {"m_hero_levelup.mp3", levelUp},
        {"m_mission.mp3", missionWon, 1},
        {"m_mission_fail.mp3", missionLost, 1},
        {"m_slot_stop.mp3", reelStops, -2},
        {"m_slot_add_coins2.mp3", prizeBell, -2},
        {"m_slot_add_coins.mp3", coinsPour, -1},
    };
}

}  // namespace sound
