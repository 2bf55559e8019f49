/*
 * Sets up the battle and runs its main tick. Each tick moves the hero or sets the scroll speed
 * speedX, then handles pause, death and the goal, and moves the scenery last, so that it uses the
 * speed those steps have left. Walking, direction and mission progress are shared with the other
 * layers through FightControl. Pausing parks speedX, and resuming puts it back.
 */
#include "battle/FightScene1.h"

#include <utility>

#include "battle/Ground.h"
#include "battle/LayerController.h"
#include "battle/LayerFight.h"
#include "battle/LayerHeroState.h"
#include "battle/LayerMissionOver.h"
#include "battle/LayerModeState.h"
#include "battle/actors/BattlePhase.h"
#include "battle/actors/Hero1.h"
#include "core/MusicManager.h"
#include "engine/Engine.h"
#include "hub/AchieveBar.h"
#include "hub/MyList.h"

namespace ghast {
namespace {

/// By then every actor has had a tick in which to take its place.
constexpr int kTicksBeforeShowing = 2;

constexpr float kLeftmostHeroX = scpXInScene(25);
constexpr float kRightmostHeroX = scpXInScene(410);
constexpr float kRightmostScrollingCenter = scpXInScene(268);

// Per tick, in design units and in the mission's distance.
constexpr float kWalkUnits = 6;
// A tenth of the units, as for the roll below, so the mission's distance grows at one rate however
// he moves. Change each pair together.
constexpr float kWalkDistance = 0.6F;
constexpr float kRollUnits = 21;
constexpr float kRollDistance = 2.1F;
constexpr float kWalkScroll = 4;

// Both ends count: the hero moves in five steps of a dodge, 3 to 7.
constexpr int kFirstRollingStep = 3;
constexpr int kLastRollingStep = 7;

float walkDirection() { return FightControl::isRight ? 1 : -1; }

// Looks only at the side he faces, so a hero at one edge can still turn and walk back. It is asked
// before a step, which may therefore carry him past the limit by less than its own length.
bool hasRoomToWalk(const Hero1& hero) {
    const float x = hero.getHeroPosition().x;
    return FightControl::isRight ? x < kRightmostHeroX : x > kLeftmostHeroX;
}

bool isRootedToTheSpot(const Hero1& hero) {
    return hero.isStickAction || (hero.gunType == kShotGun && hero.shootStep >= 0);
}

}  // namespace

FightScene1::FightScene1() : freeAssetsOnExit(!FightControl::isTutorial) {
    FightControl::isFighting = true;
    speedX = 0;
    setPosition(ScreenChanger::scp(0, 0));
    setVisible(false);

    // Must come before the dialogs and the banner, which are added later and so lie over the
    // layers, and before the first tick, which uses the layers' pointers.
    addLayers();
    schedule(&FightScene1::update, kBattleTick);
    initPauseDialog();
    addStartBanner();

    schedule(&FightScene1::updateCheckAchieve, kBattleTick);
    achieveBar = addChild(AchieveBar::create());
    ScreenChanger::spriteChanger(*achieveBar);
    MyList::setAchieve();
    // Achievements reached before this battle are marked as known, or updateCheckAchieve would
    // show a banner for each of them.
    MyList::isAchieveTmp = MyList::isAchieve;

    initRevive();
    // After a retry the old track is still playing, and goes on instead of starting again.
    if (!MusicManager::isBackGroundMusicPlaying()) {
        MusicManager::playBackMusic(FightControl::fightMode == kBossMode ? MusicManager::kBossTrack
                                                                         : MusicManager::kBattleTrack);
    }
}

// From back to front.
void FightScene1::addLayers() {
    backBack = addBackdrop("backback", 0.5F);
    backFront = addBackdrop("backfront", 1);
    layerFight = addChild(LayerFight::createLayerFitht());
    addForeground();
    layerController = addChild(LayerController::layer());
    layerHeroState = addChild(LayerHeroState::createLayerHeroState());
    layerHeroState->pauseBattle = [this] { pause(); };
    layerModeState = addChild(LayerModeState::create());
    addVeil();
    layerMissionOver = addChild(LayerMissionOver::create());
}

void FightScene1::onExit() {
    // What is still in use, such as the next battle's scenery, lives on outside the cache.
    engine::Engine::current().textures().removeAll();
    Layer::onExit();
    if (freeAssetsOnExit) MusicManager::stopBackMusic();
}

// The drop, the stains and the cases keep their timers, and would slide on with the scroll.
void FightScene1::pause() {
    // The parked value also makes isPaused() true. A second pause before resume parks 0, as speedX
    // is already 0 by then.
    pausedSpeedX = std::exchange(speedX, 0);
    pauseTimers();
    layerFight->pause();
    pauseFight();
}

void FightScene1::resume() {
    // Resume can be tapped while the dialog is still popping in, before anything was parked;
    // speedX then stays as it is.
    if (pausedSpeedX) speedX = *std::exchange(pausedSpeedX, std::nullopt);
    resumeTimers();
    layerFight->resume();
    layerHeroState->resume();
    layerModeState->resume();
    LayerController::resume();
}

// showOver uses this part alone: the buttons and state displays stop, while the fight behind the
// result goes on.
void FightScene1::pauseFight() {
    layerHeroState->pause();
    layerModeState->pause();
    LayerController::pause();
}

void FightScene1::update(float) {
    reveal();
    if (startBannerStep == 0) showStart();
    dealShake();
    moveHero();
    if (FightControl::isPause && !isPauseDialogOpen) openPauseDialog();
    if (FightControl::isHeroDie) showRevive();
    dealTaskOver();
    // Has to come after moveHero, which may just have set a scroll, and before moveBackGround,
    // which would use it.
    if (isRootedToTheSpot(*layerFight->hero)) speedX = 0;
    moveBackGround();
}

void FightScene1::reveal() {
    // The count goes to 1 on the first tick and to 2 on the second, which shows the scene. After
    // that the first test fails and the count stands still.
    if (visibleTicks < kTicksBeforeShowing && ++visibleTicks == kTicksBeforeShowing) setVisible(true);
}

// In the first two cases the hero himself moves across the screen; otherwise he holds his place
// and the world scrolls past him.
void FightScene1::moveHero() {
    if (isAtEndOfRobStreet()) {
        walkHero();
    } else if (isFixedScreenPhase()) {
        returnBackdropHome();
        walkHero();
    } else {
        holdHeroAndScroll();
    }
}

void FightScene1::walkHero() {
    const Hero1& hero = *layerFight->hero;
    const bool isFiringHeavyGun = hero.isShooting && hero.gunType == kShotGun;
    if (hero.isDodgeRequested) {
        const bool isRolling = hero.dodgeStep >= kFirstRollingStep && hero.dodgeStep <= kLastRollingStep;
        // Vuzoda does not roll forward while firing the heavy gun; the other hero does.
        if (isRolling && !(isFiringHeavyGun && hero.heroIndex == kVuzoda)) stepHero(kRollUnits, kRollDistance);
    } else if (!hero.isStickAction && !isFiringHeavyGun) {
        if (FightControl::isWalk && hasRoomToWalk(hero)) {
            stepHero(kWalkUnits, kWalkDistance);
        } else {
            speedX = 0;
        }
    }
}

void FightScene1::stepHero(float units, float distance) {
    Hero1& hero = *layerFight->hero;
    // The roll has not checked for room, so this stops it at the edge.
    if (!hasRoomToWalk(hero)) return;
    hero.setHeroPosition(hero.getHeroPosition() + Vec2{walkDirection() * units, 0});
    // Going left takes distance away: a roll to the left moves him by -21 units and the mission by
    // -2.1.
    FightControl::missionDistance += walkDirection() * distance;
}

void FightScene1::holdHeroAndScroll() {
    Hero1& hero = *layerFight->hero;
    // A hero who has come too far right, for instance after walking by himself, is put back at his
    // home place before the scroll takes over.
    if (hero.centerX() > kRightmostScrollingCenter) hero.setHeroPosition(heroHome(hero.heroIndex));

    // A dodge sets the scroll itself.
    if (!hero.isDodgeRequested) speedX = FightControl::isWalk ? walkDirection() * kWalkScroll : 0;
}

}  // namespace ghast
