/*
 * Finds where a battle control lies on the screen, provided it can be used at this moment. Each
 * query starts from the director's running scene and gives up if that is not a battle, then checks
 * the battle's state, picks the control's node and converts its middle to screen coordinates.
 * Nothing is remembered between calls, so ask again before each touch.
 */
#include "battle/BattleControls.h"

#include "battle/FightScene1.h"
#include "battle/LayerController.h"
#include "battle/LayerHeroState.h"
#include "core/FightControl.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

// FightScene1::scene() makes the battle the scene's first child, so only that one is tested. The
// check for no children must come before front(), and the cast gives null for other screens.
const FightScene1* runningBattle() {
    const engine::Director& director = engine::Engine::current().director();
    const Scene* scene = director.runningScene();
    if (!scene || director.isChangingScene() || scene->children().empty()) return nullptr;
    return dynamic_cast<const FightScene1*>(scene->children().front().get());
}

const Node& nodeOf(const FightScene1& battle, BattleControl control) {
    const LayerController& buttons = *battle.layerController;
    switch (control) {
        case BattleControl::shift: return buttons.button(LayerController::kShiftButton);
        case BattleControl::left: return buttons.button(LayerController::kLeftButton);
        case BattleControl::right: return buttons.button(LayerController::kRightButton);
        case BattleControl::dodge: return buttons.button(LayerController::kDodgeButton);
        case BattleControl::stick: return buttons.button(LayerController::kStickButton);
        case BattleControl::gun: return buttons.button(LayerController::kGunButton);
        case BattleControl::pause: return buttons.button(LayerController::kPauseButton);
        case BattleControl::bloodBag: return *battle.layerHeroState->bloodBagItem;
        case BattleControl::bomb: return *battle.layerHeroState->bombItem;
        case BattleControl::buyBullets: return *battle.layerHeroState->buyBulletsItem;
        // Leaves the switch for the return below, which serves this control alone.
        case BattleControl::resume: break;
    }
    return *battle.resumeItem;
}

}  // namespace

bool doesBattleAcceptTouches() {
    return runningBattle() && FightControl::layerControllerTouchesAvailable && !FightControl::isMissionOver;
}

std::optional<Vec2> findBattleControl(BattleControl control) {
    const FightScene1* battle = runningBattle();
    if (!battle) return std::nullopt;
    // While the dialog pops in, its buttons move from under a finger.
    const bool isUsable =
        control == BattleControl::resume ? battle->isPauseDialogOpen && battle->isPaused() : doesBattleAcceptTouches();
    // For resume both conditions count: the dialog is already marked open during its pop-in, and
    // the revive offer pauses the battle too.
    if (!isUsable) return std::nullopt;

    const Node& node = nodeOf(*battle, control);
    // The middle is taken in the node's own space: a 60 by 40 button gives {30, 20} before
    // conversion.
    return node.toScreen({node.contentSize().width / 2, node.contentSize().height / 2});
}

}  // namespace ghast
