#pragma once

#include <array>
#include <optional>

#include "battle/actors/BattleShared.h"
#include "core/Nodes.h"

namespace ghast {

class TutorialHint;

/// The battle's on-screen buttons, which several fingers can hold at once. They only write FightControl's input
/// flags. In the tutorial only the button that the hint points at works.
class LayerController : public Layer, public DodgeCooldown {
public:
    /// In the order in which a touch is tested against them.
    enum Button { kShiftButton, kLeftButton, kRightButton, kDodgeButton, kStickButton, kGunButton, kPauseButton };
    static constexpr int kButtonCount = kPauseButton + 1;

    static std::unique_ptr<LayerController> layer() { return std::make_unique<LayerController>(); }
    LayerController();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    static void pause();
    static void resume();
    /// Fades the buttons. They take touches only once they are nearly opaque.
    void setOpacity(int opacity);

    const Node& button(Button which) const { return *buttons[which]; }

private:
    void addButtons();
    void addCooldownOverlay();
    void addTutorialHint();
    bool spriteContainsTouchLocation(Button which, Vec2 location) const;
    bool passesTutorial(Button which);
    void press(Button which);
    void release(Button which);
    void showPressed(Button which, bool isPressed);
    void update(float elapsed);
    void coverDodgeButton(float height);

    std::array<Sprite*, kButtonCount> buttons{};
    /// The id of the touch that holds each button.
    std::array<std::optional<int>, kButtonCount> buttonTouches{};
    Sprite* cooldownOverlay = nullptr;
    TutorialHint* hintSprite = nullptr;
};

}  // namespace ghast
