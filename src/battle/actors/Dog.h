#pragma once

#include "battle/actors/BattleShared.h"
#include "engine/scene/Sprite.h"

namespace ghast {

class Blood;
class IceChipRing;

/// The fast, frail enemy of every battle. It runs at the hero and bites, and after each death comes back from far to
/// the right. The node itself stays at the combat layer's origin.
class Dog : public engine::Node {
public:
    enum HitKind { kKnockBackHit, kPlainHit, kSpreadHit, kFireHit, kIceHit, kLaserHit };

    static std::unique_ptr<Dog> create() { return std::make_unique<Dog>(); }
    Dog() { dogInit(); }

    void setDogPosition(engine::Vec2 position) { rootNode->setPosition(position); }
    float centerX() const { return rootNode->x(); }

    /// Answers whether the dog is dead now, or already was.
    bool damageDogByHP(float damage, HitKind kind);

    float hp = 0;
    bool isFacingRight = false;

private:
    enum class Action { kWalk, kAttack, kDie, kHurt, kOnFire, kOnLaser, kOnIce };

    void dogInit();
    void resetDog();
    void start(Action action);
    void move(float dx, float dy);
    void setDogFlipX(bool faceRight);
    void showFrame(const char* action, int frame);
    void showIce();
    void takeBlow(HitKind kind);

    void update(float);
    void chaseHero();
    void updateAcion(float);
    void updateAttack(float);
    void setActionWalk();
    void setActionAttack();
    void setActionHurt();
    void setActionOnFire() { setActionScorched("fire"); }
    void setActionOnLaser() { setActionScorched("laser"); }
    void setActionScorched(const char* action);
    void setActionOnIce();
    void setActionDie();
    void showDeathStep();

    Action dogAction = Action::kWalk;
    int walkStep = 0;
    /// It outlasts a reaction, so a dog that recovers beside the hero goes straight on biting.
    int attackStep = kStepOff;
    /// Above 0 the dog counts as frozen, even after a spread hit has knocked it out of the ice.
    int iceStep = kStepOff;
    /// Counts the hurt, the burning, the shock or the death, whichever is running.
    int reactionStep = kStepOff;
    HitKind killedBy = kPlainHit;
    /// Per tick, signed.
    float dogSpeed = 0;

    /// Its position is the dog's.
    engine::Node* rootNode = nullptr;
    engine::Sprite* dogSprite = nullptr;
    engine::Sprite* hurtSplash = nullptr;
    Blood* blood = nullptr;
    IceChipRing* iceChips = nullptr;
};

}  // namespace ghast
