/*
 * Brings a test into a chosen battle and lets it act there. The save is prepared during the
 * launch, the mission's values are set after it, and only then does the router build the battle
 * scene. Helpers place actors relative to the hero and touch controls at the places where they
 * were last seen.
 */
#include "support/BattleFixture.h"

#include <stdexcept>

#include "battle/Ground.h"
#include "battle/actors/HPBar.h"

namespace ghast::test {
namespace {

using State = FightControl;

constexpr float kBannerSeconds = 1.5F;
constexpr float kFarAway = 700;

// The constant exists for the call that initialises it, which registers these statics before the
// first test runs.
const bool kIsRegistered =
    restoreAtRestart(WorldScroll::speedX, DodgeCooldown::cdTime, Drop::isTryBattle, Boss::bossHP, HPBar::maxHP);

// Counts from 1, so that each control has its own finger and none uses finger 0.
int fingerOf(BattleControl control) { return 1 + static_cast<int>(control); }

float rightOfHero(float points) { return BattleFixture::hero().centerX() + scpXInScene(points); }

}  // namespace

void BattleFixture::startBattle(const BattleSetup& setup) {
    launchPastTutorial([&] {
        State::heroType = setup.hero;
        State::isHiredHero1 = setup.hero == kVuzoda;
        State::heroExp[setup.hero] = State::convertLevelToExp(setup.level);
        State::isHeroGunUnlock[heroGunSlot(setup.hero, setup.gun)] = true;
        State::bulletValue.fill(setup.bullets);
        State::totalMoney = setup.coins;
        State::totalGem = setup.gems;
    });
    State::fightMode = setup.mode;
    State::bossType = setup.boss;
    State::sceneType = setup.place;
    State::heroGunType = setup.gun;
    // Comes after the fields above, so a test can override any of them, and before the scene that
    // reads them.
    if (setup.adjust) setup.adjust();
    goToScene(kBattleScene);

    findControls();
    if (setup.isQuiet) quieten();
    if (setup.skipsBanner) stepSeconds(kBannerSeconds);
    // Forgets the launch and the start of the battle, so tests count only what they cause
    // themselves.
    sounds.clear();
    host.calls.clear();
}

FightScene1& BattleFixture::battle() {
    auto* root = findNode<FightScene1>();
    if (!root) throw std::runtime_error("no battle is running");
    return *root;
}

// They are remembered, so that a test can also touch one that is switched off.
void BattleFixture::findControls() {
    // Relies on `resume` being the last control. One that is not found keeps its earlier place,
    // and one never seen has none, so `placeOf` throws for it.
    for (int index = 0; index <= static_cast<int>(Control::resume); ++index) {
        if (const auto place = findBattleControl(Control(index))) places[Control(index)] = *place;
    }
}

Vec2 BattleFixture::placeOf(Control control) {
    findControls();
    return places.at(control);
}

void BattleFixture::hold(Control control) { press(placeOf(control), fingerOf(control)); }

void BattleFixture::letGo(Control control) { release(placeOf(control), fingerOf(control)); }

void BattleFixture::tapControl(Control control) { tap(placeOf(control), fingerOf(control)); }

void BattleFixture::holdFor(Control control, float seconds) {
    hold(control);
    stepSeconds(seconds);
    letGo(control);
}

void BattleFixture::pauseBattle() {
    tapControl(Control::pause);
    ASSERT_TRUE(stepUntil([] { return battle().isPaused(); }, 1)) << "The battle did not pause";
}

Walker1& BattleFixture::placeWalker(int index, float pointsRightOfHero) {
    Walker1& placed = walker(index);
    // `move` takes a distance, hence the target less the present centre: from 500 to 620 it is
    // 120.
    placed.move(rightOfHero(pointsRightOfHero) - placed.centerX(), 0);
    return placed;
}

Dog& BattleFixture::placeDog(float pointsRightOfHero) {
    dog().setDogPosition({rightOfHero(pointsRightOfHero), groundY(kEnemyHeight)});
    return dog();
}

void BattleFixture::quieten() {
    for (int index = 0; index < std::ssize(fight().walkers); ++index) placeWalker(index, kFarAway).pauseTimers();
    placeDog(kFarAway).pauseTimers();
}

void BattleFixture::showDrop(Drop::Type type, float pointsRightOfHero) {
    fight().drop->setDropType(type);
    fight().drop->showDrop(rightOfHero(pointsRightOfHero), groundY(kDropHeight));
}

void BattleFixture::killHero() {
    // Only the health is set; the battle itself has to notice it and play the death, for which it
    // gets two seconds. A failed assertion leaves this function but not the test that called it.
    State::currentHP() = 0;
    ASSERT_TRUE(stepUntil([] { return State::isHeroDie; }, 2)) << "The hero did not die";
    tick();
}

}  // namespace ghast::test
