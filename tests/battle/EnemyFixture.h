#pragma once

#include "battle/actors/BattleShared.h"
#include "battle/actors/Drop.h"
#include "core/TextureManager.h"
#include "support/GameFixture.h"

namespace ghast::test {

/// An empty scene with the enemies' pictures loaded, and a hero who is only a place and some hit points.
class EnemyFixture : public GameFixture {
protected:
    using State = FightControl;

    static constexpr float kHeroX = 480;
    static constexpr float kHeroHP = 100000;
    static constexpr float kGroundY = 162;

    EnemyFixture() { startOver(); }
    ~EnemyFixture() override { WorldScroll::speedX = 0; }

    void startOver(int level = 1) {
        kill();
        scene = &startEmptyScene();
        for (const char* atlas : {"walker.plist", "fight_walker_3.plist", "walkerdie.plist", "walkerfire.plist",
                                  "blood.plist", "fight_dog_0.plist"}) {
            TextureManager::pCache().addAtlas(atlas);
        }
        WorldScroll::speedX = 0;
        Drop::isTryBattle = false;
        State::fightLayerScaleY = 1;
        State::heroCenterX = kHeroX;
        State::heroCanBeAttacked = true;
        State::heroLevel[kMan] = State::heroLevel[kVuzoda] = level;
        State::heroHP = {kHeroHP, kHeroHP};
        State::totalMoney = 0;
    }

    /// Two ticks take three steps, so only an even count is exact.
    static void stepTicks(int ticks) { step(ticks * 3 / 2); }
    static float damageTaken() { return kHeroHP - State::currentHP(); }

    /// The sprites that are not hidden and whose frame's name begins so.
    static std::vector<engine::Sprite*> spritesOf(std::string_view prefix) {
        std::vector<engine::Sprite*> found;
        forEachVisibleNode([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite != nullptr && sprite->frame() && sprite->frame()->name.starts_with(prefix))
                found.push_back(sprite);
        });
        return found;
    }
    static bool shows(std::string_view prefix) { return !spritesOf(prefix).empty(); }

    engine::Scene* scene = nullptr;
};

}  // namespace ghast::test
