#pragma once

#include <array>

#include "battle/actors/BattleShared.h"
#include "battle/actors/WalkerTypes.h"
#include "engine/scene/Sprite.h"

namespace ghast {

class Blood;
class HeroHurtBlood;
class IceChipRing;
struct Flinch;

/// The zombie: it walks to the hero, stands next to him and strikes. A battle keeps a fixed number of them; one that
/// dies or strays too far comes back from off screen as a newly rolled walker.
///
/// The node itself stays at the combat layer's origin, so that its blood and shards stay where they fell.
class Walker1 : public engine::Node {
public:
    static std::unique_ptr<Walker1> create(int type) { return std::make_unique<Walker1>(type); }
    explicit Walker1(int walkerType);

    /// Types 0 to 4 are the walkers', 6 to 8 the bosses'.
    static float walkerHPMax(int type, int level);

    void onEnter() override;

    void setWalkerPosition(engine::Vec2 position) { rootNode->setPosition(position); }
    void move(float dx, float dy) { rootNode->moveBy({dx, dy}); }
    float left() const { return rootNode->x(); }
    float right() const { return left() + rootNode->contentSize().width; }
    float centerX() const { return left() + rootNode->contentSize().width / 2; }

    /// Answers the hit points left, which may be below 0. It starts no reaction: set `hurtStep` to 0 for that.
    float damageByHP(float damage);
    void showHurtBlood();

    /// Rolls a new type and variants for the hero's level, at full health.
    void setWalkerType();

    int type = 0;
    bool isElite = false;
    bool isFlashing = false;
    float hp = 0;
    /// From the start of its death, or the bomb's hit, until it comes back.
    bool isDead = false;
    /// Which reaction this counts depends on the gun in the hero's hands at each tick.
    int hurtStep = kStepOff;
    int dieStep = kStepOff;

private:
    /// What has hold of the walker. An overlay stands in for its body meanwhile, and it neither walks nor strikes.
    enum class Affliction { kNone, kFrozen, kOnFire, kOnLaser };
    enum class DeathStyle { kNormal, kShattered, kLaser, kFire };

    // Walker1.cpp: the roll, walking and striking.
    void walkerInit();
    void rollVariants(int level);
    void updateMove(float);
    void faceHero();
    void stopOrWalkOn();
    void walk();
    void wrapAround();
    void updateAction(float);
    void setActionAttack();
    void setActionWalk();
    float typeSpeed() const { return walker_types::walkerTypeSpeedX[type]; }
    float forwards() const { return isFacingRight ? 1 : -1; }

    // Walker1Rig.cpp: the puppet.
    void buildRig();
    void dress();
    std::array<engine::Sprite*, 5> bodyParts() const;
    const walker_types::PartPositions& parts() const { return walker_types::walkerPartPosition[type]; }
    const char* eliteSuffix() const { return isElite ? "r" : ""; }
    void showHead(int frame);
    void showIceBlock();
    void showDeathFrame(int frame);
    void place(engine::Sprite* part, const walker_types::Offset& offset, float dx = 0, float dy = 0);
    void moveBlood(float dx, float dy) { place(bloodSprite, parts().blood, dx, dy); }
    void moveFreeze(float dx, float dy) { place(overlaySprite, parts().ice, dx, dy); }
    void pose(engine::Sprite* part, const walker_types::Joint& joint, const walker_types::PartPose& partPose);
    void setWalkerActionFrame(const walker_types::PartPose& body, const walker_types::PartPose& handFront,
                              const walker_types::PartPose& handBack, const walker_types::PartPose& head);
    void setFlipX(bool faceRight);
    void setWalkerVisible(bool visible);
    void setWalkerColor(engine::Color color);
    engine::Color getWalkerColor() const { return headSprite->color(); }
    void updateChangeColor(float);

    // Walker1Reactions.cpp
    void setActionHurt();
    void hurtByHandGun();
    void hurtByShotGun();
    void hurtByAk47();
    void hurtByIceGun();
    void hurtByFireGun() { scorch(Affliction::kOnFire); }
    void hurtByLaser() { scorch(Affliction::kOnLaser); }
    void flinch(const Flinch& kind);
    void startFlinch(const Flinch& kind);
    void jerkHead();
    void leanBack();
    void straightenUp();
    void scorch(Affliction kind);
    void afflict(Affliction kind);
    void endureAffliction();
    float shakeIce();
    void unfreezeWalker();
    void showIce();

    // Walker1Death.cpp
    void updateActionDie(float);
    void setActionDie();
    void startDeath();
    void dealDrop() const;
    void dieNormal();
    void dieWithFreeze();
    void dieWithFire() { dieBurnt(false); }
    void dieWithLaser() { dieBurnt(true); }
    void dieBurnt(bool byLaser);
    void showCorpse(const walker_types::Offset& offset);
    void leaveScreen();
    void respawn();

    static constexpr float kDeathInterval = 0.1F;

    /// Per tick, signed.
    float walkSpeed = 0;
    int walkStep = 0;
    int attackStep = kStepOff;
    int flashStep = kStepOff;
    bool isFacingRight = false;
    bool partsVisible = true;
    Affliction affliction = Affliction::kNone;
    int afflictionTicks = 0;
    DeathStyle deathStyle = DeathStyle::kNormal;

    /// Its position is the walker's.
    engine::Node* rootNode = nullptr;
    /// Every other picture is placed from the legs.
    engine::Sprite* legSprite = nullptr;
    engine::Sprite* handBackSprite = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* headSprite = nullptr;
    engine::Sprite* handFrontSprite = nullptr;
    engine::Sprite* bloodSprite = nullptr;
    engine::Sprite* dieSprite = nullptr;
    engine::Sprite* overlaySprite = nullptr;
    Blood* deathBlood = nullptr;
    HeroHurtBlood* hurtBlood = nullptr;
    IceChipRing* iceChips = nullptr;
};

}  // namespace ghast
