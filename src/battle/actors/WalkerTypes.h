/*
 * Holds the constant tables that turn a walker's type number into its speed, size, unlocking
 * levels, death and poses. The rig tables say where a part rests, and the frame tables say how far
 * it departs from that rest at a given step; the rig code adds the two and mirrors the departure
 * for a walker facing right. Steps are wrapped by kWalkFrames and kAttackFrames before they index
 * a row.
 */
#pragma once

// The five walkers' tuning, rigs and poses. Lengths are in design-resolution units, angles in degrees clockwise.

#include <array>

namespace ghast::walker_types {

// Sets the length of the ByType tables. A new type needs an entry in each of them, and in the hit
// point ratios too, where the entries after the walkers' are already spoken for.
inline constexpr int kTypeCount = 5;
// Also the number of leg pictures per type, as the frame is put straight into the picture's name.
inline constexpr int kWalkFrames = 7;
// The odd frames, 1 and 3, are those on which a blow lands.
inline constexpr int kAttackFrames = 4;

/// The one type whose elite has death frames of its own.
inline constexpr int kTypeWithEliteDeath = 1;

// An entry too many does not compile, but one too few is silently filled with zeros or defaults.
template <typename T>
using ByType = std::array<T, kTypeCount>;

// Becomes the root node's content size, from which the walker's centre and right edge are worked
// out. The blood and the shards start at its top.
struct Box {
    float width = 0;
    float height = 0;
};

/// The hero levels from which a type can be elite, flashing, and both at once.
struct AppearLevels {
    // An elite walker is held to the third level for flashing, and the second then plays no part.
    int elite = 0;
    int flashing = 0;
    int both = 0;
};

/// Where a picture stands, measured from the lower left corner of the legs.
struct Offset {
    // The two x values are given separately because the parts do not sit symmetrically on the
    // legs, so one cannot be worked out from the other.
    float xFacingLeft = 0;
    float xFacingRight = 0;
    float y = 0;
};

/// A body part's joint, as an anchor of its left-facing picture, and where that joint stands.
struct Joint {
    // For a walker facing right the anchor becomes 1 - anchorX, while anchorY stays.
    float anchorX = 0;
    float anchorY = 0;
    Offset offset;
};

// The legs have no entry, being what the rest is measured from. The joints belong to parts that
// turn; the plain offsets are for pictures that are merely put in place.
struct PartPositions {
    Joint body, handFront, handBack, head;
    Offset blood, ice, laser, fire, burntDeath;
};

/// How far a part is moved and turned from its rest, for a walker who faces left.
struct PartPose {
    // For a walker facing right dx and the rotation change sign, and dy does not.
    float dx = 0;
    float dy = 0;
    float rotation = 0;
};

using WalkCycle = std::array<PartPose, kWalkFrames>;
using AttackCycle = std::array<PartPose, kAttackFrames>;

// clang-format off
inline constexpr ByType<float> walkerTypeSpeedX{1.8F, 2.8F, 3.5F, 2.8F, 3.5F};
// The interval between two calls of updateAction, so it sets the pace of walking and striking
// alike. Type 0 needs 4 * 0.15 = 0.6 for the four frames of an attack, type 2 only 0.24.
inline constexpr ByType<float> walkerTypeScheduleCycle{0.15F, 0.1F, 0.06F, 0.1F, 0.06F};
// The width matters for distance as well: type 0 has its centre 73 from its left edge, type 2 at
// 68.5.
inline constexpr ByType<Box> walkerSize{{{146, 200}, {146, 182}, {137, 167}, {146, 182}, {137, 167}}};
inline constexpr ByType<AppearLevels> walkerApppearLevel{{{7, 10, 15}, {5, 8, 11}, {6, 9, 13}, {5, 8, 11}, {6, 9, 13}}};

/// Entries 6 to 8 are the bosses'.
inline constexpr std::array<float, 9> walkerHPRatio{2.5F, 1.0F, 1.6F, 1.4F, 1.2F, 0.4F, 40, 35, 30};

// A normal death leaves the screen at step 9, so more than nine pictures could not all be seen.
inline constexpr ByType<int> walkerDieFrames{6, 6, 7, 6, 6};
inline constexpr ByType<float> walkerDieWithLaserScaleRate{1.0F, 0.8F, 0.9F, 0.8F, 0.9F};
// The x values refer to the edge the corpse is anchored by: for type 0 its left edge at -50 when
// facing left, its right edge at 130 when facing right.
inline constexpr ByType<Offset> walkerDiePosition{{
    {-50, 130, -5}, {0, 62, -20}, {-80, 150, -15}, {0, 62, -20}, {-160, 230, -20}}};

// A joint reads anchor x, anchor y, then the offset as x facing left, x facing right and y. The
// body of type 0 is thus anchored by its lower left corner and stands at -1 facing left, or at 98
// facing right, 22 up.
inline constexpr ByType<PartPositions> walkerPartPosition{{
    {.body = {0, 0, {-1, 98, 22}}, .handFront = {38.0F / 43, 10.0F / 11, {71, 30, 86}},
     .handBack = {0.9F, 0.5F, {7, 93, 73}}, .head = {0, 0, {-11, 108, 72}},
     .blood = {45, 70, 45}, .ice = {38, 78, 96}, .laser = {38, 78, 96}, .fire = {38, 78, 116},
     .burntDeath = {-40, 120, -8}},
    {.body = {0, 0, {5, 57, 13}}, .handFront = {0.8F, 0.5F, {37, 26, 50}},
     .handBack = {0.9F, 0.8F, {20, 29, 72}}, .head = {0, 0, {-20, 80, 55}},
     .blood = {35, 47, 33}, .ice = {15, 55, 75}, .laser = {15, 55, 85}, .fire = {15, 55, 95},
     .burntDeath = {-20, 82, -10}},
    {.body = {0, 0, {5, 74, 16}}, .handFront = {0.8F, 0.6F, {50, 27, 72}},
     .handBack = {0, 0, {-59, 138, 76}}, .head = {0, 0, {-28, 107, 69}},
     .blood = {35, 44, 36}, .ice = {19, 69, 84}, .laser = {19, 69, 94}, .fire = {19, 69, 104},
     .burntDeath = {-50, 120, -15}},
    {.body = {0, 0, {5, 57, 13}}, .handFront = {0.8F, 0.5F, {41, 22, 45}},
     .handBack = {0.9F, 0.8F, {33, 29, 64}}, .head = {0, 0, {-25, 85, 45}},
     .blood = {35, 47, 33}, .ice = {15, 55, 75}, .laser = {15, 55, 85}, .fire = {15, 55, 95},
     .burntDeath = {-20, 82, -10}},
    {.body = {0, 0, {3, 72, 26}}, .handFront = {0.8F, 0.6F, {59, 19, 72}},
     .handBack = {0.9F, 0.8F, {20, 59, 86}}, .head = {0, 0, {-18, 97, 69}},
     .blood = {35, 44, 36}, .ice = {19, 69, 84}, .laser = {19, 69, 94}, .fire = {19, 69, 104},
     .burntDeath = {-50, 120, -15}},
}};

// Three gaits: type 0 plods, types 1 and 3 shuffle, types 2 and 4 scurry.
inline constexpr WalkCycle kPlodBody{{{0, 0}, {1, 2}, {-1, 2}, {0, 4}, {1, 2}, {-2, 5}, {-2, 2}}};
// The first frame of every walk table is all zeros, the rest pose. It matches how setFlipX hangs
// the parts when it puts walkStep back to 0, so a turn begins without a jolt.
inline constexpr WalkCycle kShuffleBody{{{0, 0}, {-2, 2}, {-3, 5}, {-7, 4}, {-6, 3}, {-7, 5}, {-6, 5}}};
inline constexpr WalkCycle kScurryBody{{{0, 0}, {0, 2}, {-1, 3}, {0, 1}, {-1, -1}, {0, 3}, {0, 0}}};
inline constexpr ByType<WalkCycle> walkerWalkFrameBody{kPlodBody, kShuffleBody, kScurryBody, kShuffleBody, kScurryBody};

// Frames are dx, dy and rotation. Where the rotation is left out it is 0, so these heads bob
// without turning.
inline constexpr WalkCycle kPlodHead{{{0, 0}, {1, 3}, {-2, 6}, {-1, 1}, {1, 0}, {-1, 6}, {-2, 3}}};
inline constexpr WalkCycle kShuffleHead{{{0, 0}, {-1, 2}, {3, 3}, {1, 0}, {-5, 2}, {-4, 3}, {-1, -1}}};
inline constexpr WalkCycle kScurryHead{{{0, 0}, {0, 2}, {0, 1}, {-1, -2}, {0, -1}, {1, 1}, {1, -2}}};
inline constexpr ByType<WalkCycle> walkerWalkFrameHead{kPlodHead, kShuffleHead, kScurryHead, kShuffleHead, kScurryHead};

inline constexpr WalkCycle kShuffleHandFront{
    {{0, 0, 0}, {-1, 1, -6}, {-2, 1, -16}, {-4, 0, -20}, {-3, -2, -16}, {-3, 0, -14}, {-4, 0, -8}}};
// Types 1 and 3 share a swing of the arm, while the other three have their own. Type 2 moves its
// arms without turning them.
inline constexpr ByType<WalkCycle> walkerWalkFrameHandFront{
    WalkCycle{{{0, 0, 0}, {1, 2, 0}, {1, 2, -8}, {0, 1, -13}, {2, -2, -13}, {-1, 2, -10}, {0, 0, -8}}},
    kShuffleHandFront,
    WalkCycle{{{0, 0}, {0, 3}, {-1, 4}, {0, 1}, {-1, -1}, {0, 4}, {0, 1}}},
    kShuffleHandFront,
    WalkCycle{{{0, 0, 0}, {0, 3, -6}, {-1, 4, -10}, {0, 1, -6}, {-1, -1, -3}, {0, 4, 0}, {0, 1, 2}}}};

inline constexpr WalkCycle kShuffleHandBack{
    {{0, 0, 0}, {-2, -2, -3}, {1, -3, -8}, {1, -4, -10}, {0, -6, -8}, {-3, -3, -6}, {-6, 0, -2}}};
// Read by the same frame number as the front hand, the body and the head, so the four tables must
// stay in step with one another.
inline constexpr ByType<WalkCycle> walkerWalkFrameHandBack{
    WalkCycle{{{0, 0, 0}, {2, 2, 0}, {2, -7, -8}, {1, -8, -8}, {4, -11, -4}, {2, -7, -8}, {1, -7, -8}}},
    kShuffleHandBack,
    WalkCycle{{{0, 0}, {0, 1}, {-1, 2}, {0, -1}, {0, -2}, {0, 2}, {0, 1}}},
    kShuffleHandBack,
    WalkCycle{{{0, 0, 0}, {0, 1, 6}, {-1, 2, 10}, {0, -1, 6}, {0, -2, 3}, {0, 2, 0}, {0, 1, -2}}}};

// Frame 0 draws the body up and turns it by 10 degrees; by frame 2 the turn is gone.
inline constexpr AttackCycle kLungeBody{{{0, 10, 10}, {0, 8, 4}, {-1, 7, 0}, {0, 5, 4}}};
inline constexpr ByType<AttackCycle> walkerAttackFrameBody{kLungeBody, kLungeBody, kLungeBody, kLungeBody, kLungeBody};

// jerkHead adds its angle to these when a bullet hits during an attack, so a larger turn here also
// makes that jerk larger.
inline constexpr AttackCycle kButtHead{{{8, 10, 10}, {7, 3, 4}, {5, 2, -2}, {7, 3, 4}}};
inline constexpr AttackCycle kSnapHead{{{8, 10, 8}, {7, 3, 0}, {5, 5, 6}, {7, 3, 0}}};
inline constexpr ByType<AttackCycle> walkerAttackFrameHead{kButtHead, kSnapHead, kSnapHead, kSnapHead, kSnapHead};

// In all three front hand tables the arm goes from -20 through 0 to 30 and back to 0. The blows
// fall on the two passes through 0.
inline constexpr AttackCycle kChopHandFront{{{3, -5, -20}, {0, -8, 0}, {0, -4, 30}, {0, -8, 0}}};
inline constexpr AttackCycle kClawHandFront{{{6, -4, -20}, {0, -2, 0}, {-6, 0, 30}, {0, -2, 0}}};
inline constexpr AttackCycle kFlailHandFront{{{0, 0, -20}, {0, 0, 0}, {0, 0, 30}, {0, 0, 0}}};
inline constexpr ByType<AttackCycle> walkerAttackFrameHandFront{
    kChopHandFront, kClawHandFront, kFlailHandFront, kClawHandFront, kFlailHandFront};

// Turns against the front hand: 40 while that one is at -20, and -20 while it is at 30.
inline constexpr AttackCycle kChopHandBack{{{0, 0, 40}, {0, 0, 0}, {0, 0, -20}, {0, 0, 0}}};
// Frames 1 and 3 share their place but not their turn, so the second blow looks different from the
// first.
inline constexpr AttackCycle kClawHandBack{{{18, 10, 20}, {7, 4, 0}, {0, 1, -10}, {7, 4, 30}}};
inline constexpr AttackCycle kFlailHandBack{{{0, 35, 20}, {0, 0, 0}, {10, -20, -10}, {0, 28, 30}}};
inline constexpr ByType<AttackCycle> walkerAttackFrameHandBack{
    kChopHandBack, kClawHandBack, kFlailHandBack, kClawHandBack, kFlailHandBack};
// clang-format on

}  // namespace ghast::walker_types
