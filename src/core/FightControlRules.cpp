/*
 * Holds the arithmetic of progress: levels from experience, gun unlocks, gun power, rewards and
 * upgrade prices. Unlocks live twice, as a flag for each hero and gun and as a bit mask for each
 * hero, and two converters carry one form over to the other. Working out a level also unlocks
 * guns, so it changes state. Prices are summed level by level from a gun's record.
 */
#include <algorithm>
#include <cmath>

#include "core/FightControl.h"

namespace ghast {
namespace {

constexpr int kExpPerLevelCubed = 10;
constexpr int kLevelsPerGun = 5;

constexpr int kBaseReward = 500;
constexpr int kRewardStep = 25;
constexpr int kLevelsPerRewardStep = 5;

constexpr int kGunLevelsPerCostStep = 10;
constexpr double kCoinsPerGem = 500;

// Indexed by gun number, so the order has to follow the gun constants, with the stick last.
constexpr std::array kGunLevels{&FightControl::heroHandGunLevel, &FightControl::heroShotGunLevel,
                                &FightControl::heroAK47Level,    &FightControl::heroIceGunLevel,
                                &FightControl::heroLaserLevel,   &FightControl::heroStickLevel};

// Starts at the AK47, which is why trialState subtracts kAK47 from the gun number.
constexpr std::array kTrialStates{&FightControl::triedAk47, &FightControl::triedIce, &FightControl::triedLaser};

/// The handgun is the highest bit of a hero's mask.
constexpr int unlockBit(int gun) { return FightControl::kHandGunOnly >> gun; }

}  // namespace

int FightControl::convertExpToLevel(int exp) { return convertExpToLevel(exp, heroType); }

// The level is the cube root of a tenth of the experience, rounded down: 270 gives 27 and so level
// 3. Each five levels unlock one more gun, so level 12 unlocks the guns up to number 2. Flags are
// only set here, so a lower experience locks nothing again. The experience must not be negative,
// as pow would then return NaN.
int FightControl::convertExpToLevel(int exp, int heroIndex) {
    // A float's third is a hair too large, which keeps an exact cube from falling short of its level.
    constexpr double kCubeRoot = 1.0F / 3.0F;
    const double cube = static_cast<float>(exp) / kExpPerLevelCubed;
    const int level = static_cast<int>(std::pow(cube, kCubeRoot));

    const int bestGun = std::min(level / kLevelsPerGun, kLaserGun);
    for (int gun = kHandGun; gun <= bestGun; ++gun) isHeroGunUnlock[heroGunSlot(heroIndex, gun)] = true;
    convertHeroGunBoolToInt();
    return level;
}

int FightControl::convertLevelToExp(int level) { return kExpPerLevelCubed * level * level * level; }

void FightControl::initGun() {
    heroLevel[heroType] = convertExpToLevel(heroExp[heroType]);
    refillHP();
    heroGunType = kHandGun;
}

// Rebuilds the masks of both heroes from the flags, so flags that do not yet reflect a loaded mask
// would wipe it out.
void FightControl::convertHeroGunBoolToInt() {
    for (const int heroIndex : {kMan, kVuzoda}) {
        heroGunUnlockValue[heroIndex] = 0;
        for (int gun = 0; gun < kFirearmCount; ++gun) {
            if (isHeroGunUnlock[heroGunSlot(heroIndex, gun)]) heroGunUnlockValue[heroIndex] |= unlockBit(gun);
        }
    }
}

void FightControl::convertHeroGunIntToBool() {
    for (const int heroIndex : {kMan, kVuzoda}) {
        for (int gun = 0; gun < kFirearmCount; ++gun) {
            isHeroGunUnlock[heroGunSlot(heroIndex, gun)] = (heroGunUnlockValue[heroIndex] & unlockBit(gun)) != 0;
        }
    }
}

// Ends each running trial: the gun is locked again for kMan and its bullets go back to the
// starting number. Trials in another state are skipped, so a second call changes nothing.
void FightControl::afterTryGun() {
    for (const int gun : {kAK47, kIceGun, kLaserGun}) {
        if (trialState(gun) != kTrialRunning) continue;
        trialState(gun) = kTrialOver;
        isHeroGunUnlock[heroGunSlot(kMan, gun)] = false;
        convertHeroGunBoolToInt();
        bulletValue[heroGunSlot(kMan, gun)] = kStartingBullets;
    }
}

int& FightControl::gunLevel(int heroIndex, int gun) { return (*kGunLevels[gun])[heroIndex]; }

// Level 1 gives the bare base power, and each level above it adds powerPerLevel.
float FightControl::gunPower(int heroIndex, int gun) {
    const GunRecord& record = heroGunDate[heroIndex][gun];
    return record.basePower + static_cast<float>(gunLevel(heroIndex, gun) - 1) * record.powerPerLevel;
}

// Valid only for the AK47, the ice gun and the laser gun; any other number would index outside the
// table.
int& FightControl::trialState(int gun) { return *kTrialStates[gun - kAK47]; }

// The step grows by 25 after every five levels. Level 7 pays 500, plus 5 times 25, plus 2 times
// 50, which makes 725.
int FightControl::priseCoinsByLevel(int level) {
    int coins = kBaseReward;
    for (int below = 0; below < level; ++below) coins += kRewardStep * (below / kLevelsPerRewardStep + 1);
    return coins;
}

// Level 1 or less costs firstUpgradeCost. From there each level adds a number of steps that grows
// at every tenth level: levels 2 to 9 add one step each and level 10 adds two, so level 10 costs
// ten steps more than the first upgrade.
int FightControl::gunLevelUpMoney(int heroIndex, int gun, int level) {
    const GunRecord& record = heroGunDate[heroIndex][gun];
    float price = record.firstUpgradeCost;
    for (int reached = 2; reached <= level; ++reached) {
        const int steps = reached / kGunLevelsPerCostStep + 1;
        price += static_cast<float>(steps) * record.upgradeCostStep;
    }
    return static_cast<int>(price);
}

// Converts the coin price at 500 coins a gem, then divides by the square of the growth. At level
// 10 a price of 6050 coins is 12.1 gems, and divided by 1.21 that makes 10.
int FightControl::gunLevelUpGem(int heroIndex, int gun, int level) {
    // A gem goes further on a high level than on a low one.
    const double growth = 1 + level / 100.0;
    const auto discount = static_cast<float>(growth * growth);
    const auto gems = static_cast<float>(gunLevelUpMoney(heroIndex, gun, level) / kCoinsPerGem / discount);
    return static_cast<int>(std::lround(gems));
}

}  // namespace ghast
