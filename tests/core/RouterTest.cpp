/*
 * Drives scene changes frame by frame and checks which screen runs, which sprites show and which
 * atlases stay loaded. A change passes through an interim scene that frees the old screen's
 * pictures before the next screen loads its own, so an atlas left over from the previous scene
 * counts as a failure just like a missing one. The expected lists are built by the two helpers
 * below and compared as whole, sorted lists.
 */
#include "core/CoreFixture.h"
#include "core/MenuScreen.h"
#include "core/SceneRouter.h"
#include "core/Scenes.h"
#include "core/Text.h"

namespace ghast::test {
namespace {

using Router = CoreFixture;
using Names = std::vector<std::string>;

// Adds the two atlases that every settled scene here is expected to hold. The result is sorted
// because vectors compare element by element, so callers may name their own atlases in whatever
// order they like.
Names withShared(Names names) {
    names.insert(names.end(), {"game_button_zh", "game_common"});
    std::ranges::sort(names);
    return names;
}

/// The tip that was shown on the way in holds on to its own frame until the next change of scene.
Names battleWith(Names names) {
    names.insert(names.end(), {"blood", "fight_dialog", "fight_dialog_zh", "fight_dog_0", "fight_hero_common",
                               "fight_stateheromode_ctrlbutton", "fight_walker_3", "game_tips_zh",
                               "missionmenu_achieve_zh", "walker", "walkerdie", "walkerfire"});
    return withShared(names);
}

TEST_F(Router, LoadingCountsItsDotsThenFadesIntoTheHub) {
    beginLaunch();
    step();
    // The dots run from none to three and then start over, one change per frame. The scene change
    // must not have begun before the last of these six frames.
    for (const std::size_t dots : {0, 1, 2, 3, 0, 1}) {
        EXPECT_FALSE(engine().director().isChangingScene());
        step();
        EXPECT_EQ(showingSprites("loadingdot.png").size(), dots);
    }
    // The picture's point (64, 64) has to land on the far corner of the 960 by 640 scene.
    EXPECT_EQ(showingSprites("loading.jpg").at(0)->toScreen({64, 64}), (Vec2{960, 640}));

    stepSeconds(0.3F);
    EXPECT_FALSE(engine().director().isChangingScene());
    EXPECT_EQ(runningScreen(), kHubScene);
    // Once the hub is running, the loading screen's textures must have been released, not merely
    // hidden.
    EXPECT_FALSE(engine().textures().isAlive("loading.jpg") || engine().textures().isAlive("loadingdot.png"));
    EXPECT_EQ(loadedAtlases(), withShared({"game_tips_zh", "missionmenu_achieve_zh", "missionmenu_common",
                                           "missionmenu_task_set_button_zh", "tutorial_zh"}));
}

TEST_F(Router, EachSceneFindsItsOwnAtlasesAndNoOthers) {
    struct Leg {
        int to;
        Names atlases;
        // The defaults describe a kill mission with kMan. Boss 1 is set there as well, but outside
        // kBossMode it must not load a boss atlas, as the first leg shows.
        int hero = kMan;
        int mode = kKillMode;
        int boss = 1;
        bool isTutorial = false;
    };
    // The order matters, since each leg leaves from the scene where the one before it ended. The
    // battles vary hero, boss and tutorial, and each choice changes the list: boss 2 needs two
    // atlases, boss 1 needs one, and the tutorial adds its own.
    const Leg legs[]{
        {kBattleScene, battleWith({"fight_hero_0"})},
        {kArmoryScene, withShared({"gunmenu_button_zh", "gunmenu_common"})},
        {kBattleScene, battleWith({"fight_hero_1", "fight_boss_20", "fight_boss_21"}), kVuzoda, kBossMode, 2},
        {kBankScene, withShared({"exchange_button_zh", "exchange_common_mm"})},
        {kBattleScene, battleWith({"fight_hero_0", "fight_boss_1", "tutorial_zh"}), kMan, kBossMode, 1, true},
        {kHubScene, withShared({"missionmenu_achieve_zh", "missionmenu_common", "missionmenu_task_set_button_zh"})},
    };
    launchPastTutorial();
    for (const Leg& leg : legs) {
        State::heroType = leg.hero;
        State::fightMode = leg.mode;
        State::bossType = leg.boss;
        State::isTutorial = leg.isTutorial;
        // The choices in State have to be made before the change, because the battle picks its
        // atlases from them while it loads.
        goToScene(leg.to, runningScreen());
        EXPECT_EQ(runningScreen(), leg.to);
        EXPECT_EQ(loadedAtlases(), leg.atlases);
    }
}

TEST_F(Router, TheHubIsFreedAndATipShownBeforeTheBattleLoads) {
    launchPastTutorial();
    // The change takes three frames: the first shows the interim scene, the second has freed the
    // hub and put up a tip, and the third runs the battle.
    routeToScene(kHubScene, kBattleScene);
    step();
    ASSERT_TRUE(findNode<SceneFree>());
    EXPECT_EQ(showingSprites("loadmission.png").at(0)->position(), (Vec2{480, 60}));

    step();
    EXPECT_EQ(loadedAtlases(), (Names{"game_common", "game_tips_zh"}));
    EXPECT_FALSE(engine().textures().isAlive("missionmenu_common.png"));
    int tips = 0;
    // Which of the ten tips appears does not matter, so the loop counts the visible ones and
    // expects exactly one.
    for (int tip = 0; tip < 10; ++tip) tips += isShowing(formatText("tip0%d.png", tip)) ? 1 : 0;
    EXPECT_EQ(tips, 1);

    step();
    EXPECT_EQ(runningScreen(), kBattleScene);
}

TEST_F(Router, AnUnknownSceneIdLeadsToTheHub) {
    launchPastTutorial();
    for (const int unknown : {0, 5}) {
        // Going to the bank first makes the arrival in the hub a real change; without it the
        // second round would begin where it is supposed to end.
        goToScene(kBankScene);
        goToScene(unknown, kBankScene);
        EXPECT_EQ(runningScreen(), kHubScene);
        EXPECT_TRUE(engine().frames().containsAtlas("missionmenu_common.plist"));
    }
}

TEST_F(Router, AMenuScreenStopsItsTimersAndLeavesOnTheNextFrame) {
    struct Screen : MenuScreen {
        // The counter belongs to the test and is held by reference, so it can still be read after
        // the scene change has taken the screen away.
        explicit Screen(int& counter) : MenuScreen(kHubScene), ticks(counter) { schedule(&Screen::tick); }
        void tick(float) { ++ticks; }
        int& ticks;
    };
    launchPastTutorial();
    int ticks = 0;
    Screen* screen = findNode<BlankScreen>()->addChild(std::make_unique<Screen>(ticks));
    step();
    // Leaving is only noted here, and the change begins with a later frame. The timer has to stop
    // at once, so the count stays at the single tick from the step before.
    screen->leaveFor(kBankScene);
    EXPECT_FALSE(engine().director().isChangingScene());
    step(3);
    EXPECT_EQ(runningScreen(), kBankScene);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace ghast::test
