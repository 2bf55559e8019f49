// What a spin costs and pays, by bet type. An amount is in coins, or in gems if it is negative. The pictures of the
// buttons and the reels are drawn from these tables too.
#pragma once

#include <array>

namespace ghast {

inline constexpr int kReelCount = 3;
inline constexpr int kPrizeCount = 12;

inline constexpr std::array<int, kReelCount> slotBet{500, 5000, -5};

/// The prize of each picture.
inline constexpr std::array<std::array<int, kPrizeCount>, kReelCount> slotData{{
    {200, 300, 500, 550, 600, 750, 1000, 2000, 5000, -1, -2, 0},
    {-3, -5, -10, -20, 2500, 3500, 5000, 5500, 6000, 10000, 20000, 50000},
    {-1, -2, -3, -5, -6, -8, -10, -20, -50, 0, 0, 0},
}};

struct SlotOdds {
    std::array<int, kPrizeCount> weights;
    int sum;
    int count;  ///< Of the pictures that have a weight, which come first.
};

inline constexpr std::array<SlotOdds, kReelCount> slotExpect{{
    {{50, 60, 10, 60, 30, 10, 5, 2, 1, 20, 5, 0}, 253, 11},
    {{15, 20, 10, 5, 30, 20, 5, 50, 20, 5, 2, 1}, 183, 12},
    {{15, 20, 20, 5, 30, 5, 2, 2, 1, 0, 0, 0}, 100, 9},
}};

}  // namespace ghast
