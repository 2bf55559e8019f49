// What the armory knows of each gun: where it lies in the grid, its pictures, and its name in the analytics texts.
#pragma once

#include <array>
#include <string_view>

#include "core/FightControl.h"
#include "core/ScreenChanger.h"

namespace ghast {

struct ShelvedGun {
    const char* name;
    Vec2 cell;  ///< The lower left corner.
    std::string_view selectionFrame;
    PerHero<std::string_view> cellPicture;
    /// The handgun and the stick are never locked, and have none.
    PerHero<std::string_view> lockedPicture{};
};

inline constexpr std::array<ShelvedGun, kGunCount> kGunShelf{{
    {.name = "HandGun",
     .cell = scpInScene(9.5F, 116),
     .selectionFrame = "kuang0.png",
     .cellPicture = {"gun_menu_handgun.png", "gun_menu_handgun1.png"}},
    {.name = "ShotGun",
     .cell = scpInScene(80.5F, 116),
     .selectionFrame = "kuang0.png",
     .cellPicture = {"gun_menu_rifle.png", "gun_menu_pao.png"},
     .lockedPicture = {"g_shot.png", "g_shot2.png"}},
    {.name = "AK47",
     .cell = scpInScene(151, 116),
     .selectionFrame = "kuang1.png",
     .cellPicture = {"gun_menu_ak47.png", "gun_menu_jiqiang.png"},
     .lockedPicture = {"g_ak47.png", "g_ak472.png"}},
    {.name = "IceGun",
     .cell = scpInScene(9.5F, 48),
     .selectionFrame = "kuang0.png",
     .cellPicture = {"gun_menu_icegun.png", "gun_menu_penhuoqiang.png"},
     .lockedPicture = {"g_icegungun.png", "g_firegun.png"}},
    {.name = "LaserGun",
     .cell = scpInScene(80.5F, 48),
     .selectionFrame = "kuang0.png",
     .cellPicture = {"gun_menu_laser.png", "gun_menu_laser.png"},
     .lockedPicture = {"g_laser.png", "g_laser.png"}},
    {.name = "Stick",
     .cell = scpInScene(151, 48),
     .selectionFrame = "kuang2.png",
     .cellPicture = {"gun_menu_stick.png", "gun_menu_stick1.png"}},
}};

}  // namespace ghast
