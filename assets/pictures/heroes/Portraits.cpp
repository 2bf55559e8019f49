/*
 * Composes a hero's head, or the whole standing figure, from the parts in Character and the pose
 * tables. drawFigure paints from back to front, so the gun's place in the order depends on its
 * length: a handgun goes behind the body, a long gun in front of it.
 */
#include "heroes/Portraits.h"

#include "heroes/Holds.h"
#include "heroes/Limbs.h"
#include "heroes/Rig.h"

namespace art::heroes {

void drawHead(Canvas& c, int hero, Mood mood) {
    // His scarf belongs with his jacket.
    if (hero == kVuzoda) c.at(jointOf(hero, poses::kHair) - jointOf(hero, poses::kHead), [&] { vuzoda().hair(c); });
    characterOf(hero).head(c, mood);
}

void drawFigure(Canvas& c, int hero, int slot, Mood mood) {
    const Character& character = characterOf(hero);
    const bool isLong = isLongGun(hero, slot);
    // Puts the hips straight above the origin.
    c.at({-character.legs.hips.x, 0}, [&] {
        if (!isLong) drawGunArm(c, hero, slot);
        c.at(jointOf(hero, poses::kHair), [&] { character.hair(c); });
        drawLegs(c, character.legs, {.near = {-0.7}, .far = {0.6}});
        character.trunk(c);
        c.at(jointOf(hero, poses::kHead), [&] { character.head(c, mood); });
        if (isLong) drawGunArm(c, hero, slot);
        // Her near arm is already in the long gun's picture.
        if (isLong && hero == kVuzoda) return;
        c.with({.at = jointOf(hero, poses::kHandFront) + offsetOf(poses::heroHandFrontEithGun[hero][slot]),
                .rotate = poses::heroStopFrameHandFront[hero][slot][0].rotation},
               [&] { drawNearArm(c, hero, slot > 0); });
    });
}

}  // namespace art::heroes
