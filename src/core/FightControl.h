#pragma once

#include <array>
#include <string_view>

#include "core/Constants.h"

namespace ghast {

class Hero1;

/// A gun's tuning. Levels and prices are floats, because the rules that use them are single precision.
struct GunRecord {
    float unlockLevel;
    float basePower;
    float firstUpgradeCost;
    float powerPerLevel;
    float upgradeCostStep;
    float maxGunLevel;
};

/// The damage of a walker's blow, and what each hero level adds to it.
struct WalkerAttack {
    float damageBase;
    float damageStep;
};

template <typename T>
using PerHero = std::array<T, kHeroCount>;

/// Indexed by heroGunSlot().
template <typename T>
using PerHeroGun = std::array<T, kHeroGunSlotCount>;

inline constexpr std::array<GunRecord, kGunCount> kGunRecords{{
    {0, 11, 1800, 3, 300, kMaxGunLevel},
    {5, 45, 3500, 7, 500, kMaxGunLevel},
    {10, 45, 6000, 6, 1000, kMaxGunLevel},
    {15, 100, 12000, 12, 1250, kMaxGunLevel},
    {20, 150, 18000, 30, 2750, kMaxGunLevel},
    {0, 8, 1200, 2, 200, kMaxGunLevel},
}};

/// The one state of the game, and its rules. Every screen reads and writes the fields in place, under the engine's
/// lock. Those that DataManager saves get their real values from init(). Dates are local days written as yyyymmdd,
/// and are compared and subtracted as plain integers.
class FightControl {
public:
    FightControl() = delete;

    // Launch and mission set-up (FightControlSetup.cpp).

    /// Loads the saved state and makes it playable. Runs once, at launch.
    static void init();
    /// Clears what the last battle left, heals the hero and rolls the next mission's targets.
    static void initTask();
    /// Takes back the experience, bullets, blood bags and kills to what initTask() saw.
    static void rollback();

    // Levels and guns (FightControlRules.cpp).

    /// The level that this experience earns. Also unlocks the current hero's guns up to that level.
    static int convertExpToLevel(int exp);
    /// The same, unlocking the guns of the given hero.
    static int convertExpToLevel(int exp, int heroIndex);
    static int convertLevelToExp(int level);
    /// Brings the current hero's level up to date, heals him and hands him the handgun.
    static void initGun();
    /// Packs isHeroGunUnlock into heroGunUnlockValue, and back.
    static void convertHeroGunBoolToInt();
    static void convertHeroGunIntToBool();
    /// Takes back every gun that is out on trial.
    static void afterTryGun();

    static int& gunLevel(int heroIndex, int gun);
    /// The damage of one hit at the gun's present level, before any power-up.
    static float gunPower(int heroIndex, int gun);
    /// The trial state of kAK47, kIceGun or kLaserGun.
    static int& trialState(int gun);

    static int currentLevel() { return heroLevel[heroType]; }
    static float& currentHP() { return heroHP[heroType]; }
    static float currentMaxHP() { return static_cast<float>(heroMaxHP(currentLevel())); }
    static void refillHP() { currentHP() = currentMaxHP(); }
    /// The current hero's bullets for a firearm.
    static int& bullets(int gun) { return bulletValue[heroGunSlot(heroType, gun)]; }
    /// "Man" or "Vuzoda", as the analytics texts call the current hero.
    static const char* heroName() { return heroType == kMan ? "Man" : "Vuzoda"; }

    // Rewards and prices (FightControlRules.cpp).

    static int priseCoinsByLevel(int level);
    /// The price of the upgrade from a gun level of 1 or more to the next.
    static int gunLevelUpMoney(int heroIndex, int gun, int level);
    static int gunLevelUpGem(int heroIndex, int gun, int level);
    static void addOfferWallVirtualCash(int coins) { totalMoney += coins; }
    static void addIAPVirtualCash(int coins) { totalMoney += coins; }

    // The calendar (FightControlDates.cpp).

    static int getCurrentDate();
    static int convertCharToInt(std::string_view digits);
    static bool isToFreeSpin();
    /// Whether the bank's promotion runs on the day of the launch.
    static bool isPromotion();
    static bool isPromotionOn(int date);
    /// What the promotion adds to a pack, in tenths: 3, 5 or 7.
    static int promotionTenths();
    /// Asks the host for a new promotion; false if it has none. The caller saves.
    static bool dealPromotion();

