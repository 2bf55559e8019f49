// The hub's three missions: how they are rolled, and the dialog that leads from one of them into battle.

#include <algorithm>
#include <cmath>
#include <span>

#include "core/FightControl.h"
#include "core/Random.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/TutorialHint.h"
#include "core/Widgets.h"
#include "hub/MissionMenu.h"

namespace ghast {
namespace {

constexpr int kTaskRollSpread = 100'000;
constexpr int kBossRollSpread = 4'632'784;
constexpr int kSceneRollSpread = 200;
constexpr int kSceneTypeCount = 3;

constexpr int kWinsBetweenBosses = 6;
// An index into taskPosition: the tutorial's mission stands at (156.5, 119).
constexpr int kTutorialPlace = 4;
constexpr Vec2 kRobIconOffset{-2, 15};

/// What the dialog says of a mode. The picture leaves a gap for the number and its unit; places are in layout points.
struct Briefing {
    const char* picture;
    // A function and not a number, because the table is constexpr while the goals are read when
    // the dialog opens. Null for a mode that shows no number.
    float (*target)() = nullptr;
    Vec2 targetAt{};
    const char* unit = nullptr;
    Vec2 unitAt{};  ///< Behind a number of one digit.
};

float seconds() { return FightControl::missionTime; }
float metres() { return static_cast<float>(FightControl::targetDistance); }
float kills() { return static_cast<float>(FightControl::targetKill); }
float deliveries() { return static_cast<float>(FightControl::targetRob); }

// Indexed by fightMode, so the rows must keep the order of the mode numbers.
constexpr std::array<Briefing, kFightModeCount> kBriefings{{
    {"e_taskbattle.png", seconds, {115, 145}, "second.png", {130, 147.5F}},
    {"b_taskdistance.png", metres, {228.5F, 143}, "metter.png", {241.5F, 145.5F}},
    {"e_taskkill.png", kills, {233, 141.5F}, "zombie.png", {250, 143.5F}},
    {"e_tasktime.png", seconds, {157, 141}, "second.png", {169, 143.5F}},
    {"e_taskboss.png"},
    {"e_taskrob.png", deliveries, {230.5F, 163.5F}},
}};

constexpr float kTargetCellHeight = 27;
constexpr float kTargetScale = 1.3F;
constexpr float kDigitWidthInPoints = 8;

// The dialog pops open past its size, and swells while it fades away.
constexpr double kOpeningStep = 0.16;
constexpr double kOpensUntil = 1.1;
constexpr double kSwellsTowards = 1.35;
constexpr double kSwellsUntil = 1.3;
constexpr double kSwellEase = 5;
constexpr double kFadeSpan = 0.3;

// Gives 0 for 9, 1 for 10 and 2 for 100. The added half keeps a power of ten from falling just
// short of its whole logarithm, and lets 0 through: log10(0.5) is about -0.3, which the cast cuts
// to 0.
int digitsAfterTheFirst(float number) { return static_cast<int>(std::log(double{number} + 0.5) / std::log(10.0)); }

}  // namespace

// Deals the missions in order, because rollMode looks back at the modes already dealt. Mode and
// place are rolled together until the place is a free one; with three missions for eight places
// there is always one left.
void MissionMenu::setTask() {
    isPositionUsed.fill(false);
    for (int index = 0; index < kTaskCount; ++index) {
        Task& task = tasks[index];
        int place = 0;
        do {
            taskMode[index] = rollMode(index);
            place = randomRoll(kTaskRollSpread, kPlaceCount);
        } while (isPositionUsed[place]);
        isPositionUsed[place] = true;

        if (FightControl::isTutorial && index == 0) {
            taskMode[index] = kKillMode;
            place = kTutorialPlace;
            isPositionUsed[place] = true;
        }

        task.item->setPosition(scpInScene(taskPosition[place]));
        task.icon->setPosition(task.item->position());
        // Only the icon moves, 2 points left and 15 up; the item that takes the tap stays.
        if (taskMode[index] == kRobMode) task.icon->moveBy(scpInScene(kRobIconOffset));
        showFrame(*task.icon, formatText("mode%d.png", taskMode[index]));
    }
}

// At most one of the missions is a boss, and none before the counter reaches 6. Only the entries
// before this task are searched, since the later ones have not been dealt in this round: task 2
// looks at tasks 0 and 1, task 0 at nothing. A boss that may not appear is rolled again.
int MissionMenu::rollMode(int task) const {
    const bool isBossOffered = std::ranges::count(std::span(taskMode).first(task), kBossMode) > 0;
    const bool mayBeBoss = FightControl::countBossAppareTime >= kWinsBetweenBosses && !isBossOffered;
    int mode = 0;
    do {
        mode = randomRoll(kTaskRollSpread, kFightModeCount);
    } while (mode == kBossMode && !mayBeBoss);
    return mode;
}

void MissionMenu::chooseTask(int task) {
    if (FightControl::isTutorial) {
        if (FightControl::tutorailStep != kTutorialChooseMission) return;
        FightControl::tutorailStep = kTutorialGo;
        setTutoria();
    }
    // Set before the dialog opens, which looks up its briefing by fightMode.
    FightControl::fightMode = taskMode[task];
    playButtonSound();
    showMissionDialog();
}

void MissionMenu::initMissionDialog() {
    // At scale 1 the root's coordinates are the hub's own.
    Node& root = *dialog.root;
    root.setContentSize({scpXInScene(480), scpYInScene(360)});
    // The anchor lies at 0.5 * 480 = 240 and 0.2 * 360 = 72, the very point at which the root is
    // placed. The dialog therefore scales about that point, low in the middle.
    root.setAnchor({0.5F, 0.2F});
    root.setPosition(scpInScene(240, 72));
    root.setVisible(false);

    dialog.background = addSprite(root, "missionbackground.png", scpInScene(240, 180));
    dialog.menu = addMenu(root);
    addButton(*dialog.menu, "missionback.png", "missionbackon.png", scpInScene(154, 80.5F), [this] { backCallBack(); });
    addButton(*dialog.menu, "missiongo.png", "missiongoon.png", scpInScene(324, 80.5F), [this] { goCallBack(); });
    dialog.title = addSprite(root, "missiontitle.png", scpInScene(240, 245));

    dialog.picture = root.addChild(Sprite::create());
    dialog.picture->setAnchor({0, 1});
    dialog.picture->setPosition(scpInScene(100, 210));
    dialog.target = addDigitLabel(root, kTargetCellHeight);
    dialog.target->setScale(kTargetScale);
    dialog.unit = root.addChild(Sprite::create());
    dialog.unit->setAnchor(kLowerLeft);
}

void MissionMenu::showMissionDialog() {
    menuEnable = false;
    // The last dialog may still be fading, since Back enables the hub at once. Left running, that
    // update would work on the same scale as the opening one.
    unschedule(&MissionMenu::updateHideDialog);
    schedule(&MissionMenu::updateShowDialog);
    dialog.root->setVisible(true);
    dialog.root->setScale(0);

    showBriefing();
    // Rolled at each opening, so the boss can change when the player goes back and taps the
    // mission again.
    if (FightControl::fightMode == kBossMode) FightControl::bossType = randomRoll(kBossRollSpread, kBossTypeCount);
}

void MissionMenu::showBriefing() {
    const Briefing& briefing = kBriefings[FightControl::fightMode];
    showFrame(*dialog.picture, briefing.picture);
    dialog.target->setVisible(briefing.target != nullptr);
    dialog.unit->setVisible(briefing.unit != nullptr);
    if (!briefing.target) return;

    const float target = briefing.target();
    showNumber(*dialog.target, static_cast<int>(target));
    dialog.target->setPosition(scpInScene(briefing.targetAt));
    if (!briefing.unit) return;

    // The unit moves right by one scaled digit for every digit after the first: for 100 metres by
    // 8 * 2 * 1.3 = 20.8 points, from 241.5 to 262.3.
    const float shift = kDigitWidthInPoints * static_cast<float>(digitsAfterTheFirst(target)) * kTargetScale;
    showFrame(*dialog.unit, briefing.unit);
    dialog.unit->setPosition(scpInScene(briefing.unitAt + Vec2{shift, 0}));
}

// Each part is faded by itself, so a part added to the dialog must be listed here too.
void MissionMenu::setDialogOpacity(int opacity) {
    const std::array<engine::Tint*, 6> parts{dialog.background, dialog.menu,   dialog.title,
                                             dialog.picture,    dialog.target, dialog.unit};
    for (engine::Tint* part : parts) part->setOpacity(opacity);
}

// From 0 the scale climbs by 0.16 a call, and the opacity with it. The seventh call reaches 1.12,
// which is past 1.1, and settles the dialog at scale 1 and full opacity.
void MissionMenu::updateShowDialog(float) {
    const auto scale = static_cast<float>(double{dialog.root->scaleX()} + kOpeningStep);
    dialog.root->setScale(scale);
    if (scale < 1) setDialogOpacity(static_cast<int>(scale * kOpaque));
    if (double{scale} <= kOpensUntil) return;

    dialog.root->setScale(1);
    setDialogOpacity(kOpaque);
    unschedule(&MissionMenu::updateShowDialog);
}

void MissionMenu::backCallBack() {
    if (FightControl::isTutorial) return;
    unschedule(&MissionMenu::updateShowDialog);
    schedule(&MissionMenu::updateHideDialog);
    playButtonSound();
    menuEnable = true;
}

// The opacity falls as the scale rises: full at 1, half at 1.15 and nothing at 1.3. Both are put
// back once the dialog is hidden.
void MissionMenu::updateHideDialog(float) {
    const float scale = easeScale(*dialog.root, kSwellsTowards, kSwellEase);
    if (double{scale} < kSwellsUntil) {
        setDialogOpacity(static_cast<int>((kSwellsUntil - double{scale}) * kOpaque / kFadeSpan));
        return;
    }

    dialog.root->setVisible(false);
    dialog.root->setScale(1);
    setDialogOpacity(kOpaque);
    unschedule(&MissionMenu::updateHideDialog);
}

// By now chooseTask has set the mode, and opening the dialog has rolled any boss; the scene is
// rolled here. Leaving is put off to a scheduled update, so this callback returns first.
void MissionMenu::goCallBack() {
    if (FightControl::isTutorial) {
        if (FightControl::tutorailStep != kTutorialGo) return;
        hint->setVisible(false);
        FightControl::tutorailStep = kTutorialWalkLeft;
    }
    flurryLog(formatText("PlayMode: %d", FightControl::fightMode));
    apsalarLog1("play_mode", "mode_type", FightControl::fightMode);
    playButtonSound();
    FightControl::sceneType = randomRoll(kSceneRollSpread, kSceneTypeCount);
    schedule(&MissionMenu::updateLoadMission);
}

void MissionMenu::updateLoadMission(float) { leaveFor(kBattleScene); }

}  // namespace ghast
