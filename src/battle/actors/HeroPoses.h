/*
 * Holds the constant data for drawing the two heroes: where parts hang, how a gun shifts them, and
 * how each part is posed while walking, standing, shooting, swinging, hurt or rolling. Shared
 * tracks such as kStride and kBreath are written once and placed into the tables by everyGun,
 * bothHeroes and turned, so an edit of a track reaches the entries built from it. The animation
 * code picks a pose by step, and indexing a std::array with brackets checks no range, so track
 * lengths and step limits must change together.
 */
#pragma once

// The tables that place and pose the two heroes. Offsets are in design-resolution units, rotations in degrees
// clockwise, and both are given for a hero who faces right. Tables are indexed [hero][gun][frame].

#include <array>
#include <cstddef>

namespace ghast {

/// Where one part hangs on the legs, whose lower left corner is the hero's position.
struct PartPosition {
    // As fractions of the part's size: {0.5, 0.5} is its middle and {1, 1} its upper right corner.
    // The part turns about this point.
    float anchorX, anchorY;
    float rightX, leftX;  ///< by facing
    float y;
};

struct PartOffset {
    float dx, dy;
};

/// Where a gun's fire stands, measured from its row.
struct MuzzleOffset {
    float right, left;  ///< by facing
    float y;
};

struct PartPose {
    float dx, dy, rotation;
};

/// One part's poses through the frames of an animation.
template <std::size_t Frames>
using PartTrack = std::array<PartPose, Frames>;

namespace hero_poses {

// The order is that of the rows in heroPartPosition, whose length is kRowCount. A new part needs a
// row at the same place for both heroes; a row missing at the end would be filled with zeros
// without an error.
enum PartRow {
    kLeg,
    kBody,
    kHandFront,
    kHandBack,
    kHair,
    kHead,
    kFire,
    kDodge,
    kStickLight,
    kDeath,
    kLaser,
    kRowCount
};

/// A rotation from here up leaves the part turned as it is.
inline constexpr float kKeepFrom = 180;
// Lies above kKeepFrom, so a test against that limit needs no exact float match. The roll stands
// apart from this rule: showRoll sets its 180 and 270 degrees directly, as real turns.
inline constexpr float kKeep = 180.9F;

/// The same track with one rotation on every frame.
template <std::size_t Frames>
constexpr PartTrack<Frames> turned(PartTrack<Frames> track, float rotation) {
    // The track is a copy, so the shared one stays as it is: turned(kStride, 10) has {-2, 6, 10}
    // at frame 1.
    for (PartPose& pose : track) pose.rotation = rotation;
    return track;
}

template <typename T>
using ByGun = std::array<T, 5>;

template <typename T>
using ByHero = std::array<T, 2>;

template <typename T>
constexpr ByGun<T> everyGun(const T& row) {
    return {row, row, row, row, row};
}

template <typename T>
constexpr ByHero<T> bothHeroes(const T& row) {
    return {row, row};
}

// clang-format off

inline constexpr ByHero<std::array<PartPosition, kRowCount>> heroPartPosition{{
    {{{0, 0, 0, 0, 0},
      {0.5F, 0.5F, 43, 52, 56},
      {0.423077F, 0.823529F, 20, 76, 62},
      {0.0340909F, 0.575F, 72, 25, 64},
      {1, 1, 29, 65, 92},
      {0.5F, 0.5F, 37, 60, 114},
      {0.5F, 0.5F, 227, -130, 87},
      {0.379888F, 0.321839F, 40, 30, 57},
      {0, 0, 85, 8, 10},
      {0, 0, 33, 0, 65},
      {0, 0, 90, -17, 14}}},
    {{{0, 0, 0, 0, 0},
      {0.5F, 0.5F, 28, 29, 32},
      {0.692308F, 0.916667F, 14, 43, 51},
      {0.0340909F, 0.575F, 45, 13, 38},
      {1, 1, 24, 35, 117},
      {0.5F, 0.5F, 21, 35, 95},
      {0.5F, 0.5F, 227, -130, 87},
      {0.492537F, 0.277419F, 40, 30, 37},
      {0, 0, 85, 8, 10},
      {0, 0, 33, 0, 65},
      {0, 0, 110, -17, 14}}},
}};

// What the gun adds to the place of the back hand and of the front hand.
inline constexpr ByHero<ByGun<PartOffset>> heroGunPosition{{
    {{{0, 0}, {-67, -15}, {-77, -20}, {-48, -13}, {-78, -19}}},
    {{{0, 0}, {-71, 25}, {-40, 2}, {-38, -1}, {-59, -4}}},
}};
// The handgun's entries are zero, so the rows of heroPartPosition hold for the handgun and the
// other guns are shifts from there.
inline constexpr ByHero<ByGun<PartOffset>> heroHandFrontEithGun{{
    {{{0, 0}, {10, 3}, {10, 3}, {10, 2}, {11, 1}}},
    {{{0, 0}, {0, 0}, {10, 3}, {10, 2}, {11, 1}}},
}};

// Walking

using WalkTrack = PartTrack<6>;
using WalkTable = ByHero<ByGun<WalkTrack>>;

// The part rises twice in a cycle, by 6 at frames 1 and 2 and by 5 at frames 4 and 5.
inline constexpr WalkTrack kStride{{{0, 0, 0}, {-2, 6, 0}, {-2, 6, 0}, {0, 1, 0}, {0, 5, 0}, {0, 5, 0}}};
inline constexpr WalkTrack kStrideHead{{{2, 0, 0}, {0, 4, 0}, {0, 4, 0}, {2, 2, 0}, {2, 4, 0}, {2, 3, 0}}};
inline constexpr WalkTrack kLadenBody{{{0, 0, 0}, {-4, 1, 0}, {-4, 1, 0}, {-2, -2, 0}, {-2, 0, 0}, {-2, 0, 0}}};
inline constexpr WalkTrack kLadenHandFront{{{0, 0, 0}, {-4, 1, 0}, {-4, 1, 0}, {-4, 2, 0}, {-4, 2, 0}, {-2, 2, 0}}};
inline constexpr WalkTrack kLadenHandBack{{{0, 0, 0}, {-4, 3, 0}, {-4, 3, 0}, {-2, 0, 0}, {-2, 2, 0}, {-2, 2, 0}}};

inline constexpr WalkTable heroWalkFrameBody{{
    everyGun(kStride),
    {{{{{0, 0, 0}, {-4, 3, 0}, {-4, 3, 0}, {-2, 2, 0}, {-2, 3, 0}, {-2, 2, 0}}},
      kLadenBody, kLadenBody, kLadenBody, kLadenBody}},
}};
// The arm swings with the handgun, between 40 and -30 degrees for the first hero, and stays at one
// angle for the guns built on a shared track. Those angles, 0, 10 and 25, are the same in
// heroStopFrameHandFront, so the hand doesn't jump in angle between walking and standing.
inline constexpr WalkTable heroWalkFrameHandFront{{
    {{{{{0, 0, 20}, {-2, 6, -5}, {-2, 6, -30}, {0, 1, -5}, {0, 5, 15}, {0, 3, 40}}},
      kStride, kStride, turned(kStride, 10), turned(kStride, 25)}},
    {{{{{-2, 0, 10}, {-7, 1, -20}, {-7, 1, -50}, {-4, 2, -20}, {-4, 2, 10}, {-4, 2, 15}}},
      {{{0, 0, 10}, {-5, 1, -20}, {-5, 1, -50}, {-2, 2, -20}, {-2, 2, 10}, {-2, 2, 15}}},
      kLadenHandFront, turned(kLadenHandFront, 10), turned(kLadenHandFront, 25)}},
}};
inline constexpr WalkTable heroWalkFrameHandBack{{
    everyGun(kStride),
    {{{{{0, 2, -5}, {-4, 3, -8}, {-4, 3, -10}, {-2, 0, -8}, {-2, 2, -5}, {-2, 2, -2}}},
      {{{0, 0, 0}, {-4, -2, -3}, {-4, -4, -5}, {-2, -2, -3}, {-2, -2, 0}, {0, 7, 5}}},
      kLadenHandBack, kLadenHandBack, kLadenHandBack}},
}};
inline constexpr WalkTable heroWalkFrameHair =
    bothHeroes(everyGun(WalkTrack{{{2, 0, 10}, {0, 4, 6}, {0, 4, 0}, {2, 3, 4}, {2, 4, 6}, {2, 3, 8}}}));
inline constexpr WalkTable heroWalkFrameHead{{
    everyGun(kStrideHead),
    {{{{{2, 0, 0}, {-2, 1, 0}, {-2, 1, 0}, {0, 0, 0}, {0, 2, 0}, {0, 1, 0}}},
      {{{2, 0, 0}, {0, 2, 0}, {0, 2, 0}, {2, 0, 0}, {2, 2, 0}, {2, 1, 0}}},
      kStrideHead, kStrideHead, kStrideHead}},
}};

// Standing

using StopTrack = PartTrack<4>;
using StopTable = ByHero<ByGun<StopTrack>>;

// Up to 4 and down again: frame 3 repeats the height of frame 1, so the way back to frame 0 is as
// even as the way up.
inline constexpr StopTrack kBreath{{{0, 0, 0}, {0, 2, 0}, {-1, 4, 0}, {0, 2, 0}}};

inline constexpr StopTable heroStopFrameBody{{
    everyGun(kBreath),
    everyGun(StopTrack{{{0, 0, 0}, {0, 1, 0}, {-1, 2, 0}, {0, 1, 0}}}),
}};
inline constexpr StopTable heroStopFrameHandFront{{
    {{turned(kBreath, 30), kBreath, kBreath, turned(kBreath, 10), turned(kBreath, 25)}},
    {{turned(kBreath, 5), kBreath, kBreath, turned(kBreath, 10), turned(kBreath, 25)}},
}};
inline constexpr StopTable heroStopFrameHandBack =
    bothHeroes(ByGun<StopTrack>{{{{{0, 0, 0}, {0, 2, 2}, {0, 4, 0}, {0, 2, -2}}}, kBreath, kBreath, kBreath, kBreath}});
inline constexpr StopTable heroStopFrameHair =
    bothHeroes(everyGun(StopTrack{{{0, 0, 0}, {0, 1, 0}, {-2, 2, 0}, {0, 1, 0}}}));
inline constexpr StopTable heroStopFrameHead =
    bothHeroes(everyGun(StopTrack{{{0, 0, 0}, {0, 2, 0}, {-2, 4, 0}, {0, 2, 0}}}));

// Shooting

using ShootTrack = PartTrack<4>;
using ShootTable = ByHero<ByGun<ShootTrack>>;

// The interval of updateShoot, so a shot that isn't looped takes this times its frame count: 3 x
// 0.1 = 0.3 for the handgun, 2 x 0.06 = 0.12 for kAK47.
inline constexpr ByHero<ByGun<float>> heroShootScheduleDt = bothHeroes(ByGun<float>{0.1F, 0.15F, 0.06F, 0.08F, 0.06F});
// The laser's 8 frames and the second hero's 5 exceed the four poses of a ShootTrack, so a step
// has to be brought below 4 before it indexes one.
inline constexpr ByHero<ByGun<int>> heroShootFrameCount{{{3, 4, 2, 3, 8}, {3, 5, 2, 5, 8}}};

/// Where a spent case leaves the back hand, for the three guns that eject one.
inline constexpr std::array<std::array<int, 2>, 3> heroBulletCasePosition{{{38, 5}, {46, 8}, {66, 8}}};

inline constexpr ShootTrack kRattleBody{{{-4, 2, -5}, {0, 0, 0}, {-4, 2, -5}, {0, 0, 0}}};
inline constexpr ShootTrack kRattleHand{{{-5, 0, 0}, {0, 0, 0}, {-5, 0, 0}, {0, 0, 0}}};
inline constexpr ShootTrack kRattleHair{{{-3, 0, kKeep}, {0, 0, kKeep}, {-3, 0, kKeep}, {0, 0, kKeep}}};
inline constexpr ShootTrack kSprayBody{{{-2, 0, 0}, {-4, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
inline constexpr ShootTrack kSprayHand{{{-3, 0, 0}, {-5, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
inline constexpr ShootTrack kKickHair{{{-1, 2, kKeep}, {-5, 2, kKeep}, {-4, 1, kKeep}, {-1, 0, kKeep}}};

inline constexpr ShootTable heroShootFrameBody = bothHeroes(ByGun<ShootTrack>{{
    {{{-1, 2, 0}, {-4, 3, -5}, {-2, 1, 0}, {0, 0, 0}}},
    {{{-2, 2, -3}, {-4, 2, -8}, {-2, 2, -3}, {0, 0, 0}}},
    kRattleBody, kSprayBody, kRattleBody,
}});
// The rotation is kKeep throughout, so the recoil pushes the front hand back without changing its
// angle.
inline constexpr ShootTable heroShootFrameHandFront = bothHeroes(ByGun<ShootTrack>{{
    {{{-1, 2, kKeep}, {-4, 3, kKeep}, {-2, 1, kKeep}, {0, 0, kKeep}}},
    {{{-5, 2, kKeep}, {-7, 3, kKeep}, {-5, 2, kKeep}, {0, 0, kKeep}}},
    turned(kRattleHand, kKeep), turned(kSprayHand, kKeep), turned(kRattleHand, kKeep),
}});
// With the second hero's shotgun the back hand also drops, by up to 37 units, while
// showGunFireShotGun turns the front hand.
inline constexpr ShootTable heroShootFrameHandBack{{
    {{{{{-1, 2, -45}, {-2, 4, -40}, {0, 0, 0}, {-6, 4, -60}}},
      {{{-4, -1, 0}, {-6, -3, -10}, {-4, -2, -3}, {0, 0, 0}}},
      kRattleHand, kSprayHand, kRattleHand}},
    {{{{{-6, 4, -40}, {-2, 4, -20}, {-3, 2, -10}, {-1, 2, -5}}},
      {{{0, -25, -25}, {-6, -37, -30}, {-4, -22, -20}, {0, -11, -10}}},
      kRattleHand, kSprayHand, kRattleHand}},
}};
inline constexpr ShootTable heroShootFrameHair =
    bothHeroes(ByGun<ShootTrack>{{kKickHair, kKickHair, kRattleHair, turned(kSprayBody, kKeep), kRattleHair}});
inline constexpr ShootTable heroShootFrameHead = bothHeroes(ByGun<ShootTrack>{{
    {{{-2, 2, 0}, {-9, 3, -5}, {-5, 1, 0}, {-2, 0, 0}}},
    {{{-2, 0, 3}, {-5, 0, 7}, {-2, 0, 3}, {0, 0, 0}}},
    {{{-4, 0, 4}, {0, 0, 0}, {-4, 0, 4}, {0, 0, 0}}},
    {{{-2, 0, 0}, {-3, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{-4, 0, 3}, {0, 0, 0}, {-4, 0, 3}, {0, 0, 0}}},
}});

// The stick swing, [hero][frame]

using StickTable = ByHero<PartTrack<5>>;

// The body leans back to -13 degrees at frame 2 and comes forward from frame 3, the step at which
// showSwing shows the light. There are five frames because the swing's steps run from 0 to 4.
inline constexpr StickTable heroStickFrameBody{{
    {{{0, 0, 0}, {-3, 0, -8}, {-4, 0, -13}, {3, 1, 0}, {5, 1, 13}}},
    {{{0, 0, 0}, {-3, 0, -8}, {-4, 0, -13}, {3, 1, 13}, {5, 1, 25}}},
}};
inline constexpr StickTable heroStickFrameHandFront{{
    {{{0, 0, 20}, {-3, -2, -35}, {-4, -3, -42}, {3, 2, 40}, {5, 4, 50}}},
    {{{0, 0, 20}, {-5, -4, -35}, {-7, -3, -60}, {3, 2, 40}, {7, 4, 50}}},
}};
// The hand is turned to -95 degrees at frame 2 and to 6 at frame 3, so 101 degrees in a single
// step make the strike.
inline constexpr StickTable heroStickFrameHandBack{{
    {{{0, 10, 0}, {-37, 48, -80}, {-45, 49, -95}, {14, -28, 6}, {13, -28, 0}}},
    {{{-10, 10, 0}, {-83, 48, -80}, {-100, 47, -95}, {6, -38, 6}, {8, -38, 0}}},
}};
inline constexpr StickTable heroStickFrameHair =
    bothHeroes(PartTrack<5>{{{0, 0, 0}, {-5, -2, 0}, {-5, -4, 0}, {9, -2, 0}, {10, -3, 0}}});
inline constexpr StickTable heroStickFrameHead{{
    {{{0, 0, 0}, {-14, 1, -10}, {-20, -1, -13}, {10, -1, 0}, {18, -3, 7}}},
    {{{0, 0, 0}, {-14, 1, -10}, {-20, -1, -13}, {10, -1, 3}, {18, -3, 10}}},
}};

/// During the swing the back hand hangs here instead of on its row, and turns about its middle.
inline constexpr ByHero<PartPosition> kStickHandPosition{{{0.5F, 0.5F, 102, -10, 58}, {0.5F, 0.5F, 102, -50, 58}}};

// The jerk of a hurt, alike for both heroes; the hands are [gun][frame]

using HurtTrack = PartTrack<2>;

inline constexpr HurtTrack heroHurtFrameBody{{{0, 3, 0}, {0, 0, -5}}};
inline constexpr HurtTrack heroHurtFrameHair{{{0, 2, -2}, {0, -3, -2}}};
inline constexpr HurtTrack heroHurtFrameHead{{{0, 2, 5}, {-3, 0, -5}}};
inline constexpr HurtTrack kJoltedHand{{{0, 2, 1}, {0, 0, 2}}};
// Built round the resting angles: the fourth gun's 10 becomes 11 and 12, the fifth's 25 becomes 26
// and 27. A new resting angle has to be carried over here by hand.
inline constexpr ByGun<HurtTrack> heroHurtFrameHandFront{{
    {{{0, 2, 0}, {0, 0, -30}}}, {{{0, 2, -3}, {0, 0, -5}}}, kJoltedHand, {{{0, 2, 11}, {0, 0, 12}}},
    {{{0, 2, 26}, {0, 0, 27}}},
}};
inline constexpr ByGun<HurtTrack> heroHurtFrameHandBack{{
    {{{0, 2, 10}, {0, 0, 15}}}, {{{0, 2, -2}, {0, 0, -5}}}, kJoltedHand, kJoltedHand, kJoltedHand,
}};

// The roll, [hero][step]; it starts at step 1

inline constexpr ByHero<PartTrack<8>> heroDodgeFrame{{
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 90}, {0, 0, 180}, {0, 0, 270}, {0, 0, 0}}},
    {{{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {0, 12, 0}, {0, 12, 90}, {10, 12, 180}, {5, 11, 270}, {7, 8, 0}}},
}};

// clang-format on

}  // namespace hero_poses
}  // namespace ghast
