// A seeded random player tries to break the game. GHAST_RANDOM_MINUTES and GHAST_RANDOM_SEED make the run longer, or
// another one.

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "battle/BattleControls.h"
#include "core/Credits.h"
#include "core/DataManager.h"
#include "core/HostCalls.h"
#include "support/GameFixture.h"

namespace ghast::test {
namespace {

using engine::TouchPhase;
using State = FightControl;

constexpr int kStepsPerMinute = 60 * engine::kStepsPerSecond;
// Fingers 0 to 3 may stay down between acts. Quick taps use the number 4, so they never collide
// with a held finger.
constexpr int kFingers = 4;
constexpr int kMostTapsToLeave = 3000;

// Throws if the variable is set to something that is not a number, rather than quietly playing the
// default.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

void makeMiddling() {
    State::heroExp = {State::convertLevelToExp(12), State::convertLevelToExp(4)};
    State::totalMoney = 60000;
    State::totalGem = 150;
    State::countBossAppareTime = 6;
    State::bulletValue.fill(200);
}

void makeMaxedOut() {
    for (int* number : {&State::totalMoney, &State::totalGem, &State::bloodNumber, &State::bombNumber,
                        &State::achieveKill, &State::achieveMoney, &State::countBossAppareTime, &State::slotTimes}) {
        *number = DataManager::kLargestValue;
    }
    State::heroExp = {DataManager::kLargestValue, State::convertLevelToExp(75)};
    State::bulletValue.fill(DataManager::kLargestValue);
    State::isHiredHero1 = true;
    State::heroType = kVuzoda;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        for (int gun = 0; gun < kGunCount; ++gun) State::gunLevel(hero, gun) = kMaxGunLevel;
    }
}

/// Not the armory's twinkling stars, whose phase outlives a restart within one process.
bool isSteadyPicture(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->frame() && sprite->frame()->name != "star.png";
}

struct Start {
    const char* name;
    void (*makeSave)();  ///< Null for a new installation.
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes, which
// hold pointers.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class RandomPlay : public GameFixture, public testing::WithParamInterface<Start> {
protected:
    /// Answers all that the run left behind: the save, the sounds and the calls to the host.
    std::string play(int minutes) {
        seed = fromEnvironment("GHAST_RANDOM_SEED", 1);
        dice.seed(seed);
        fingers.clear();
        // The game has to stop before its directory is emptied. The sounds and calls are cleared
        // after the save has been prepared, so that the preparation does not show up in the
        // result.
        kill();
        dataDirectory.empty();
        if (GetParam().makeSave) prepareSave(GetParam().makeSave);
        sounds.clear();
        host.calls.clear();
        launch();

        for (stepsPlayed = 0; stepsPlayed < minutes * kStepsPerMinute && !HasFailure();) {
            // Picks how long to stay on this screen: less than two minutes in a battle, less than
            // ten seconds elsewhere. The last stay may run past the minutes asked for.
            const int until = stepsPlayed + roll(State::isFighting ? 2 * kStepsPerMinute : kStepsPerMinute / 6);
            while (stepsPlayed < until && !HasFailure()) act();
            leaveTheScreen();
            wait(4);  // The router takes three steps.
        }
        DataManager::saveData();
        // The hash keeps a failure message readable. It is compared only with another from the
        // same process, which is as far as std::hash can be relied on.
        return dataDirectory.read("settings.xml") + testing::PrintToString(std::hash<std::string>{}(heard()));
    }

    int stepsPlayed = 0;

private:
    int roll(int count) { return static_cast<int>(dice() % count); }
    // Reaches from -20 to 979 across and from -20 to 659 up, so some touches miss the 960 by 640
    // screen.
    Vec2 anywhere() { return {static_cast<float>(roll(1000) - 20), static_cast<float>(roll(680) - 20)}; }

    Vec2 somethingOnShow() {
        const bool wantsButton = roll(3) > 0;
        // Starts with a random place, so the list is never empty and roll never divides by zero.
        std::vector<Vec2> places{anywhere()};
        forEachVisibleNode([&](Node& node) {
            const bool fits = wantsButton ? dynamic_cast<MenuItem*>(&node) != nullptr : isSteadyPicture(node);
            if (fits && Rect{0, 0, 960, 640}.contains(centerOf(node))) places.push_back(centerOf(node));
        });
        return places[roll(static_cast<int>(places.size()))];
    }

    /// In a battle mostly a weapon and seldom the pause button, so that missions are really fought.
    Vec2 target() {
        constexpr std::array kFavourites{BattleControl::gun, BattleControl::gun, BattleControl::right,
                                         BattleControl::stick};
        // Three times in four a favourite, of which half are the gun; otherwise one of the
        // controls numbered below resume.
        const BattleControl control = roll(3) > 0 ? kFavourites[roll(kFavourites.size())]
                                                  : BattleControl(roll(static_cast<int>(BattleControl::resume)));
        const auto place = findBattleControl(control);
        if (!place) return somethingOnShow();
        // Pause is really pressed once in twelve times; otherwise the touch lands at random.
        return control == BattleControl::pause && roll(12) > 0 ? anywhere() : *place;
    }

