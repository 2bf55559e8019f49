/*
 * Builds the puppet from sprites under one root and drives it with two timers, one for the actions
 * and one twice as fast for the hit splash and the death. Action code hands in poses written for a
 * boss facing left; the latest is kept, and placeParts() mirrors it and hangs the parts around the
 * leg. Hit points are held both here and in FightControl, and the two copies have to change
 * together.
 */
#include "battle/actors/Boss.h"

#include "battle/actors/EnemyRules.h"
#include "battle/actors/Walker1.h"
#include "core/FightControl.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using engine::Sprite;

namespace {

constexpr float kActionInterval = 0.08F;
constexpr float kDeathInterval = 0.04F;

constexpr engine::Size kScreenSize{960, 640};
constexpr float kLegHeight = 40;
constexpr float kSplashScale = 1.3F;

/// The bosses' rows in the walkers' table of hit points start here.
constexpr int kFirstBossHPRow = 6;

constexpr int kFirstAirStep = 5;
constexpr int kLastAirStep = 55;

}  // namespace

std::unique_ptr<Boss> Boss::create(int type) {
    auto boss = std::make_unique<Boss>(type);
    boss->bossInit();
    return boss;
}

void Boss::bossInit() {
    setContentSize(kScreenSize);
    createParts();
    setAnchors();
    // This returns at once if the boss is to face left, as it already does, so the anchors and the
    // pose are also set outside it.
    setFlipX(randomSigned() <= 0);
    poseAt(0, 0);

    bossHP = static_cast<float>(Walker1::walkerHPMax(kFirstBossHPRow + bossType, FightControl::currentLevel()));
    FightControl::bossHP = bossHP;

    schedule(&Boss::update, kActionInterval);
    schedule(&Boss::updateDie, kDeathInterval);
}

void Boss::createParts() {
    root = addChild(Node::create());
    root->setContentSize({width(), bossSize[bossType].height});
    root->setAnchor({0.5F, 0});

    const auto addPart = [this](const char* kind) {
        Sprite* part = root->addChild(Sprite::create());
        showFrame(*part, kind, 0);
        return part;
    };
    handBack = addPart("handback");
    leg = addPart("leg");
    body = addPart("body");
    handFront = addPart("handfront");
    head = addPart("head");
    // A child's place counts from the root's lower left corner, so this puts the legs at the
    // root's anchor in the middle.
    leg->setPosition({width() / 2, kLegHeight});

    dieSprite = root->addChild(Sprite::create());
    bloodSprite = root->addChild(Sprite::create(TextureManager::loadFrame("w_blood0.png")));
    bloodSprite->setScale(kSplashScale);
    effectSprite = addChild(Sprite::create());
    for (Sprite* sprite : {dieSprite, bloodSprite, effectSprite}) sprite->setVisible(false);
}

void Boss::update(float) {
    // A boss that has had its last blow deals none.
    if (bossHP <= 0 && !isDying) startDeath();
    // Comes before the action, while attackStep still names the step about to be shown. After it,
    // the counter would have moved on, and the club would hit a tick before its picture.
    dealHurtHero();
    switch (bossAction) {
        case kStop: setActionStop(); break;
        case kWalk: setActionWalk(); break;
        case kAttack: setActionAttack(); break;
        case kDie: break;
    }
    stepProjectile();
}

void Boss::updateDie(float) {
    if (hurtStep >= 0) setActionHurt();
    if (bossAction == kDie) setActionDie();
}

// The brute's root is at its back, so that its box lies wholly in front of it. The others stand in the middle of
// theirs.
float Boss::centerX() const { return bossType == kBruteBoss ? root->x() + mirrored(-width() / 2) : root->x(); }

float Boss::left() const {
    if (bossType != kBruteBoss) return root->x() - width() / 2;
    return isFacingRight ? root->x() : root->x() - width();
}

float Boss::right() const {
    if (bossType != kBruteBoss) return root->x() + width() / 2;
    return isFacingRight ? root->x() + width() : root->x();
}

bool Boss::isInAir() const {
    return bossType == kLeaperBoss && attackStep >= kFirstAirStep && attackStep <= kLastAirStep;
}

void Boss::damageByHP(float damage) {
    if (isInAir()) return;
    damage = poweredDamage(damage);
    bossHP -= damage;
    FightControl::bossHP -= damage;
}

void Boss::setFlipX(bool faceRight) {
    if (faceRight == isFacingRight) return;
    isFacingRight = faceRight;
    // The brute's root jumps to the other end of its box, so the box itself stays put: with a
    // width of 200, a box from 300 to 500 has its root at 500 facing left and at 300 facing right.
    if (bossType == kBruteBoss) move(mirrored(width()), 0);
    // A glob or puddle in play keeps its side; stepProjectile() catches up once it is gone.
    if (projectileStep < 0) effectSprite->setFlippedX(faceRight);
    for (Sprite* part : {leg, body, handFront, handBack, head, dieSprite}) part->setFlippedX(faceRight);
    setAnchors();
    // The next pose may be a tick away, and until then the turned parts would hang beside the legs.
    placeParts();
}

// A flip keeps the anchor, so each joint has to be mirrored by hand.
void Boss::setAnchors() {
    const auto hang = [this](Sprite& part, const BossJoint& joint) {
        part.setAnchor({isFacingRight ? 1 - joint.anchorX : joint.anchorX, joint.anchorY});
    };
    hang(*leg, rig().leg);
    hang(*body, rig().body);
    hang(*handFront, rig().handFront);
    hang(*handBack, rig().handBack);
    hang(*head, rig().head);
}

// Hides the parts one by one because dieSprite is a child of the same root and shows in their
// place.
void Boss::setBossVisible(bool visible) {
    for (Sprite* part : {leg, body, handFront, handBack, head}) part->setVisible(visible);
}

void Boss::setBossActionFrame(BossPartPose bodyPose, BossPartPose handFrontPose, BossPartPose handBackPose,
                              BossPartPose headPose) {
    pose = {bodyPose, handFrontPose, handBackPose, headPose};
    placeParts();
}

// Shifts all four parts alike but keeps their angles, so a caller that wants them upright has to
// clear the rotations first.
void Boss::poseAt(float dx, float dy) {
    setBossActionFrame({dx, dy, pose.body.rotation}, {dx, dy, pose.handFront.rotation},
                       {dx, dy, pose.handBack.rotation}, {dx, dy, pose.head.rotation});
}

void Boss::placeParts() {
    moveBody(mirrored(pose.body.dx), pose.body.dy);
    moveHandFront(mirrored(pose.handFront.dx), pose.handFront.dy);
    moveHandBack(mirrored(pose.handBack.dx), pose.handBack.dy);
    moveHead(mirrored(pose.head.dx), pose.head.dy);
    body->setRotation(mirrored(pose.body.rotation));
    handFront->setRotation(mirrored(pose.handFront.rotation));
    handBack->setRotation(mirrored(pose.handBack.rotation));
    head->setRotation(mirrored(pose.head.rotation));
}

void Boss::placePart(Sprite& part, const BossJoint& joint, float dx, float dy) const {
    // dx arrives already mirrored while the joint is stored for facing left, so only the joint is
    // turned here.
    part.setPosition(leg->position() + engine::Vec2{dx + mirrored(joint.x), dy + joint.y});
}

void Boss::showFrame(Sprite& sprite, const char* kind, int number) const {
    sprite.setFrame(TextureManager::loadFrame(formatText("b_%s%d%d.png", kind, bossType, number)));
}

}  // namespace ghast
