// The numbers by which the screens name scenes, modes, heroes and guns. They are plain ints, because they index tables,
// go into frame names and are saved.
#pragma once

namespace ghast {

// Scene ids.
constexpr int kHubScene = 1;
constexpr int kArmoryScene = 2;
constexpr int kBattleScene = 3;
constexpr int kBankScene = 4;

// Fight modes.
constexpr int kBattleMode = 0;
constexpr int kDistanceMode = 1;
constexpr int kKillMode = 2;
constexpr int kTimeMode = 3;
constexpr int kBossMode = 4;
constexpr int kRobMode = 5;
constexpr int kFightModeCount = 6;
constexpr int kNoModeChosen = 6;

constexpr int kBossTypeCount = 3;

// Hero indices.
constexpr int kMan = 0;
constexpr int kVuzoda = 1;
constexpr int kHeroCount = 2;

// Gun indices, named after the man's guns. Vuzoda carries a cannon, a machine gun and a flame gun as guns 1 to 3.
constexpr int kHandGun = 0;
constexpr int kShotGun = 1;
constexpr int kAK47 = 2;
constexpr int kIceGun = 3;
constexpr int kLaserGun = 4;
constexpr int kStick = 5;
constexpr int kFirearmCount = 5;
constexpr int kGunCount = 6;
constexpr int kHeroGunSlotCount = kHeroCount * kFirearmCount;
constexpr int kMaxGunLevel = 30;

/// Where a hero's firearm stands in the tables of bullets and unlock flags. The stick has no slot.
constexpr int heroGunSlot(int hero, int gun) { return hero * kFirearmCount + gun; }

constexpr int heroMaxHP(int level) { return (10 * level + 50) * level + 940; }

// Trial states of the guns that a drop may lend to the man.
constexpr int kNeverTried = 0;
constexpr int kTrialRunning = 1;
constexpr int kTrialOver = 2;

// Tutorial steps, each named after what the player is asked to do.
constexpr int kNoTutorial = -2;
constexpr int kTutorialOpenArmory = 0;
constexpr int kTutorialSelectGun = 1;
constexpr int kTutorialBuyBullets = 2;
constexpr int kTutorialLevelUpGun = 3;
constexpr int kTutorialBuyBloodBag = 4;
constexpr int kTutorialLeaveArmory = 5;
constexpr int kTutorialChooseMission = 6;
constexpr int kTutorialGo = 7;
constexpr int kTutorialWalkLeft = 8;
constexpr int kTutorialWalkRight = 9;
constexpr int kTutorialShiftGun = 10;
constexpr int kTutorialFire = 11;
constexpr int kTutorialStick = 12;
constexpr int kTutorialDodge = 13;
constexpr int kTutorialBomb = 14;
constexpr int kTutorialBloodBag = 15;
constexpr int kTutorialFinished = 16;

/// What a gun holds when its owner first gets it.
constexpr int kStartingBullets = 10;

}  // namespace ghast
