// Everything that is saved, for DataManager to load, save and reset. Players' files hold these keys, so their
// spelling stays as it is.
#pragma once

#include <string_view>
#include <variant>

#include "core/DataManager.h"
#include "core/FightControl.h"

namespace ghast::saved {

/// An encoded integer. Loading brings it into its range.
struct Number {
    // Points at the live static member and does not own it, so loading writes straight into the
    // game's state.
    int* field;
    int fallback = 0;
    // The default of 0 keeps negative values out, which convertExpToLevel relies on for the
    // experience.
    int least = 0;
    int most = DataManager::kLargestValue;
};

/// An encoded integer that picks one of several things. Loading takes anything else for the first.
struct Choice {
    int* field;
    // Valid values run from 0 to count - 1. The hero's number is used as an array index, so a
    // value outside that range would reach past the arrays.
    int count;
    int fallback = 0;
};

/// A flag worth money, so stored as an encoded 1 or 0.
struct GuardedFlag {
    bool* field;
    bool fallback = false;
};

// Has the same members as GuardedFlag but is a separate type, so that the variant in Field can
// tell the two ways of storing a flag apart.
struct Flag {
    bool* field;
    bool fallback = false;
};

// For values that are fractions rather than whole numbers, such as achievePassHP, whose fallback
// is 1.
struct Ratio {
    float* field;
    float fallback = 0;
};

// Restoring means going back to the fallback. The tutorial flag needs kClear because its fallback
// is true, so restoring it would start the tutorial over. kKeep is for facts that outlive a reset,
// such as the install date, the promotion and the first purchase.
enum class OnReset { kRestore, kKeep, kClear };

struct Field {
    std::string_view key;
    // The alternative held here decides how the field is read, checked and written, so choosing
    // the wrong type changes the stored form of the key.
    std::variant<Number, Choice, GuardedFlag, Flag, Ratio> value;
    OnReset onReset = OnReset::kRestore;
};

// Gun levels start at 1, not 0, because gunPower adds its growth for level - 1 and would fall
// below the base power at 0.
constexpr Number gunLevel(int& field) { return {.field = &field, .fallback = 1, .least = 1, .most = kMaxGunLevel}; }

using State = FightControl;

// Falls back to the same number of bullets that afterTryGun leaves after a trial.
constexpr Number bullets(int hero, int gun) { return {&State::bulletValue[heroGunSlot(hero, gun)], kStartingBullets}; }

// One row for each saved value; a member without a row is lost when the game closes. Some are left
// out because launch derives them: heroLevel comes from the experience, and the isHeroGunUnlock
// flags come from the two unlock masks. Rows without a third value are restored on reset.
inline constexpr Field kFields[]{
    {"countBossAppareTime", Number{&State::countBossAppareTime}},
    {"Tutorrail", Flag{&State::isTutorial, true}, OnReset::kClear},
    {"heroExp0", Number{&State::heroExp[kMan]}},
    {"heroExp1", Number{&State::heroExp[kVuzoda]}},
    {"heroType", Choice{&State::heroType, kHeroCount}},
    {"handGunLevel0", gunLevel(State::heroHandGunLevel[kMan])},
    {"shotGunLevel0", gunLevel(State::heroShotGunLevel[kMan])},
    {"AK47Level0", gunLevel(State::heroAK47Level[kMan])},
    {"iceGunLevel0", gunLevel(State::heroIceGunLevel[kMan])},
    {"laserGunLevel0", gunLevel(State::heroLaserLevel[kMan])},
    {"stickLevel0", gunLevel(State::heroStickLevel[kMan])},
    {"handGunLevel1", gunLevel(State::heroHandGunLevel[kVuzoda])},
    {"shotGunLevel1", gunLevel(State::heroShotGunLevel[kVuzoda])},
    {"AK47Level1", gunLevel(State::heroAK47Level[kVuzoda])},
    {"iceGunLevel1", gunLevel(State::heroIceGunLevel[kVuzoda])},
    {"laserGunLevel1", gunLevel(State::heroLaserLevel[kVuzoda])},
    {"stickLevel1", gunLevel(State::heroStickLevel[kVuzoda])},
    {"handGunBullet0", bullets(kMan, kHandGun)},
    {"shotGunBullet0", bullets(kMan, kShotGun)},
    {"AK47Bullet0", bullets(kMan, kAK47)},
    {"iceGunBullet0", bullets(kMan, kIceGun)},
    {"laserGunBullet0", bullets(kMan, kLaserGun)},
    {"handGunBullet1", bullets(kVuzoda, kHandGun)},
    {"shotGunBullet1", bullets(kVuzoda, kShotGun)},
    {"AK47Bullet1", bullets(kVuzoda, kAK47)},
    {"iceGunBullet1", bullets(kVuzoda, kIceGun)},
    {"laserGunBullet1", bullets(kVuzoda, kLaserGun)},
    {"bloodBag", Number{&State::bloodNumber, 3}},
    {"bombBag", Number{&State::bombNumber, 3}},
    {"totalMoney", Number{&State::totalMoney, 3000}},
    {"totalGem", Number{&State::totalGem, 10}},
    {"isMusicOn", Flag{&State::isMusicOn, true}},
    {"isSoundOn", Flag{&State::isSoundOn, true}},
    {"achieveKill", Number{&State::achieveKill}},
    {"achieveKillPerRound", Number{&State::achieveKillPerRound}},
    {"achievePassHP", Ratio{&State::achievePassHP, 1}},
    {"achieveDeadTime", Number{&State::achieveDeadTime}},
    {"achieveMoney", Number{&State::achieveMoney}},
    {"achieveWinContinuously", Number{&State::achieveWinContinuously}},
    {"achieveBattle", Number{&State::achieveBattle}},
    {"achieveKillBoss", Number{&State::achieveKillBoss}},
    {"achieveBulletOut", Flag{&State::achieveBulletOut}},
    {"isFirstOpen", Flag{&State::isFirstOpen, true}, OnReset::kKeep},
    {"isHiredHero1", Flag{&State::isHiredHero1}},
    {"heroGunUnlockValue0", Number{&State::heroGunUnlockValue[kMan], State::kHandGunOnly}},
    {"heroGunUnlockValue1", Number{&State::heroGunUnlockValue[kVuzoda], State::kHandGunOnly}},
    {"triedAk47", Number{&State::triedAk47}},
    {"triedIce", Number{&State::triedIce}},
    {"triedLaser", Number{&State::triedLaser}},
    {"isRated", Flag{&State::isRated}},
    {"slotTimes", Number{&State::slotTimes}},
    {"installDate", Number{&State::installDate}, OnReset::kKeep},
    {"lastFreeDate", Number{&State::lastFreeDate}},
    {"lastOpenDate", Number{&State::lastOpenDate}},
    {"maxDate", Number{&State::maxDate}},
    {"totalFreeTime", Number{&State::totalFreeTime}},
    {"isFreeSpinedToday", Flag{&State::isFreeSpinedToday}},
    {"isPlayedRob", Flag{&State::isPlayedRob}},
    {"promotionStartDate", Number{&State::promotionStartDate}, OnReset::kKeep},
    {"promotionDays", Number{&State::promotionDays}, OnReset::kKeep},
    {"promotionRatio", Number{&State::promotionRatio}, OnReset::kKeep},
    {"isFirstPurchase", GuardedFlag{&State::isFirstPurchase, true}, OnReset::kKeep},
    {"gameStartCount", Number{&State::startGameCount}, OnReset::kKeep},
};

}  // namespace ghast::saved
