/*
 * Derives the achievements from the counters, guns and levels in FightControl and lays them out as
 * a clipped column of rows. Building a list runs setAchieve first, then adds a row for each flag,
 * and last writes the progress on those still being counted. The flags are static, so they can be
 * worked out and read without a list. A row picks its picture once, so a list that is already
 * built does not follow later changes.
 */
#include "hub/MyList.h"

#include <algorithm>
#include <span>

#include "core/FightControl.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

/// An achievement that is reached by counting up to a goal. The list shows how far its counter has come.
struct CountedGoal {
    int index;
    // A pointer, so that the constant table reads the count of the moment.
    const int* counter;
    int goal;
};

constexpr std::array<CountedGoal, 13> kCountedGoals{{
    {0, &FightControl::achieveKill, 1},
    {1, &FightControl::achieveKill, 100},
    {2, &FightControl::achieveKill, 1'000},
    {3, &FightControl::achieveKill, 10'000},
    {4, &FightControl::achieveKill, 100'000},
    {5, &FightControl::achieveKillPerRound, 100},
    {8, &FightControl::achieveMoney, 10'000},
    {9, &FightControl::achieveMoney, 1'000'000},
    {10, &FightControl::achieveWinContinuously, 100},
    {11, &FightControl::achieveBattle, 100},
    {19, &FightControl::achieveKillBoss, 1},
    {20, &FightControl::achieveKillBoss, 10},
    {21, &FightControl::achieveKillBoss, 20},
}};

// Positions in isAchieve. The guns at 12 to 17 must stay together right before kOwnsEveryGun, and
// kEverythingElse must stay last, because both are checked as ranges.
constexpr int kNarrowWin = 6;
constexpr int kFirstDefeat = 7;
constexpr int kOwnsAK47 = 12;
constexpr int kOwnsShotGun = 13;
constexpr int kOwnsCannon = 14;
constexpr int kOwnsFlameGun = 15;
constexpr int kOwnsIceGun = 16;
constexpr int kOwnsLaser = 17;
constexpr int kOwnsEveryGun = 18;
constexpr int kWonWithoutBullets = 22;
constexpr int kFirstLevelGoal = 23;
constexpr int kEverythingElse = 38;

constexpr double kNarrowWinHealth = 0.1;
constexpr int kLevelsPerGoal = 5;

// The band of the screen in which the rows show, in design units.
constexpr float kClipBottom = 65;
constexpr float kClipHeight = 440;

constexpr float kRowPitch = 50;
constexpr int kRowsShownWhileSliding = 5;
constexpr float kProgressCellHeight = 28;

bool has(int hero, int gun) { return FightControl::isHeroGunUnlock[heroGunSlot(hero, gun)]; }
bool eitherHas(int gun) { return has(kMan, gun) || has(kVuzoda, gun); }
bool isOnTrial(int gun) { return FightControl::trialState(gun) == kTrialRunning; }

// The end is excluded, so a flag can sum up those before it without reading itself.
bool areAllReached(int first, int end) {
    return std::all_of(&MyList::isAchieve[first], &MyList::isAchieve[end], std::identity{});
}

// The clip is in pixels of the surface: on one twice as high as the design screen, the band starts
// at pixel 130 and is 880 high.
engine::PixelRect clipRectangle() {
    const Size surface = engine::Engine::current().view().frameSize();
    const float pixelsPerUnit = surface.height / ScreenChanger::screenHeight;
    return {0, static_cast<int>(pixelsPerUnit * kClipBottom), static_cast<int>(surface.width),
            static_cast<int>(pixelsPerUnit * kClipHeight)};
}

}  // namespace

void MyList::setAchieve() {
    for (const auto& [index, counter, goal] : kCountedGoals) isAchieve[index] = *counter >= goal;

    isAchieve[kNarrowWin] = double{FightControl::achievePassHP} <= kNarrowWinHealth;
    isAchieve[kFirstDefeat] = FightControl::achieveDeadTime >= 1;
    isAchieve[kWonWithoutBullets] = FightControl::achieveBulletOut;

    isAchieve[kOwnsAK47] = eitherHas(kAK47) && !isOnTrial(kAK47);
    // The shotgun and the cannon share the slot kShotGun, one for each hero, and the ice gun and
    // the flame gun share kIceGun in the same way.
    isAchieve[kOwnsShotGun] = has(kMan, kShotGun);
    isAchieve[kOwnsCannon] = has(kVuzoda, kShotGun);
    isAchieve[kOwnsFlameGun] = has(kVuzoda, kIceGun);
    isAchieve[kOwnsIceGun] = has(kMan, kIceGun) && !isOnTrial(kIceGun);
    isAchieve[kOwnsLaser] = eitherHas(kLaserGun) && !isOnTrial(kLaserGun);
    isAchieve[kOwnsEveryGun] = areAllReached(kOwnsAK47, kOwnsEveryGun);

    const int level = std::ranges::max(FightControl::heroLevel);
    // The highest hero level counts. Index 23 asks for level 5, index 24 for 10 and index 37 for
    // 75.
    for (int index = kFirstLevelGoal; index < kEverythingElse; ++index) {
        isAchieve[index] = level >= (index - kFirstLevelGoal + 1) * kLevelsPerGoal;
    }

    // Comes last, since it sums up the flags set above.
    isAchieve[kEverythingElse] = areAllReached(0, kEverythingElse);
}

MyList::MyList() : ScissorLayer(clipRectangle()), container(addChild(Node::create())) { initMyList(); }

void MyList::initMyList() {
    setAnchor(kLowerLeft);
    setContentSize({854, 350});
    container->setPosition(scpInScene(20, 125));

    // Must come before the rows, which choose their picture by the flags; setProgress in turn
    // needs the labels that the rows bring.
    setAchieve();
    for (int index = 0; index < kAchievementCount; ++index) rows[index] = addRow(index);
    setProgress();
}

MyList::Row MyList::addRow(int index) {
    Node* row = container->addChild(Node::create());
    // Rows run downwards from the container: the last, index 38, lies 1900 units below the first,
    // so raising the container brings it into view.
    row->setPosition(scpInScene(0, -kRowPitch * static_cast<float>(index)));

    addSprite(*row, "achievebackground.png", {}, kLeftMiddle);
    NumberLabel* progress = addDigitLabel(*row, kProgressCellHeight, scpInScene(200, -13.5F));
    progress->setAnchor(kCenter);
    progress->setVisible(false);
    addSprite(*row, formatText("achievetitle%d.png", index), scpInScene(7.5F, 6), kLeftMiddle);
    addSprite(*row, isAchieve[index] ? "achievetrue.png" : "achievefalse.png", scpInScene(350, 0));
    return {row, progress};
}

// With 250 kills the third row reads 250/1000, while the first two, already reached, keep their
// labels hidden.
void MyList::setProgress() {
    for (const auto& [index, counter, goal] : kCountedGoals) {
        if (isAchieve[index]) continue;
        rows[index].progress->setText(formatText("%d/%d", *counter, goal));
        rows[index].progress->setVisible(true);
    }
}

void MyList::setShowVisible(bool showsLowerRows) {
    setVisible(true);
    for (const Row& row : std::span(rows).subspan(kRowsShownWhileSliding)) row.node->setVisible(showsLowerRows);
}

}  // namespace ghast
