#pragma once

#include <array>

#include "core/Constants.h"

namespace ghast {

enum BossType { kBruteBoss = 0, kSpitterBoss = 1, kLeaperBoss = 2 };

/// How far one part of a boss leaves its resting place, for a boss that faces left. Degrees are clockwise.
struct BossPartPose {
    float dx = 0;
    float dy = 0;
    float rotation = 0;
};

/// Where a part hangs on the puppet, measured from the leg's position while the boss faces left. Facing right mirrors
/// x.
struct BossJoint {
    float anchorX;
    float anchorY;
    float x;
    float y;
};

struct BossRig {
    BossJoint leg, body, handFront, handBack, head;
};

/// The rigs and key frames of the three bosses. Each table has one row per boss type.
struct BossPoses {
    template <int Steps>
    using Table = std::array<std::array<BossPartPose, Steps>, kBossTypeCount>;

    static constexpr int kWalkPoses = 9;
    static constexpr int kStopPoses = 8;
    static constexpr int kAttackPoses = 11;
    static constexpr int kTopplePoses = 15;

    struct Box {
        float width, height;
    };
    static constexpr std::array<Box, kBossTypeCount> bossSize{{{379, 274}, {379, 274}, {379, 274}}};

    static constexpr std::array bossAttackFrameCount{8, 8, 60};
    /// The last step of each death.
    static constexpr std::array bossDieFrameCount{18, 40, 31};

    // clang-format off
    static constexpr std::array<BossRig, kBossTypeCount> bossPartPosition{{
        // leg                body                   hand front                hand back                  head
        {{0.96f, 0.5f, 0, 0}, {0.5f, 0.5f, -82, 85}, {0.16f, 0.85f, -35, 136}, {0.79f, 0.78f, -154, 120}, {0.5f, 0.5f, -111, 168}},
        {{0.5f,  0.5f, 0, 0}, {0.5f, 0.5f,  -2, 52}, {0.5f,  0.5f,   75,  79}, {0.5f,  0.5f,   -95,  43}, {0.5f, 0.5f,  -30, 155}},
        {{0.5f,  0.5f, 0, 0}, {0.5f, 0.5f,   8, 52}, {0.2f,  0.88f,  66, 108}, {0.56f, 0.87f,  -76,  87}, {0.5f, 0.5f,  -17, 165}},
    }};

    // The brute carries its club high, so that only a strike brings it to the ground. The leaper never walks, so its
    // rows stay at rest.
    static constexpr Table<kWalkPoses> bossWalkFrameBody{{
        {{{0, 0, 0}, {0, 3, 0}, {0, 6, 0}, {0, 4, 0}, {0, 1, 0}, {0, -2, 0}, {0, 1, 0}, {0, 5, 0}, {0, 2, 0}}},
        {{{0, 0, 0}, {0, 3, 0}, {0, 6, 0}, {0, 4, 0}, {0, 1, 0}, {0, -2, 0}, {0, 1, 0}, {0, 5, 0}, {0, 2, 0}}},
    }};
    static constexpr Table<kWalkPoses> bossWalkFrameHandFront{{
        {{{0, 0, 14}, {0, 3, 11}, {1, 6, 4}, {2, 4, -4}, {2, 1, -9}, {2, -2, -9}, {2, 1, -4}, {1, 5, 4}, {0, 2, 11}}},
        {{{0, 0, 12}, {0, 3, 9}, {0, 6, 2}, {0, 4, -6}, {0, 1, -11}, {0, -2, -11}, {0, 1, -6}, {0, 5, 2}, {0, 2, 9}}},
    }};
    static constexpr Table<kWalkPoses> bossWalkFrameHandBack{{
        {{{8, 2, 16}, {8, 5, 20}, {8, 8, 25}, {8, 6, 29}, {8, 3, 31}, {8, 0, 30}, {8, 3, 27}, {8, 7, 22}, {8, 4, 18}}},
        {{{0, 0, -8}, {0, 3, -5}, {0, 6, 0}, {0, 4, 6}, {0, 1, 10}, {0, -2, 10}, {0, 1, 6}, {0, 5, 0}, {0, 2, -5}}},
    }};
    static constexpr Table<kWalkPoses> bossWalkFrameHead{{
        {{{0, 0, 0}, {0, 3, 0}, {0, 6, 0}, {0, 4, 0}, {0, 1, 0}, {0, -2, 0}, {0, 1, 0}, {0, 5, 0}, {0, 2, 0}}},
        {{{0, 0, 0}, {1, 3, 0}, {2, 6, 0}, {1, 4, 0}, {0, 1, 0}, {-1, -2, 0}, {0, 1, 0}, {1, 5, 0}, {0, 2, 0}}},
    }};

