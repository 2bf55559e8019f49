#pragma once

#include <map>

#include "battle/BattleControls.h"
#include "battle/FightScene1.h"
#include "battle/LayerFight.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Dog.h"
#include "battle/actors/Drop.h"
#include "battle/actors/Hero1.h"
#include "battle/actors/Walker1.h"
#include "support/GameFixture.h"

namespace ghast::test {

struct BattleSetup {
    int mode = kKillMode;
    int level = 1;
    int hero = kMan;
    int gun = kHandGun;  ///< Unlocked, and in the hero's hands.
    int boss = kBruteBoss;
    int place = 0;  ///< The scenery, 0 to 2.
    int bullets = 500;
    int coins = 3000;
    int gems = 10;
    /// Keeps the walkers and the dog asleep and far away, until a test puts them somewhere. A boss is not affected.
    bool isQuiet = false;
    /// Steps on until the start banner is gone. Otherwise no timer of the battle has run yet.
    bool skipsBanner = true;
    /// Runs last before the battle is built, when the mission's targets have been rolled.
    std::function<void()> adjust;
};

/// A test that fights a real battle, reached through the router and played by touches.
class BattleFixture : public GameFixture {
public:
    using Control = BattleControl;

    /// Launches the game on a new save and goes into this battle.
    void startBattle(const BattleSetup& setup = {});

    static FightScene1& battle();
    static LayerFight& fight() { return *battle().layerFight; }
    static Hero1& hero() { return *fight().hero; }
    static Walker1& walker(int index = 0) { return *fight().walkers.at(index); }
    static Dog& dog() { return *fight().dog; }
    static Boss& boss() { return *fight().boss; }

    // Each control has a finger of its own, so any of them can be held together. They throw if the battle's controls
    // have never been seen to take touches.
    void hold(Control control);
    void letGo(Control control);
    void tapControl(Control control);
    void holdFor(Control control, float seconds);
    /// Taps pause and waits until the dialog stands.
    void pauseBattle();

    /// Steps until the battle has had at least this many ticks of 0.025 s.
    static void tick(int ticks = 1) { step((3 * ticks + 1) / 2); }

    /// Puts a walker's centre this many layout points to the right of the hero's. In a quiet battle it stays asleep,
    /// and takes damage without moving, until it is woken.
    static Walker1& placeWalker(int index, float pointsRightOfHero);
    static Dog& placeDog(float pointsRightOfHero);
    static void wake(Node& actor) { actor.resumeTimers(); }
    /// Sends the walkers and the dog far away and stops them. Resuming a paused battle wakes them.
    static void quieten();

    /// Lays an item on the ground, this many layout points to the right of the hero.
    static void showDrop(Drop::Type type, float pointsRightOfHero = 0);
    /// Takes the hero's health and steps until his death has played.
    static void killHero();

private:
    void findControls();
    Vec2 placeOf(Control control);

    std::map<Control, Vec2> places;
};

/// The same, for a program that is not a test.
class BattleStage : public BattleFixture {
    void TestBody() override {}
};

}  // namespace ghast::test
