#pragma once

#include <memory>

#include "battle/actors/BattleShared.h"
#include "battle/actors/BossPoses.h"
#include "engine/scene/Sprite.h"

namespace ghast {

/// The enemy of boss mode: a puppet of five parts. The brute paces and swings a club, the spitter paces and spits a
/// glob that stays as a puddle, and the leaper jumps out of sight and comes down on the hero.
///
/// The node lies at the combat layer's origin, so all places are that layer's. A step counter is negative while its
/// action is off.
class Boss : public engine::Node, public BossPoses {
public:
    enum Action { kStop, kWalk, kAttack, kDie };

    /// Written together with FightControl::bossHP. It may fall below 0.
    static inline float bossHP = 0;

    /// Starts idle, facing either way, with the hit points of the hero's level.
    static std::unique_ptr<Boss> create(int type);
    explicit Boss(int type) : bossType(type) {}

    void setBossPosition(engine::Vec2 position) { root->setPosition(position); }
    void move(float dx, float dy) { root->moveBy({dx, dy}); }
    void setFlipX(bool faceRight);

    float left() const;
    float right() const;
    float centerX() const;

    /// A leaper in the air is neither aimed at nor hurt.
    bool isInAir() const;
    /// The death starts on the next action tick.
    void damageByHP(float damage);
    /// Splashes blood off the body.
    void showHurt();

    const int bossType;
    bool isFacingRight = false;
    bool isDying = false;
    Action bossAction = kStop;
    int attackStep = kStepOff;

private:
    struct Pose {
        BossPartPose body, handFront, handBack, head;
    };

    // Boss.cpp: the puppet and its two timers.
    void bossInit();
    void createParts();
    void update(float);
    void updateDie(float);
    void setBossVisible(bool visible);
    void setBossActionFrame(BossPartPose bodyPose, BossPartPose handFrontPose, BossPartPose handBackPose,
                            BossPartPose headPose);
    void poseAt(float dx, float dy);
    void placeParts();
    void moveBody(float dx, float dy) { placePart(*body, rig().body, dx, dy); }
    void moveHandFront(float dx, float dy) { placePart(*handFront, rig().handFront, dx, dy); }
    void moveHandBack(float dx, float dy) { placePart(*handBack, rig().handBack, dx, dy); }
    void moveHead(float dx, float dy) { placePart(*head, rig().head, dx, dy); }
    void placePart(engine::Sprite& part, const BossJoint& joint, float dx, float dy) const;
    void setAnchors();
    /// Shows frame "b_<kind><boss type><number>.png".
    void showFrame(engine::Sprite& sprite, const char* kind, int number) const;
    const BossRig& rig() const { return bossPartPosition[bossType]; }
    float width() const { return bossSize[bossType].width; }
    /// A value that holds while facing left, as it is for the current facing.
    float mirrored(float value) const { return isFacingRight ? -value : value; }

    // BossActions.cpp: pacing, idling and the three attacks.
    void startWalk();
    void startStop();
    void startAttack();
    void setActionWalk();
    void setActionStop();
    void setActionAttack();
    void turnAtEdges(float rightEdge);
    void swingClub();
    void spit();
    void leap();
    void endAttack();
    void stepProjectile();
    void launchProjectile();
    void dealHurtHero();
    bool isHittingHero() const;

    // BossDeath.cpp: the hit splash and the three deaths.
    void setActionHurt();
    void startDeath();
    void setActionDie();
    void payReward();
    void dealDie0();
    void dealDie1();
    void dealDie2();
    void showDieFrame(const char* kind, int number);

    engine::Node* root = nullptr;
    engine::Sprite* leg = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* head = nullptr;
    engine::Sprite* handBack = nullptr;
    engine::Sprite* handFront = nullptr;
    engine::Sprite* dieSprite = nullptr;
    engine::Sprite* bloodSprite = nullptr;
    /// The spitter's glob or the leaper's dust. It is not the root's child, so it stays where the boss left it.
    engine::Sprite* effectSprite = nullptr;

    Pose pose;
    int walkStep = kStepOff;
    int stopStep = 0;
    int dieStep = kStepOff;
    int hurtStep = kStepOff;
    int projectileStep = kStepOff;
    int walkCycles = 0;
    int stopCycles = 0;
    engine::Vec2 projectileVelocity;
};

}  // namespace ghast
