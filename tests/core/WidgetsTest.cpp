/*
 * Puts single widgets on the blank screen of a running game, then taps them or lets frames pass
 * and looks at host calls, sounds, scale and position. The screen owns each widget, and the tests
 * keep references to it. Animation runs on frames, so the step counts below are part of the
 * expected values. The last two tests need no widget and check the aspect correction and the text
 * limit.
 */
#include "core/BuyCoins.h"
#include "core/CoreFixture.h"
#include "core/FreeButton.h"
#include "core/Text.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"

namespace ghast::test {
namespace {

using Widgets = CoreFixture;

template <class Widget>
Widget& show(std::unique_ptr<Widget> widget) {
    // Ownership passes to the screen, so the returned reference is good only while the widget
    // stays in the scene.
    return *Harness::findNode<BlankScreen>()->addChild(std::move(widget));
}

TEST_F(Widgets, TheFreeButtonOpensTheOfferWallOnlyWhenEnabledAndOutsideTheTutorial) {
    launchPastTutorial();
    FreeButton& button = show(FreeButton::create(2));
    button.setFreeButtonPosition({360, 560});
    // The counts are running totals, since the host's calls are not cleared between rounds: two
    // taps without effect, then the first that opens the wall.
    for (auto [isEnabled, isTutorial, opened] : {std::tuple{false, false, 0}, {true, true, 0}, {true, false, 1}}) {
        button.setMenuEnable(isEnabled);
        State::isTutorial = isTutorial;
        tap({360, 560});
        EXPECT_EQ(host.count("showOfferWall"), opened);
    }
}

TEST_F(Widgets, TheFreeButtonBreathesEvenWhenDisabled) {
    launchPastTutorial();
    show(FreeButton::create(2)).setMenuEnable(false);
    const MenuItem& item = *findNode<MenuItem>();
    // Width changes by 0.005 and height by 0.0025 per frame in opposite directions. Eleven frames
    // lead from 1 to 1.055 and 0.9725, and each later turn takes 22 frames because it crosses the
    // whole span.
    for (auto [frames, width, height] : {std::tuple{11, 1.055, 0.9725}, {22, 0.945, 1.0275}, {22, 1.055, 0.9725}}) {
        step(frames);
        EXPECT_NEAR(item.scaleX(), width, 1e-4);
        EXPECT_NEAR(item.scaleY(), height, 1e-4);
    }
}

TEST_F(Widgets, TheBuyCoinsBarLeadsToTheOfferWallAndTheBank) {
    launchPastTutorial();
    goToScene(kArmoryScene);
    show(BuyCoins::create(kArmoryScene)).setBuyCoinsPosition(200);
    host.calls.clear();
    // The first tap hits the offer wall's part of the bar and the second the bank's. Just one
    // click sound is expected for the two.
    tap({596, 203});
    tap({317, 201});
    // The bank is not yet running after the tap; the change has to play out before the screen is
    // checked.
    finishSceneChange();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flurryLog(ClickFreeBuyCoinsBar)", "showOfferWall",
                                                    "flurryLog(ClickBuyCoinsBuyCoinsBar)"}));
    EXPECT_EQ(timesPlayed("m_button.mp3"), 1);
    EXPECT_EQ(runningScreen(), kBankScene);
}

TEST_F(Widgets, TheHintSwingsAndComesBack) {
    launch();
    const TutorialHint& hint = show(TutorialHint::create(kHubScene));
    EXPECT_TRUE(isShowing("tutoria0.png"));
    step(24);  // Ten ticks of its nineteen.
    EXPECT_EQ(hint.position(), (Vec2{300, 540}));
    // Ten ticks in 24 frames make 2.4 frames a tick, so 46 frames hold nineteen ticks, one full
    // swing.
    step(22);
    EXPECT_EQ(hint.position(), (Vec2{320, 540}));
}

TEST_F(Widgets, TheHintFollowsTheStepsOfItsOwnScreen) {
    launch();
    State::tutorailStep = kTutorialLeaveArmory;
    TutorialHint& inArmory = show(TutorialHint::create(kArmoryScene));
    State::tutorailStep = kTutorialChooseMission;
    // Choosing a mission is not a step of the armory, so the hint has to stay where the armory's
    // own step put it.
    inArmory.setTutoria();
    EXPECT_EQ(inArmory.position(), (Vec2{720, 200}));
    inArmory.removeFromParent();

    State::tutorailStep = kTutorialBomb;
    const TutorialHint& inBattle = show(TutorialHint::create(kBattleScene));
    State::tutorailStep = kTutorialBloodBag;
    // Nobody calls setTutoria this time: the hint in the battle notices the new step by itself
    // within a tick.
    step(3);
    EXPECT_TRUE(isShowing("tutoria15.png"));
    EXPECT_EQ(inBattle.y(), 440);
}

TEST_F(Widgets, ACorrectedNodeStaysSquareOnAWideSurface) {
    surfaceWidth = 1920;
    surfaceHeight = 1080;
    launch();
    Node node;
    node.setScale(1.4F);
    correctAspect(node);
    // The surface stretches x by 1920 / 960 = 2 and y by 1080 / 640 = 1.6875. The node's own
    // scales have to cancel that difference, so that both sides come out equal in pixels.
    EXPECT_FLOAT_EQ(node.scaleX() * 1920 / 960, node.scaleY() * 1080 / 640);
}

TEST_F(Widgets, ATextTooLongIsCutOff) {
    EXPECT_EQ(std::string_view(formatText("%s", std::string(200, 'x').c_str())), std::string(99, 'x'));
}

}  // namespace
}  // namespace ghast::test
