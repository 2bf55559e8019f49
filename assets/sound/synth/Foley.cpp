/*
 * Builds short noises by piping noise, sine and modal sources through filters and envelopes, then
 * layers some of them into compound ones. Those strewn by scatter make a fresh grain for each
 * fall, so each draws its own pitch. The draws come from the thread's shared dice, so reordering
 * calls changes the sounds that follow.
 */
#include "synth/Foley.h"

#include "synth/Random.h"
#include "synth/Sources.h"
#include "synth/Stages.h"

namespace sound {
namespace {

// After six rings the level is e^-6, about 0.0025, so little is lost by stopping there.
constexpr double kRingsPerSound = 6;

constexpr Mode kPlate[]{{1, 1, 1},        {1.59, 0.7, 0.8},  {2.31, 0.8, 0.65},
                        {2.97, 0.5, 0.5}, {4.13, 0.4, 0.35}, {5.47, 0.3, 0.25}};
constexpr Mode kBlock[]{{1, 1, 1}, {2.57, 0.6, 0.5}, {4.21, 0.35, 0.3}, {6.3, 0.2, 0.15}};
// The second mode lies so near the first that the two beat: at 1000 Hz, four times a second.
constexpr Mode kBell[]{{1, 1, 1},        {1.004, 0.4, 0.9},  {2, 0.4, 0.6},
                       {3.01, 0.3, 0.4}, {4.17, 0.25, 0.25}, {5.43, 0.15, 0.15}};

}  // namespace

Signal snap(double pitch, double ring) {
    return noise(ring * kRingsPerSound) | highPass(pitch) | lowPass(11000) | decay(ring);
}

Signal thump(double pitch, double ring) {
    // Driving after the decay lets the overtones fade with the tone, since the loud start is bent
    // more than the quiet tail.
    return sine(ring * kRingsPerSound, glide(pitch * 3.2, pitch, ring * 0.3)) | decay(ring) | drive(2);
}

Signal blast(double bright, double dark, double ring) {
    return noise(ring * kRingsPerSound) | lowPass(glide(bright, dark, ring * 0.7), 0.9) | highPass(50) | decay(ring) |
           drive(2);
}

Signal whoosh(double length, double peakTime, double pitch) {
    // `peakTime` must lie between 0 and `length`, or the points of both curves fall out of order.
    return noise(length) | bandPass({{0, pitch * 0.4}, {peakTime, pitch}, {length, pitch * 0.3}}, 2.5) |
           lowPass(pitch * 3) | gain({{0, 0.15}, {peakTime, 1}, {(peakTime + length) / 2, 0.25}, {length, 0}});
}

Signal metal(double pitch, double ring) { return modal(kPlate, pitch, ring); }

Signal wood(double pitch, double ring) { return modal(kBlock, pitch, ring); }

Signal bell(double pitch, double ring) { return modal(kBell, pitch, ring); }

Signal clack(double pitch) {
    return mix({{0.8, snap(pitch, 0.005)}, {0.8, metal(pitch, 0.016)}, {0.6, wood(pitch * 0.31, 0.014)}});
}

Signal bubble(double pitch) {
    const double start = pitch * randomBetween(0.6, 1.6);
    return sine(0.07, {{0, start}, {0.07, start * 2.2}}) | fade(0.002, 0) | decay(0.018);
}

Signal splat(double length, double pitch) {
    // Rounds down: 0.5 s gives 20 drips, and less than 0.025 s gives none.
    const int drips = static_cast<int>(length * 40);
    return mix({
        {1,
         noise(length) | bandPass(wobble(glide(pitch * 3, pitch * 0.7, length / 4), 31, 0.35), 3) | decay(length / 4)},
        {0.6, crackle(length, glide(1800, 60, length / 4)) | bandPass(pitch * 2.5, 2) | decay(length / 2)},
        {0.45, scatter(length, drips, [=] { return bubble(pitch * 0.7); })},
    });
}

Signal rubble(double length, int stones) {
    return scatter(length, stones, [] { return noise(0.06) | bandPass(randomBetween(450, 2400), 5) | decay(0.012); });
}

Signal tinkle(double length, int splinters) {
    // modal leaves out modes above 17000 Hz, so a splinter at 6200 Hz sounds with just the first
    // three of the plate's six.
    return scatter(length, splinters, [] { return metal(randomBetween(2400, 6200), 0.035); });
}

Signal bodyFall(double pitch) {
    return mix({
        {1, thump(pitch, 0.05)},
        {0.7, blast(1600, 300, 0.04)},
        {0.45, thump(pitch * 1.2, 0.035), 0.12},
        {0.3, blast(1200, 300, 0.05), 0.12},
    });
}

}  // namespace sound
