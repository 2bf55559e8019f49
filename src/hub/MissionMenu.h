#pragma once

#include <array>

#include "core/HostCalls.h"
#include "core/MenuScreen.h"

namespace ghast {

class FreeButton;
class OptionMenu;
class Slot;
class TutorialHint;

/// The home screen: a map with three missions, the ways to the other screens, and the popups that open over it.
class MissionMenu : public MenuScreen, public GiftDialogState {
public:
    static constexpr int kTaskCount = 3;
    static constexpr int kPlaceCount = 8;

    /// Where a mission may stand on the map, in layout points.
    static constexpr std::array<Vec2, kPlaceCount> taskPosition{{{178.5F, 183.5F},
                                                                 {270, 187.5F},
                                                                 {305.5F, 147.5F},
                                                                 {362.5F, 134.5F},
                                                                 {156.5F, 119},
                                                                 {228.5F, 171.5F},
                                                                 {300.5F, 78.5F},
                                                                 {369.5F, 79}}};
    static inline std::array<bool, kPlaceCount> isPositionUsed{};

    /// Whether the hub's own buttons work. A popup clears it while it is open; it takes hold on the next frame.
    static inline bool menuEnable = true;

    static std::unique_ptr<Scene> scene() { return Scene::create(std::make_unique<MissionMenu>()); }

    MissionMenu();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { stopGiftTimer(); }
    void onTouchCancelled(const Touch& /*touch*/) override { stopGiftTimer(); }
    void onBackKey() override { quit(); }

private:
    struct Task {
        MenuItem* item = nullptr;
        Sprite* icon = nullptr;
    };

    struct Dialog {
        Node* root = nullptr;
        Sprite* background = nullptr;
        Menu* menu = nullptr;
        Sprite* title = nullptr;
        Sprite* picture = nullptr;
        NumberLabel* target = nullptr;
        Sprite* unit = nullptr;
    };

    // The screen (MissionMenu.cpp).
    void addMainMenu();
    void addTaskMenu();
    void addFreeCoins();
    void screanChange();
    void setTutoria();
    void removeAll() override;

    void updateTask(float);
    void pulseSlotIcon();
    void updateGiftTouch(float elapsed);
    void stopGiftTimer();

    void menuHerosCallback();
    void menuExChangeCallback();
    static void menuMoreCallback();
    void achieveCallBack();
    void setCallBack();
    void taskCallBack3();

    // The missions and their dialog (MissionMenuTasks.cpp).
    void setTask();
    int rollMode(int task) const;
    void chooseTask(int task);
    void taskCallBack0() { chooseTask(0); }
    void taskCallBack1() { chooseTask(1); }
    void taskCallBack2() { chooseTask(2); }

    void initMissionDialog();
    void showMissionDialog();
    void showBriefing();
    void setDialogOpacity(int opacity);
    void backCallBack();
    void goCallBack();
    void updateShowDialog(float);
    void updateHideDialog(float);
    void updateLoadMission(float);

    Menu* mainMenu = nullptr;
    MenuItem* bankButton = nullptr;
    Menu* taskMenu = nullptr;
    std::array<Task, kTaskCount> tasks;
    std::array<int, kTaskCount> taskMode{};
    Sprite* slotIcon = nullptr;
    Sprite* freeSpinBadge = nullptr;
    FreeButton* freeButton = nullptr;
    Dialog dialog;
    OptionMenu* options = nullptr;
    Slot* slot = nullptr;
    TutorialHint* hint = nullptr;  ///< Only while the tutorial runs.
    float giftPressTime = 0;       ///< Seconds for which the bank button has been held.
};

}  // namespace ghast