    // Puts a finger down if it is up. One that is down moves to a new target once in eight times,
    // and otherwise lifts where it last was, now and then as a cancelled touch.
    void moveAFinger() {
        const int finger = roll(kFingers);
        const auto down = fingers.find(finger);
        if (down == fingers.end()) return touch(TouchPhase::began, fingers[finger] = target(), finger);
        if (roll(8) == 0) return touch(TouchPhase::moved, down->second = target(), finger);
        touch(roll(10) == 0 ? TouchPhase::cancelled : TouchPhase::ended, down->second, finger);
        fingers.erase(down);
    }

    void quickTaps(Vec2 place, int count) {
        for (int i = 0; i < count; ++i) {
            for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) touch(phase, place, kFingers);
        }
    }

    void creditFromTheHost() {
        constexpr std::array kCredits{addGiftCoins, addGiftGems, addOfferWallCoins, addOfferWallGems};
        // Ranges from -1 to 8, so it also confirms purchases just outside the packs 0 to 7.
        if (roll(5) == 0) return paySuccess(roll(10) - 1);
        // One amount in twenty is any 32-bit pattern, negative ones included, and must still leave
        // no balance below zero.
        const int amount = roll(20) == 0 ? static_cast<int>(dice()) : roll(50);
        kCredits[roll(kCredits.size())](amount);
        GiftDialogState::isShowGiftDialog = false;
    }

    void act() {
        // Of 2000 chances 1 recreates the context, 9 pause, 6 credit, 14 press back, 270 tap
        // quickly and the remaining 1700 move a finger.
        const int chance = roll(2000);
        if (chance < 1) {
            recreateContext();
            draw();
        } else if (chance < 10) {
            engine().pause();
            if (roll(2) == 0) creditFromTheHost();
            engine().resume();
        } else if (chance < 16) {
            creditFromTheHost();
        } else if (chance < 30) {
            engine().backKey();
        } else if (chance < 300) {
            const Vec2 place = target();
            quickTaps(place, 1 + roll(2));
        } else {
            moveAFinger();
        }
        // A wait of no steps lets several acts fall between the same two steps.
        wait(roll(3) == 0 ? 0 : roll(16));
    }

    void leaveTheScreen() {
        struct Marker : Node {
            std::shared_ptr<int> life = std::make_shared<int>();
        };
        // The scene owns the marker and the marker owns the life, so the weak pointer expires when
        // the scene is destroyed. This recognises leaving without knowing which screen it was.
        const std::weak_ptr screen = engine().director().runningScene()->addChild(std::make_unique<Marker>())->life;
        // Lifts the held fingers first and empties the map, so the next screen does not inherit
        // touches that began on this one.
        for (const auto& [finger, place] : std::exchange(fingers, {})) touch(TouchPhase::cancelled, place, finger);
        // At six steps a tap, 3000 taps allow five minutes of play before the screen counts as a
        // dead end.
        for (int taps = 0; taps < kMostTapsToLeave && !screen.expired() && !HasFailure(); ++taps) {
            quickTaps(roll(2) == 0 ? target() : somethingOnShow(), 1);
            wait(6);
        }
        EXPECT_TRUE(screen.expired() || HasFailure())
            << "No tap left the screen that was showing at step " << stepsPlayed;
    }

    // Steps of random play go through here, so stepsPlayed stays right and the checks below follow
    // every act.
    void wait(int steps) {
        step(steps);
        stepsPlayed += steps;
        engine().buildDrawList();

        const Node* broken = findNodeWhere([](const Node& node) {
            // One infinite or NaN term makes the whole sum non-finite, so a single test covers all
            // five values.
            return !std::isfinite(node.x() + node.y() + node.scaleX() + node.scaleY() + node.rotation());
        });
        if (broken) ADD_FAILURE() << "A " << typeid(*broken).name() << " is nowhere at step " << stepsPlayed;
        const int fewestBullets = *std::min_element(State::bulletValue.begin(), State::bulletValue.end());
        EXPECT_GE(std::min({State::totalMoney, State::totalGem, State::bloodNumber, State::bombNumber, fewestBullets}),
                  0)
            << "A balance is negative at step " << stepsPlayed;
    }

    // Sounds come before calls, so how the two interleaved is not compared.
    std::string heard() const {
        std::string all;
        for (const std::string& sound : sounds) all += sound;
        for (const std::string& call : host.calls) all += call;
        return all;
    }

    std::mt19937 dice;
    std::map<int, Vec2> fingers;
};

TEST_P(RandomPlay, BreaksNothing) {
    play(fromEnvironment("GHAST_RANDOM_MINUTES", 15));
    std::printf("Played %d minutes, in which the hero set out on %d missions.\n", stepsPlayed / kStepsPerMinute,
                static_cast<int>(std::count_if(host.calls.begin(), host.calls.end(), [](const std::string& call) {
                    return call.starts_with("flurryLog(PlayMode");
                })));
}

TEST_P(RandomPlay, EndsTheSameWayFromTheSameSeed) {
    const std::string first = play(4);
    // The second run starts in the process the first one used, so state that a restart fails to
    // reset shows up here as a difference.
    EXPECT_EQ(play(4), first);
}

INSTANTIATE_TEST_SUITE_P(FromASave, RandomPlay,
                         testing::Values(Start{"Fresh", nullptr}, Start{"Middling", makeMiddling},
                                         Start{"MaxedOut", makeMaxedOut}));

}  // namespace
}  // namespace ghast::test
