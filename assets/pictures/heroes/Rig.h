#pragma once

// Reads the battle's pose tables in the figure's space, where y points down.

#include "battle/actors/HeroPoses.h"
#include "builder/Catalogue.h"
#include "heroes/Character.h"

namespace art::heroes {

namespace poses = ghast::hero_poses;

constexpr int kSlotCount = 5;
constexpr const char* kCommonAtlas = "fight_hero_common";

/// A table's offset, whose y points up.
constexpr Point offsetOf(const auto& entry) { return {entry.dx, -entry.dy}; }

/// Where a part's anchor is for a hero who faces right.
constexpr Point jointOf(int hero, poses::PartRow part) {
    const ghast::PartPosition& row = poses::heroPartPosition[hero][part];
    return {row.rightX, -row.y};
}

inline std::string atlasOf(int hero) { return numbered("fight_hero_", hero, ""); }

/// "leg", 1, 4 is "leg14.png".
inline std::string frameOf(const std::string& stem, int hero, int number) {
    return numbered(numbered(stem, hero, ""), number);
}

/// Adds a frame that is drawn about the anchor of `part`. Empty margins cost nothing, so `size` may be generous.
inline void addPart(Catalogue& catalogue, int hero, const std::string& name, poses::PartRow part, Size size,
                    const Drawing& draw) {
    const ghast::PartPosition& row = poses::heroPartPosition[hero][part];
    catalogue.frame(atlasOf(hero), name, size,
                    [row, draw](Canvas& c) { c.at(c.bounds().at(row.anchorX, 1 - row.anchorY), [&] { draw(c); }); });
}

}  // namespace art::heroes
