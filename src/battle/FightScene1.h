#pragma once

#include <array>
#include <optional>

#include "battle/actors/BattleShared.h"
#include "core/Nodes.h"

namespace ghast {

class AchieveBar;
class LayerController;
class LayerFight;
class LayerHeroState;
class LayerMissionOver;
class LayerModeState;

/// The root of the battle. It holds the scenery and the battle's layers, turns the hero's walking into movement or
/// world scroll, and stops or ends the battle: the pause dialog, the revive offer and the mission's goal.
///
/// It is built from FightControl as that stands, so a retried battle goes on with the mission's progress.
class FightScene1 : public Layer, public WorldScroll {
public:
    static std::unique_ptr<Scene> scene() { return Scene::create(create()); }
    static std::unique_ptr<FightScene1> create() { return std::make_unique<FightScene1>(); }
    FightScene1();

    void onExit() override;

    /// Behind the pause dialog or the revive offer.
    bool isPaused() const { return pausedSpeedX.has_value(); }

    LayerFight* layerFight = nullptr;
    LayerController* layerController = nullptr;
    LayerHeroState* layerHeroState = nullptr;
    MenuItem* resumeItem = nullptr;
    bool isPauseDialogOpen = false;

private:
    /// Two tiles side by side, which leapfrog each other as they scroll.
    struct Strip {
        std::array<Sprite*, 2> tiles{};
        float parallax = 1;
    };

    // FightScene1.cpp: the set-up, the tick and the hero's walking.
    void addLayers();
    void pause();
    void resume();
    void pauseFight();
    void update(float);
    void reveal();
    void moveHero();
    void walkHero();
    void stepHero(float units, float distance);
    void holdHeroAndScroll();

    // FightScene1Scenery.cpp: the backdrop, the shake and the start banner.
    Strip addBackdrop(const char* name, float parallax);
    void addForeground();
    Sprite* addPicture(std::string_view file, Vec2 points, Vec2 anchor = kLowerLeft);
    void addVeil();
    void addStartBanner();
    void returnBackdropHome();
    void moveBackGround();
    static void scroll(const Strip& strip);
    void dealShake();
    void showStart();
    void updateStart(float);
    void endStart();

    // FightScene1Dialogs.cpp: pause, revive, the mission's end and the achievements.
    void initPauseDialog();
    void openPauseDialog();
    void updateShowPause(float);
    void closePauseDialog();
    void resumeCallBack();
    void retryCallBack();
    void mainCallBack();
    void initRevive();
    void showRevive();
    void reviveItemYesCallBack();
    void reviveItemNoCallBack();
    void dealTaskOver();
    void showOver();
    void updateCheckAchieve(float);

    LayerModeState* layerModeState = nullptr;
    LayerMissionOver* layerMissionOver = nullptr;
    AchieveBar* achieveBar = nullptr;

    Strip backBack;
    Strip backFront;
    Strip front;
    Sprite* veil = nullptr;
    Sprite* startBand = nullptr;
    Sprite* startTitle = nullptr;

    Node* pauseDialog = nullptr;
    Sprite* pauseBack = nullptr;
    Menu* pauseMenu = nullptr;
    Node* reviveDialog = nullptr;

    int shakeStep = kStepOff;
    int startBannerStep = 0;
    int visibleTicks = 0;
    /// While the battle is paused, the scroll with which it will go on.
    std::optional<float> pausedSpeedX;
    /// False when another battle follows, which keeps the music.
    bool freeAssetsOnExit;
};

}  // namespace ghast
