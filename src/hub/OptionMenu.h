#pragma once

#include <array>
#include <optional>

#include "hub/SlidingPopup.h"

namespace ghast {

/// The hub's options: the sound and music switches, and erasing the progress. It tests touches against rectangles of
/// its own; only the reset dialog's answers are menu items.
class OptionMenu : public SlidingPopup {
public:
    static std::unique_ptr<OptionMenu> create() { return std::make_unique<OptionMenu>(); }

    OptionMenu();

    void showOption();
    void removeAll();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { releaseControls(); }

private:
    enum Control { kSoundSwitch, kMusicSwitch, kResetButton, kBackButton };
    static constexpr int kControlCount = 4;

    static std::optional<Control> checkIsInRect(Vec2 point);
    /// The edges are outside.
    static bool isPointInRect(Vec2 point, Vec2 centre, Size size);

    void addResetDialog();
    bool takesTouches() const { return isShown && !isResetDialogOpen; }
    void releaseControls();
    void showSwitches();
    void toggle(bool& setting);

    void backCallBack();
    void updateOption(float);
    void updateHide(float);

    void resetCallBack();
    void resetNoCallBack();
    void resetYesCallBack();
    void closeResetDialog();
    void updateResetDialog(float);
    void growResetDialog();
    void fadeResetDialog();
    void setResetDialogOpacity(int opacity);

    std::array<Sprite*, kControlCount> controls{};
    Node* resetDialog = nullptr;
    Sprite* resetDialogBack = nullptr;
    Sprite* resetWord = nullptr;
    Menu* resetMenu = nullptr;
    bool isShown = false;
    bool isResetDialogOpen = false;  ///< From the tap on reset until the answer.
};

}  // namespace ghast