    static constexpr Table<kStopPoses> bossStopFrameBody{{
        {{{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}, {0, 8, 0}, {0, 6, 0}, {0, 4, 0}, {0, 2, 0}}},
        {{{0, 0, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 5, 0}, {0, 4, 0}, {0, 3, 0}, {0, 2, 0}}},
        {{{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}, {0, 8, 0}, {0, 6, 0}, {0, 4, 0}, {0, 2, 0}}},
    }};
    static constexpr Table<kStopPoses> bossStopFrameHandFront{{
        {{{0, 0, 0}, {0, 2, -1}, {1, 5, -3}, {1, 8, -5}, {2, 10, -6}, {1, 8, -5}, {1, 5, -3}, {0, 2, -1}}},
        {{{0, 0, 0}, {2, 2, -2}, {4, 4, -4}, {7, 5, -7}, {9, 6, -9}, {7, 5, -7}, {4, 4, -4}, {2, 2, -2}}},
        {{{0, 0, 0}, {0, 2, -1}, {1, 5, -3}, {1, 7, -6}, {2, 10, -8}, {1, 7, -6}, {1, 5, -3}, {0, 2, -1}}},
    }};
    static constexpr Table<kStopPoses> bossStopFrameHandBack{{
        {{{8, 2, 16}, {8, 4, 20}, {8, 6, 26}, {8, 9, 32}, {8, 11, 35}, {8, 9, 32}, {8, 6, 24}, {8, 4, 17}}},
        {{{0, 0, 0}, {-3, 2, 2}, {-6, 4, 4}, {-9, 5, 6}, {-12, 6, 8}, {-9, 5, 6}, {-6, 4, 4}, {-3, 2, 2}}},
        {{{0, 0, 0}, {0, 2, 1}, {-1, 5, 3}, {-1, 7, 6}, {-2, 10, 8}, {-1, 7, 6}, {-1, 5, 3}, {0, 2, 1}}},
    }};
    static constexpr Table<kStopPoses> bossStopFrameHead{{
        {{{0, 0, 0}, {0, 1, 0}, {1, 3, 1}, {1, 6, 2}, {2, 9, 3}, {1, 8, 3}, {1, 5, 2}, {0, 2, 1}}},
        {{{0, 0, 0}, {0, 1, 1}, {1, 3, 2}, {1, 5, 3}, {2, 7, 4}, {1, 6, 3}, {1, 4, 2}, {0, 2, 1}}},
        {{{0, 0, 0}, {-1, 1, -2}, {-2, 3, -4}, {-1, 5, -2}, {0, 8, 1}, {1, 7, 4}, {2, 5, 5}, {1, 2, 2}}},
    }};

