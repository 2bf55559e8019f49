/*
 * Synthesises the weapon sounds: the shots, the mechanical noises that follow some of them, the
 * click of an empty gun and the change of weapon. Recipes layer short bursts in a mix, each with a
 * level and an optional start in seconds, and the effects after it apply from left to right.
 * gunEffects lists the recipes with their file names and trims in decibels, and leaves it to the
 * caller to run them.
 */
#include "effects/Effects.h"
#include "synth/Synth.h"

namespace sound {
namespace {

// Two bounces 0.075 s apart. The second has half the level and is 3% higher, so 4300 is followed
// by 4429.
Signal spentCase(double pitch) { return mix({{1, metal(pitch, 0.025)}, {0.5, metal(pitch * 1.03, 0.02), 0.075}}); }

Signal handGun() {
    const Signal report = mix({
        {1, snap(1800, 0.006)},
        {0.9, noise(0.2) | bandPass(glide(2300, 900, 0.03), 1.2) | decay(0.03)},
        {0.6, thump(135, 0.028)},
    });
    // Drive, echo and reverb act on the report alone. The action at 0.06 s and the falling case at
    // 0.26 s are added afterwards, so they stay dry and clear.
    return mix({{1, report | drive(3.5) | echo(0.085, 0.16) | reverb(0.6, 0.2)},
                {0.12, clack(2100), 0.06},
                {0.05, spentCase(4300), 0.26}});
}

Signal shotGun() {
    const Signal report = mix({{0.8, snap(1200, 0.012)}, {1, blast(6000, 650, 0.075)}, {0.8, thump(78, 0.07)}});
    // Back, slide and forward: a clack at 0, noise from 0.02 to 0.11 with its band rising from
    // 1400 to 2800, and a higher clack at 0.12. The whole pump starts 0.34 s after the shot, so
    // the last clack falls at 0.46.
    const Signal pump = mix({
        {0.8, clack(1150)},
        {0.3, noise(0.09) | bandPass({{0, 1400}, {0.09, 2800}}, 3) | fade(0.03, 0.02), 0.02},
        {1, clack(1550), 0.12},
    });
    return mix({{1, report | drive(3) | echo(0.11, 0.18) | reverb(0.8, 0.22)}, {0.4, pump, 0.34}});
}

// The automatic guns keep their tails quiet, so that each round of a burst is heard.
Signal assaultRifle() {
    return mix({
               {1, snap(2500, 0.005)},
               {1, blast(7000, 1300, 0.022)},
               {0.75, thump(105, 0.024)},
               {0.35, metal(760, 0.03)},
               {0.2, clack(1700), 0.045},
           }) |
           drive(3) | reverb(0.4, 0.14);
}

Signal machineGun() {
    // Drive acts on the whole mix, so even the faint metal scatter goes through the same
    // distortion as the shot.
    return mix({
               {0.7, snap(1500, 0.004)},
               {1, noise(0.16) | bandPass(glide(1300, 420, 0.02), 1.6) | decay(0.028)},
               {0.9, thump(72, 0.032)},
               {0.25, saw(0.12, 190) | bandPass(1100, 2) | decay(0.04)},
               {0.08, scatter(0.07, 3, [] { return metal(randomBetween(2800, 3600), 0.012); }), 0.04},
           }) |
           drive(4) | reverb(0.35, 0.12);
}

// Also each of the seven bursts of the bomb.
Signal cannon() {
    // The thump and blast ring for 0.15 and 0.17 s, several times longer than in the automatic
    // guns. The rubble follows from 0.12 to 0.82 s.
    return mix({
               {0.7, snap(700, 0.014)},
               {1, thump(48, 0.15)},
               {1, blast(3200, 260, 0.17)},
               {0.25, metal(210, 0.09)},
               {0.12, rubble(0.7, 20), 0.12},
           }) |
           drive(2.6) | reverb(1.1, 0.22);
}

Signal iceGun() {
    // The noise band sinks from 7500 to 2800 while the tinkle carries on for 0.34 s, so a bright
    // crack is followed by falling splinters.
    return mix({
               {0.6, snap(4000, 0.008)},
               {0.9, noise(0.4) | bandPass(glide(7500, 2800, 0.12), 2.5) | decay(0.13)},
               {0.4, fm(0.3, glide(2600, 1150, 0.06), 1.41, glide(2, 0.3, 0.08)) | decay(0.08)},
               {0.4, tinkle(0.34, 14), 0.02},
               {0.3, thump(170, 0.025)},
           }) |
           reverb(0.6, 0.2);
}

// Restarted for as long as the button is held, so it swells softly and the repeats melt into one roar.
Signal flameGun() {
    // The swell starts at 0.25 rather than 0, so a restart leaves no gap, and it reaches 0 at 0.5,
    // where the noise ends. Both noise layers share it and so rise and fall together.
    const Curve swell{{0, 0.25}, {0.05, 1}, {0.2, 0.8}, {0.5, 0}};
    return mix({
        {1,
         noise(0.5) | lowPass(wobble({{0, 500}, {0.08, 1300}, {0.5, 400}}, 23, 0.25), 1.3) | drive(2.5) | gain(swell)},
        {0.22, noise(0.5) | bandPass(3200, 0.8) | gain(swell)},
        {1, crackle(0.55, 90) | bandPass(2300, 2) | fade(0, 0.25)},
        {0.4, thump(62, 0.06)},
    });
}

Signal laserGun() {
    return mix({
               {0.5, snap(3000, 0.004)},
               {1, fm(0.3, glide(3400, 330, 0.05), 0.5, glide(3, 1, 0.1)) | decay(0.09)},
               {0.55, saw(0.34, wobble(146, 38, 0.05)) | bandPass(glide(4200, 700, 0.12), 4) | decay(0.13)},
               {0.25, crackle(0.3, 400) | bandPass(5000, 2) | decay(0.1)},
           }) |
           echo(0.06, 0.25) | reverb(0.5, 0.15);
}

Signal emptyGun() {
    // The lower, louder clack comes 0.075 s after the first, and the faint ring starts 3 ms later
    // so that it seems to come from it.
    return mix({{0.6, clack(2600)}, {1, clack(1900), 0.075}, {0.15, metal(930, 0.05), 0.078}}) | drive(2) |
           reverb(0.25, 0.1);
}

Signal switchGun() {
    // The noise is chopped 70 times a second for 0.13 s, which gives about nine ratchet clicks. It
    // ends at 0.16, just before the closing clack and thump at 0.17.
    return mix({
               {0.75, clack(900)},
               {0.3, noise(0.13) | bandPass({{0, 1100}, {0.13, 3400}}, 4) | gain(wobble(1, 70, 0.7)) | fade(0.03, 0.02),
                0.03},
               {1, clack(1350), 0.17},
               {0.45, thump(150, 0.018), 0.17},
           }) |
           drive(2) | reverb(0.3, 0.12);
}

}  // namespace

// A shared stem in the names does not mean a shared recipe: shotgun1, ak471 and ice1 are the
// cannon, the machine gun and the flame gun.
std::vector<Effect> gunEffects() {
    return {
        {"m_gun_handgun.mp3", handGun},       {"m_gun_shotgun.mp3", shotGun, 1},   {"m_gun_shotgun1.mp3", cannon},
        {"m_gun_ak47.mp3", assaultRifle, -2}, {"m_gun_ak471.mp3", machineGun, -2}, {"m_gun_ice.mp3", iceGun, -2},
        {"m_gun_ice1.mp3", flameGun, -3},     {"m_gun_laser.mp3", laserGun, -2},   {"m_bullet_out.mp3", emptyGun, -3},
        {"m_shift.mp3", switchGun, -3},
    };
}

}  // namespace sound
