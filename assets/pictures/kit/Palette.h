#pragma once

#include "draw/Draw.h"

namespace art::kit {

constexpr Colour kGold = 0xffc629;    // coins, rewards
constexpr Colour kCyan = 0x3fd9f5;    // gems
constexpr Colour kRed = 0xe8392f;     // health, danger, "no"
constexpr Colour kGreen = 0x6ccb2e;   // "go"
constexpr Colour kOrange = 0xff9324;  // the second choice
constexpr Colour kBlue = 0x3c93e8;    // neutral choices
constexpr Colour kPurple = 0x9a55e0;
constexpr Colour kGrey = 0x8a8ca3;  // out of reach
constexpr Colour kSlime = 0xa5e236;
constexpr Colour kBone = 0xf6eed6;
constexpr Colour kPaper = 0xf3dfb0;

constexpr Colour kSteel = 0x7b81a6;  // rims and rivets
constexpr Colour kPanel = 0x383354;  // a panel's face
constexpr Colour kWell = 0x1b172d;   // what is sunk into it

/// Golden capitals, for titles.
constexpr TextStyle heading(double size) { return {.size = size, .colour = 0xfff6b0, .bottom = 0xffa51f}; }
/// White, for buttons and captions.
constexpr TextStyle label(double size) { return {.size = size, .colour = kWhite, .bottom = 0xe6e4f7}; }
/// Lighter lettering that wraps, for sentences on a dark ground.
constexpr TextStyle body(double size) {
    return {.size = size, .colour = 0xf4f0ff, .ink = 1.6, .drop = 1, .weight = 0.012, .tracking = 0.025, .wrap = true};
}
/// Dark lettering without an outline that wraps, for sentences on paper.
constexpr TextStyle print(double size) {
    return {.size = size,
            .colour = 0x3d2433,
            .accent = 0xcf2a1e,
            .ink = 0,
            .weight = 0.02,
            .tracking = 0.025,
            .wrap = true};
}

}  // namespace art::kit