    // The brute rears up under its club and slams it flat. The spitter leans back, gulps and lunges. The leaper sinks
    // with its arms swung up, springs, and spreads its claws over the ground that it will land on: its last pose stays
    // until it has landed.
    static constexpr Table<kAttackPoses> bossAttackFrameBody{{
        {{{0, 0, 0}, {3, 2, 2}, {7, 5, 5}, {11, 8, 8}, {14, 10, 11}, {16, 11, 13}, {-22, -16, -20}, {0, 0, -7}}},
        {{{2, 1, 2}, {6, 3, 5}, {10, 5, 8}, {-2, 0, -2}, {-8, -3, -6}, {-6, -2, -4}, {-3, -1, -2}, {0, 0, 0}}},
        {{{0, -4, -1}, {0, -11, -2}, {-1, -18, -4}, {-2, -23, -5}, {-2, -26, -6}, {0, 14, 2}, {0, 4, 1}, {0, -6, 0},
          {0, -14, 0}, {0, -20, 0}, {0, -24, 0}}},
    }};
    static constexpr Table<kAttackPoses> bossAttackFrameHandFront{{
        {{{0, 0, 0}, {5, 0, 6}, {11, 1, 14}, {18, 1, 22}, {23, 1, 28}, {27, 0, 32}, {-42, -4, -72}, {0, 0, -44}}},
        {{{3, -1, -8}, {8, -3, -24}, {13, -5, -40}, {-3, 2, -20}, {-11, 4, 14}, {-8, 3, 12}, {-4, 2, 6}, {0, 0, 0}}},
        {{{0, -4, -10}, {-2, -9, -34}, {-5, -14, -66}, {-7, -18, -92}, {-8, -20, -104}, {2, 12, 16}, {1, 3, 8},
          {0, -6, -4}, {0, -14, -12}, {0, -20, -17}, {0, -24, -20}}},
    }};
    static constexpr Table<kAttackPoses> bossAttackFrameHandBack{{
        {{{8, 10, 0}, {8, 8, 38}, {11, 13, 72}, {16, 20, 106}, {20, 25, 127}, {23, 28, 135}, {-14, -8, -10}, {0, 0, -10}}},
        {{{2, 4, 8}, {6, 12, 24}, {10, 19, 40}, {-2, 0, 4}, {-6, -10, -18}, {-5, -7, -13}, {-2, -3, -6}, {0, 0, 0}}},
        {{{0, -5, 10}, {-1, -13, 34}, {-3, -22, 66}, {-4, -28, 92}, {-4, -32, 104}, {1, 16, -16}, {0, 5, -8},
          {0, -6, 4}, {0, -14, 12}, {0, -20, 17}, {0, -24, 20}}},
    }};
    static constexpr Table<kAttackPoses> bossAttackFrameHead{{
        {{{0, 0, 0}, {6, 3, 3}, {15, 7, 8}, {24, 11, 13}, {31, 14, 17}, {36, 15, 20}, {-56, -42, -20}, {0, 0, 0}}},
        {{{6, 2, 4}, {16, 6, 12}, {26, 9, 20}, {-6, 0, 30}, {-20, 8, 24}, {-18, -2, 8}, {-8, -3, -2}, {0, 0, 0}}},
        {{{-2, -6, -2}, {-5, -16, -3}, {-9, -27, 0}, {-12, -35, 5}, {-13, -39, 9}, {4, 15, 14}, {2, 4, 8}, {0, -9, 0},
          {-2, -20, -5}, {-3, -28, -8}, {-4, -34, -10}}},
    }};

    /// The brute's fall, on top of the root's own toppling: body, hand front, hand back, head.
    static constexpr std::array<std::array<BossPartPose, kTopplePoses>, 4> boss0DieFrame{{
        {{{0, 0, 0}, {2, 1, 1}, {4, 2, 3}, {6, 3, 4}, {8, 3, 5}, {9, 3, 6}, {10, 3, 6}, {10, 2, 6}, {10, 2, 5},
          {8, 1, 4}, {5, 1, 2}, {2, 0, 0}, {-2, 0, -2}, {-4, 0, -4}, {-8, 0, -7}}},
        {{{0, 0, 0}, {3, 0, -8}, {7, 0, -16}, {10, 0, -20}, {12, 0, -12}, {14, -1, 4}, {15, -1, 22}, {15, -2, 40},
          {14, -2, 56}, {11, -2, 68}, {7, -1, 76}, {2, 0, 80}, {-4, 1, 70}, {-10, 3, 40}, {-18, 5, 22}}},
        {{{8, 2, 18}, {8, 3, 24}, {9, 5, 32}, {11, 8, 43}, {13, 9, 55}, {15, 10, 68}, {16, 10, 79}, {16, 9, 88},
          {16, 8, 95}, {13, 6, 100}, {10, 5, 103}, {8, 4, 105}, {10, 4, 107}, {48, 14, 116}, {62, 20, 119}}},
        {{{0, 0, 0}, {5, 2, 6}, {10, 4, 13}, {15, 5, 19}, {18, 5, 22}, {20, 5, 22}, {20, 5, 18}, {19, 4, 13},
          {17, 3, 7}, {12, 2, 1}, {7, 1, -4}, {1, 0, -8}, {-4, 0, -10}, {4, 2, 6}, {8, 2, 14}}},
    }};
    // clang-format on
};

}  // namespace ghast