    // Currencies and supplies.
    static constexpr int kNotLoaded = -1;
    static inline int totalMoney = kNotLoaded;
    static inline int totalGem = kNotLoaded;
    static inline bool isFirstPurchase = true;
    static inline int bloodNumber = 0;
    static inline int bombNumber = 0;
    static inline PerHeroGun<int> bulletValue{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    static constexpr std::array<int, kFirearmCount> bulletCost{100, 100, 150, 250, 350};
    static constexpr std::array<int, kFirearmCount> bulletPerBuy{20, 8, 25, 10, 10};

    // Heroes and guns.
    static inline int heroType = kMan;
    static inline PerHero<int> heroExp{};
    static inline PerHero<int> heroLevel{};
    static inline PerHero<float> heroHP{100, 100};
    static inline int heroGunType = kHandGun;
    static inline Hero1* hero = nullptr;  ///< The hero of the running battle, owned by the combat layer.
    static inline PerHero<int> heroHandGunLevel{};
    static inline PerHero<int> heroShotGunLevel{};
    static inline PerHero<int> heroAK47Level{};
    static inline PerHero<int> heroIceGunLevel{};
    static inline PerHero<int> heroLaserLevel{};
    static inline PerHero<int> heroStickLevel{};
    static inline bool isHiredHero1 = false;
    static inline PerHeroGun<bool> isHeroGunUnlock{true, false, false, false, false, true, false, false, false, false};
    static constexpr int kHandGunOnly = 0b10000;
    static inline PerHero<int> heroGunUnlockValue{kHandGunOnly, kHandGunOnly};
    static inline int triedAk47 = kNeverTried;
    static inline int triedIce = kNeverTried;
    static inline int triedLaser = kNeverTried;
    static constexpr PerHero<std::array<GunRecord, kGunCount>> heroGunDate{kGunRecords, kGunRecords};
    static constexpr std::array<WalkerAttack, 5> walkerData{{{42, 7}, {30, 5}, {36, 6}, {30, 5}, {36, 6}}};

    // The mission and its progress.
    static inline int fightMode = kBattleMode;
    static inline int sceneType = 0;  ///< Which of the three places the battle is fought in.
    static inline int bossType = 0;
    static inline float missionTime = 120;           ///< Seconds left.
    static constexpr float kScrollingDistance = 40;  ///< Until missionDistance gets here, the screen stands still.
    static inline float missionDistance = 0;
    static inline int missionKillWalker = 0;
    static inline int missionRob = 0;
    static inline bool missionBossDie = false;
    static inline int targetKill = 0;
    static inline int targetDistance = 0;
    static inline int targetRob = 0;
    static inline int countBossAppareTime = 0;  ///< Missions won since the last boss.
    static inline bool isPlayedRob = false;

    // What initTask() saw.
    static inline PerHero<int> heroExpTmp{};
    static inline PerHeroGun<int> bulletValueTmp{};
    static inline int bloodNumberTmp = 0;
    static inline int totalAchieveMoneyTmp = 0;
    static inline int missionKillWalkerTmp = 0;

    // What the controls ask of the battle.
    static inline bool isWalk = false;
    static inline bool isRight = true;
    static inline bool isShift = false;
    static inline bool isDodge = false;
    static inline bool isStick = false;
    static inline bool isGun = false;
    static inline bool isPause = false;
    static inline bool layerControllerTouchesAvailable = true;

    // What the battle's layers and actors tell each other.
    static inline bool isFighting = false;
    static inline bool heroCanBeAttacked = false;
    static inline bool isHeroHurt = false;
    static inline bool isHeroDie = false;  ///< The death has played to its end.
    static inline bool isMissionOver = false;
    static inline bool isOnStick = false;
    static inline bool isKillBoss = false;
    static constexpr float kOutOfReach = 5000;  ///< A heroCenterX that no enemy can strike.
    static inline float heroCenterX = 427;
    static inline bool isShake = false;
    static inline bool isToShowLevelUp = false;
    static inline bool isHeroRobbed = false;  ///< The hero carries the medicine bag.
    static inline bool isDropGodMode = false;
    static inline int dropGodModeTime = 0;  ///< In ticks.
    static inline bool isDropPowerUp = false;
    static inline int dropPowerUpTime = 0;  ///< In ticks.
    static inline bool isDropBomb = false;
    static inline bool isShowDrop = false;
    static inline float showDropPosition = 0;
    static inline float fightLayerScaleY = 0;
    static inline float bossHP = 0;

    // Achievement counters.
    static inline int achieveKill = 0;
    static inline int achieveKillPerRound = 0;
    static inline float achievePassHP = 0;  ///< The lowest share of health with which a mission was won.
    static inline int achieveDeadTime = 0;
    static inline int achieveMoney = 0;
    static inline int achieveWinContinuously = 0;
    static inline int achieveBattle = 0;
    static inline int achieveKillBoss = 0;
    static inline bool achieveBulletOut = false;

    // Dates, free spins and the promotion.
    static inline int currentDate = 0;  ///< The day of the launch.
    static inline int installDate = 0;
    static inline int lastOpenDate = 0;
    static inline int lastFreeDate = 0;   ///< The day on which the free spins were last used up.
    static inline int maxDate = 0;        ///< The day on which they were last granted.
    static inline int totalFreeTime = 0;  ///< Days from the installation to the first free spin.
    static inline bool isFreeSpinedToday = false;
    static inline int slotTimes = 0;
    static inline int promotionStartDate = 0;
    static inline int promotionDays = 0;
    static inline int promotionRatio = 0;  ///< A digit: 5 means half as much again.
    static inline int startGameCount = 0;
    static inline bool isFirstOpen = false;

    // Settings and screen.
    static inline bool isMusicOn = false;
    static inline bool isSoundOn = false;
    static inline bool isRated = false;
    static inline bool isChinese = false;  ///< Set at every launch; chooses the layout of two dialogs.
    static inline bool isiPhone5 = false;
    static inline int screenWidth = 0;
    static inline int screemHeight = 0;

    // The tutorial.
    static inline bool isTutorial = false;
    static inline int tutorailStep = kNoTutorial;
};

}  // namespace ghast
