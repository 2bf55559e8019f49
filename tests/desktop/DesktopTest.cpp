/*
 * Covers the desktop build: the keyboard in battle, the host that stands in for the phone's
 * services, and the list of asset files. The key tests feed events to BattleKeys, which acts on
 * the game when it is updated, once before each frame, so a key press has no effect until frames
 * run. The asset tests compare the list with the folder of built files and with a temporary folder
 * that has known gaps.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "core/HostCalls.h"
#include "desktop/AssetCheck.h"
#include "desktop/BattleKeys.h"
#include "desktop/DesktopHost.h"
#include "support/BattleFixture.h"

namespace ghast::test {
namespace {

using State = FightControl;

// Runs a quiet battle at level 5 with a keyboard attached. down and up let a few frames pass by
// default, so that the game can react before the next key event.
class Keys : public BattleFixture {
protected:
    void SetUp() override { startBattle({.level = 5, .isQuiet = true}); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The update comes before the step, so a key event is acted on in the same frame.
            keys.update(engine());
            step();
        }
    }
    void down(SDL_Scancode key, int framesAfter = 4) {
        keys.keyDown(key);
        frames(framesAfter);
    }
    void up(SDL_Scancode key, int framesAfter = 4) {
        keys.keyUp(key);
        frames(framesAfter);
    }
    /// Down and up again between two frames.
    void strike(SDL_Scancode key) {
        // With no frames in between, the key is already up when BattleKeys is next updated; the
        // stroke must still count.
        down(key, 0);
        up(key, 30);
    }
    // Sums up the walk as 1 for right, -1 for left and 0 for standing still.
    static int walking() { return State::isWalk ? (State::isRight ? 1 : -1) : 0; }

    desktop::BattleKeys keys;
};

TEST_F(Keys, OfTwoWalkingKeysTheLaterWinsAndLettingItGoReturnsToTheOther) {
    // The first key is held for a single frame and then for ten, so the second arrives both right
    // after the first walk began and well into it.
    for (const int framesBetween : {1, 10}) {
        down(SDL_SCANCODE_A, framesBetween);
        down(SDL_SCANCODE_RIGHT);
        EXPECT_EQ(walking(), 1);
        up(SDL_SCANCODE_RIGHT);
        EXPECT_EQ(walking(), -1);
        up(SDL_SCANCODE_A);
        EXPECT_EQ(walking(), 0);
    }
}

TEST_F(Keys, TheShortestStrokeOfEachDoesItsJob) {
    // Wounds the hero, who has 1440 at level 5, so that the blood bag has something to heal.
    State::currentHP() = 100;
    // The jobs share one battle and build on each other: reloading raises the 499 rounds left by
    // the shot to 519, and P can only resume because Escape has paused just before.
    const std::vector<std::pair<SDL_Scancode, std::function<bool()>>> jobs{
        {SDL_SCANCODE_SPACE, [] { return State::bullets(kHandGun) == 499; }},
        {SDL_SCANCODE_R, [] { return State::bullets(kHandGun) == 519; }},
        {SDL_SCANCODE_K, [this] { return timesPlayed("m_stick.mp3") == 1; }},
        {SDL_SCANCODE_LSHIFT, [this] { return timesPlayed("m_hero_dodge.mp3") == 1; }},
        {SDL_SCANCODE_TAB, [] { return State::heroGunType == kShotGun; }},
        {SDL_SCANCODE_1, [] { return State::bloodNumber == 2; }},
        {SDL_SCANCODE_2, [] { return State::bombNumber == 2; }},
        {SDL_SCANCODE_ESCAPE, [] { return battle().isPaused(); }},
        {SDL_SCANCODE_P, [] { return !battle().isPaused(); }},
    };
    for (const auto& [key, isDone] : jobs) {
        strike(key);
        // Together with the 30 frames inside strike this leaves 70 for an action to finish before
        // the next key is struck.
        frames(40);
        EXPECT_TRUE(isDone()) << SDL_GetScancodeName(key);
    }
}

TEST_F(Keys, TouchNothingWhileTheButtonsAreOffAndTakeHoldAgainAfterwards) {
    // The key stays down for 30 frames, long enough for a repeated press to show up as a resumed
    // game.
    down(SDL_SCANCODE_P, 30);
    down(SDL_SCANCODE_D);
    down(SDL_SCANCODE_2);
    EXPECT_TRUE(battle().isPaused()) << "the pause key, still held, does not resume";
    EXPECT_EQ(walking(), 0);

    strike(SDL_SCANCODE_ESCAPE);
    // D has been held since the pause and takes hold as soon as the buttons are back. The bomb
    // key, held just as long, must not throw a bomb late, so all three are left.
    EXPECT_EQ(walking(), 1);
    EXPECT_EQ(State::bombNumber, 3);

    goToScene(kHubScene, kBattleScene);
    host.calls.clear();
    strike(SDL_SCANCODE_A);  // Where the hub has its "more" button.
    EXPECT_TRUE(host.calls.empty());
}

class DesktopHost : public GameFixture {};

TEST_F(DesktopHost, SellsOnlyFromTheTestStoreClosesTheGiftDialogAndQuits) {
    launchPastTutorial();
    // Without the test store the same purchase changes nothing; with it, the 10 gems grow by 40.
    desktop::DesktopHost(false).call("checkoutAction", 1);
    EXPECT_EQ(State::totalGem, 10);
    desktop::DesktopHost store(true);
    store.call("checkoutAction", 1);
    EXPECT_EQ(State::totalGem, 50);

    GiftDialogState::isShowGiftDialog = true;
    store.call("showGift");
    EXPECT_FALSE(GiftDialogState::isShowGiftDialog);

    store.call("quit");
    // After quitting, the engine reports through the return value of drawFrame that no further
    // frame is wanted.
    EXPECT_FALSE(engine().drawFrame(0));
}

// The builder makes what the game asks for, and the game's tests fail on any file that is not there; so a list that
// names just what the builder made also names every file that the game can ask for.
TEST(AssetCheck, NamesEachFileThatTheBuilderMakesOnce) {
    std::set<std::string> built;
    for (const auto& file : std::filesystem::directory_iterator(GHAST_ASSET_DIR)) built.insert(file.path().filename());
    const std::vector<std::string> listed = desktop::everyAssetFile();
    const std::set<std::string> distinct(listed.begin(), listed.end());
    std::vector<std::string> unlisted;
    std::vector<std::string> unbuilt;
    // Both directions are needed: the first finds built files that the list lacks, the second
    // listed files that nobody built. The algorithm requires sorted input, which the sets provide.
    std::ranges::set_difference(built, distinct, std::back_inserter(unlisted));
    std::ranges::set_difference(distinct, built, std::back_inserter(unbuilt));

    EXPECT_EQ(unlisted, std::vector<std::string>{});
    EXPECT_EQ(unbuilt, std::vector<std::string>{});
    // A name listed twice would vanish in the set, so the two sizes differ if there is one.
    EXPECT_EQ(distinct.size(), listed.size());
    EXPECT_EQ(desktop::missingAssets(GHAST_ASSET_DIR), std::vector<std::string>{});
}

TEST(AssetCheck, FindsWhatIsMissingInTheOrderOfTheList) {
    const TempDirectory assets;
    const std::vector<std::string> listed = desktop::everyAssetFile();
    const std::set<std::string> gone{"fight_boss_21.png", "fight_walker_3.plist", "m_slot_add_coins2.mp3"};
    for (const std::string& name : listed) {
        // Empty files will do, because the check looks for presence and not for content.
        if (!gone.contains(name)) assets.write(name, "");
    }
    // A folder in the place of a picture is no picture.
    std::filesystem::remove(assets.pathOf("loading.jpg"));
    std::filesystem::create_directory(assets.pathOf("loading.jpg"));

    // The atlases of the scenes come first, then the single pictures, then the sounds.
    const std::vector<std::string> expected{"fight_walker_3.plist", "fight_boss_21.png", "loading.jpg",
                                            "m_slot_add_coins2.mp3"};
    // The walker comes before the boss here, though not in the alphabet, so a sorted result would
    // fail.
    EXPECT_EQ(desktop::missingAssets(assets.path()), expected);
}

}  // namespace
}  // namespace ghast::test
