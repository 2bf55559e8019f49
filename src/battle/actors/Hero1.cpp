// The hero's rig: creation, placing, posing, walking and standing.

#include "battle/actors/Hero1.h"

#include "battle/actors/BulletCase.h"
#include "battle/actors/HeroHurtBlood.h"
#include "core/FightControl.h"
#include "core/Text.h"
#include "core/TextureManager.h"
#include "engine/scene/FireEffect.h"

namespace ghast {

using namespace hero_poses;
using engine::Sprite;
using engine::Vec2;

namespace {

// Also the pace of the stick, dodge, hurt and death steps, which updateWalk drives. A walk cycle
// of 6 x 0.1 seconds lasts as long as a standing cycle of 4 x 0.15.
constexpr float kWalkInterval = 0.1F;
constexpr float kStopInterval = 0.15F;
constexpr int kWalkFrames = 6;
constexpr int kStopFrames = 4;
constexpr int kShootPoses = 4;

constexpr Vec2 kBagOffset{-20, 5};  // From the body.
constexpr float kVuzodaBagScale = 0.6F;

constexpr int kBloodZOrder = 15;
constexpr int kPowerUpZOrder = 31;
constexpr engine::FireEffect::Settings kPowerUpFlames{
    .particles = 60, .life = {1.5F, 0.25F}, .speed = {50, 20}, .size = {20, 10}, .positionVariance = {40, 40}};

}  // namespace

// The constructor just copies the type, gun and hit points from FightControl. The sprites, timers
// and registration come from heroInit, so without it the part pointers stay null.
std::unique_ptr<Hero1> Hero1::heroWithinLayer() {
    auto hero = std::make_unique<Hero1>();
    hero->heroInit();
    return hero;
}

// The armory leaves kStick in heroGunType when the stick was looked at last.
Hero1::Hero1()
    : heroIndex(FightControl::heroType),
      gunType(FightControl::heroGunType % kFirearmCount),
      hitPoints(FightControl::currentHP()) {}

Hero1::~Hero1() {
    // During a retry the next battle's hero is already there.
    if (FightControl::hero == this) FightControl::hero = nullptr;
}

void Hero1::heroInit() {
    FightControl::isHeroHurt = false;
    FightControl::isHeroDie = false;
    setContentSize({854, 480});
    // The order matters: faceAndSettle dereferences the parts made here, and addEffects copies the
    // body position that faceAndSettle has set.
    addSprites();
    faceAndSettle();
    handFrontSprite->setRotation(restingHandRotation());
    addEffects();
    schedule(&Hero1::updateWalk, kWalkInterval);
    schedule(&Hero1::updateStop, kStopInterval);
    setGunType(gunType);
    FightControl::hero = this;
}

void Hero1::addSprites() {
    const auto add = [this](std::string_view frame, int zOrder) {
        return addChild(Sprite::create(TextureManager::loadFrame(frame)), zOrder);
    };
    // The z orders layer the puppet. The back hand starts at 0, behind the body at 4, and can be
    // raised to 8, in front of the head but under the front hand at 9.
    legSprite = add(formatText("leg%d0.png", heroIndex), 3);
    hairSprite = add(formatText("hair%d.png", heroIndex), 2);
    handBackSprite = add(formatText("handback%d0.png", heroIndex), kBehindBody);
    bagSprite = add("medicinebag.png", 2);
    bodySprite = add(formatText("body%d.png", heroIndex), 4);
    headSprite = add(formatText("head%d.png", heroIndex), 5);
    handFrontSprite = add(formatText("handfront%d0.png", heroIndex), 9);
    dodgeSprite = add(formatText("dodge%d0.png", heroIndex), 0);
    fireSprite = add("fire100.png", 0);
    stickLightSprite = add("sticklight0.png", 0);
    dieSprite = add(formatText("herodie%d00.png", heroIndex), 20);
    laserSprite = add("laser00.png", 0);
    droppedBagSprite = add("medicinebagdrop.png", 30);

    legSprite->setAnchor({0, 0});
    droppedBagSprite->setAnchor({0, 0});
    if (heroIndex == kVuzoda) bagSprite->setScale(kVuzodaBagScale);
    for (Sprite* sprite :
         {bagSprite, dodgeSprite, fireSprite, stickLightSprite, dieSprite, laserSprite, droppedBagSprite}) {
        sprite->setVisible(false);
    }
}

void Hero1::addEffects() {
    powerUpFire = addChild(Node::create(), kPowerUpZOrder);
    powerUpFire->addChild(engine::FireEffect::create("fire.png", kPowerUpFlames));
    powerUpFire->setVisible(false);
    powerUpFire->setPosition(bodySprite->position());

    hurtBlood = addChild(HeroHurtBlood::blood(), kBloodZOrder);
    int zOrder = kBloodZOrder;
    // The 30 cases take z orders 15 to 44, so a later case is drawn over an earlier one.
    for (BulletCase*& bulletCase : bulletCases) bulletCase = addChild(BulletCase::createBulletCase(), zOrder++);
}

void Hero1::onEnter() {
    isWalking = isTurnRequested = isShooting = isDying = isStickAction = false;
    isFacingRight = legNeedsReset = true;
    // Both cycles begin at 1, so their first pass skips the stance refresh that belongs to step 0.
    stopStep = walkStep = 1;
    shootStep = hurtStep = hurtFaceTimer = kStepOff;
    bulletCaseIndex = 0;
    faceAndSettle();
    Node::onEnter();
}

void Hero1::setFrame(Sprite* sprite, std::string_view name) { sprite->setFrame(TextureManager::loadFrame(name)); }

void Hero1::setLegFrame(int number) { setFrame(legSprite, formatText("leg%d%d.png", heroIndex, number)); }

void Hero1::setHeadFrame(const char* mood) { setFrame(headSprite, formatText("head%d%s.png", heroIndex, mood)); }

// A long gun is carried across the chest. Vuzoda's cannon is none: it lies on her far shoulder.
bool Hero1::holdsLongGun() const { return gunType >= (heroIndex == kVuzoda ? kAK47 : kShotGun); }

// The pictures of Vuzoda's long guns hold both her hands.
bool Hero1::showsHandFront() const { return heroIndex == kMan || !holdsLongGun() || isStickAction; }

void Hero1::setHeroVisible(bool visible) {
    for (Sprite* part : {legSprite, bodySprite, headSprite, handBackSprite, hairSprite}) part->setVisible(visible);
    // Making the puppet visible can still leave this hand hidden, as with Vuzoda and a long gun.
    handFrontSprite->setVisible(visible && showsHandFront());
}

void Hero1::setHeroColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (Sprite* part : {headSprite, bodySprite, handBackSprite, handFrontSprite, legSprite, hairSprite}) {
        part->setColor({r, g, b});
    }
    tintRed = r;
}

void Hero1::clearTint() {
    // refreshStance comes here at the start of each cycle and would otherwise wipe out the god
    // mode tint.
    if (!FightControl::isDropGodMode) setHeroColor(255, 255, 255);
}

const PartPosition& Hero1::partRow(PartRow row) const { return heroPartPosition[heroIndex][row]; }

const PartPosition& Hero1::handBackRow() const {
    return holdsStick ? kStickHandPosition[heroIndex] : partRow(kHandBack);
}

// A flip leaves the anchor where it is, so the anchor has to follow the joint to the other side of the box.
void Hero1::face(Sprite* sprite, const PartPosition& row) const {
    sprite->setFlippedX(!isFacingRight);
    // An anchor of 0.3 becomes 0.7 when he faces left.
    sprite->setAnchor({isFacingRight ? row.anchorX : 1 - row.anchorX, row.anchorY});
}

// The side picks the base x, but `a` is added as it stands. Callers have to mirror it with
// facing() first, or the part shifts the same way on both sides.
void Hero1::place(Sprite* sprite, const PartPosition& row, float a, float b) const {
    sprite->setPosition(legSprite->position() + Vec2{(isFacingRight ? row.rightX : row.leftX) + a, row.y + b});
}

void Hero1::moveBody(float a, float b) {
    place(bodySprite, partRow(kBody), a, b);
    if (FightControl::isHeroRobbed) followWithBag();
}

void Hero1::followWithBag() {
    bagSprite->setPosition(bodySprite->position() + Vec2{facing() * kBagOffset.x, kBagOffset.y});
    bagSprite->setFlippedX(!isFacingRight);
}

void Hero1::moveHandFront(float a, float b) {
    // While the stick is held, the handgun's offset serves, whatever gunType says.
    const PartOffset gun = heroHandFrontEithGun[heroIndex][holdsStick ? kHandGun : gunType];
    place(handFrontSprite, partRow(kHandFront), facing() * gun.dx + a, gun.dy + b);
}

void Hero1::moveHandBack(float a, float b) {
    const PartOffset gun = heroGunPosition[heroIndex][holdsStick ? kHandGun : gunType];
    place(handBackSprite, handBackRow(), facing() * gun.dx + a, gun.dy + b);
}

// Has to run after a change of isFacingRight, because flips, anchors and positions depend on it.
// It sets no rotation, so a tilt lasts until the next pose.
void Hero1::faceAndSettle() {
    legSprite->setFlippedX(!isFacingRight);
    face(bodySprite, partRow(kBody));
    face(handFrontSprite, partRow(kHandFront));
    face(handBackSprite, handBackRow());
    face(hairSprite, partRow(kHair));
    face(headSprite, partRow(kHead));
    face(fireSprite, partRow(kFire));
    face(stickLightSprite, partRow(kStickLight));

    moveBody(0, 0);
    moveHandFront(0, 0);
    moveHandBack(0, 0);
    moveHair(0, 0);
    moveHead(0, 0);
    moveGunFire(0, 0);
    moveDodge(0, 0);
}

float Hero1::restingHandRotation() const { return facing() * heroStopFrameHandFront[heroIndex][gunType][0].rotation; }

// Poses are written for a hero who faces right. Facing left, a dx of 3 becomes -3 and a rotation
// of 10 becomes -10, while dy stays.
void Hero1::setHeroActionFrame(PartPose body, PartPose handFront, PartPose handBack, PartPose hair, PartPose head) {
    const float side = facing();
    moveBody(side * body.dx, body.dy);
    moveHandFront(side * handFront.dx, handFront.dy);
    moveHandBack(side * handBack.dx, handBack.dy);
    moveHair(side * hair.dx, hair.dy);
    moveHead(side * head.dx, head.dy);

    const auto rotate = [side](Sprite* part, const PartPose& pose) {
        // A rotation of kKeepFrom or more means that the part keeps the one it has.
        if (pose.rotation < kKeepFrom) part->setRotation(side * pose.rotation);
    };
    rotate(bodySprite, body);
    rotate(handBackSprite, handBack);
    rotate(hairSprite, hair);
    rotate(headSprite, head);
    // A standing hero's front hand still moves with the pose, but its angle stays that of the
    // first standing frame.
    if (isWalking || isStickAction || isShooting || hurtStep >= 0) {
        rotate(handFrontSprite, handFront);
    } else {
        handFrontSprite->setRotation(restingHandRotation());
    }
}

void Hero1::applyWalkPose() {
    const auto entry = [this](const WalkTable& table) { return table[heroIndex][gunType][walkStep]; };
    setHeroActionFrame(entry(heroWalkFrameBody), entry(heroWalkFrameHandFront), entry(heroWalkFrameHandBack),
                       entry(heroWalkFrameHair), entry(heroWalkFrameHead));
}

void Hero1::applyShootPose() {
    const auto entry = [this](const ShootTable& table) { return table[heroIndex][gunType][shootStep % kShootPoses]; };
    // Shots longer than four steps repeat their poses, so step 6 takes pose 2. From step 4 on, the
    // back hand with Vuzoda's cannon leaves the table and gets the default pose.
    const bool isCannonBack = heroIndex == kVuzoda && gunType == kShotGun && shootStep >= kShootPoses;
    setHeroActionFrame(entry(heroShootFrameBody), entry(heroShootFrameHandFront),
                       isCannonBack ? PartPose{} : entry(heroShootFrameHandBack), entry(heroShootFrameHair),
                       entry(heroShootFrameHead));
}

void Hero1::setHeroPosition(Vec2 position) {
    const Vec2 shift = position - legSprite->position();
    legSprite->setPosition(position);
    for (Sprite* sprite : {bodySprite, handFrontSprite, handBackSprite, hairSprite, headSprite, fireSprite, laserSprite,
                           dodgeSprite, stickLightSprite, bagSprite}) {
        sprite->moveBy(shift);
    }

    // setActionWalk leaves the step one ahead, so it can be 6 here, past the end of the tables. A
    // remainder keeps its sign in C++, so -1 stays -1 and the next test skips it.
    walkStep %= kWalkFrames;
    if (walkStep >= 0 && (gunType == kHandGun || !isShooting)) applyWalkPose();
    // Comes after the walk pose because the last pose placed wins. A shooting handgun gets both;
    // other guns skip the walk pose while they shoot.
    if (isShooting && hurtStep < 0 && shootStep >= 0) applyShootPose();
}

// Also puts the gun back into the hand, level and in its place.
void Hero1::setHandBackZOrder(int zOrder) {
    takeGunInHand();
    handBackSprite->setRotation(0);
    // Has to follow takeGunInHand, which raises a long gun to kBeforeBody and would override the
    // caller's order.
    handBackSprite->setZOrder(zOrder);
    moveHandFront(0, 0);
}

void Hero1::takeGunInHand() {
    // Cleared first, since the row and the offset used below depend on it.
    holdsStick = false;
    setFrame(handBackSprite, formatText("handback%d%d.png", heroIndex, gunType));
    face(handBackSprite, handBackRow());
    moveHandBack(0, 0);
    // A short gun leaves the z order as it was.
    if (holdsLongGun()) handBackSprite->setZOrder(kBeforeBody);
}

// The first frame of a cycle clears up after whatever action came before it.
void Hero1::refreshStance() {
    setLegFrame(0);
    takeGunInHand();
    clearTint();
}

// Runs while he stands, too. The hurt step comes before walking, which gives way to it. Death ends
// the tick early, so he can't swing, walk or roll, though the effects and hurt counters above go
// on. A dodge asked for during a swing waits until stickStep is negative.
void Hero1::updateWalk(float /*elapsed*/) {
    powerUpFire->setPosition(bodySprite->position());
    countHurtSound();
    if (FightControl::fightMode == kRobMode) carryMedicine();
    if (FightControl::isDropGodMode) pulseGodMode();
    if (FightControl::isDropPowerUp) burnPowerUp();
    if (hurtStep >= 0) setActionHurt();
    countHurtFace();
    if (isDying) {
        setActionDie();
        return;
    }
    if (isStickAction) setActionStick();
    restLegs();
    setAction();
    if (isDodgeRequested && stickStep < 0) setActionDodge();
}

void Hero1::restLegs() {
    // The flag holds whether he walked on the previous tick, so the standing legs are set once, on
    // the first tick after he stops.
    if (legNeedsReset && !isWalking) setLegFrame(0);
    legNeedsReset = isWalking;
}

void Hero1::setAction() {
    if (!isWalking || isStickAction) return;
    if (walkStep < 0) walkStep = 0;
    setActionWalk();
}

void Hero1::setActionWalk() {
    // A roll, a hurt or a shot in the kShotGun slot takes over the body. Switching the step off
    // keeps setHeroPosition from applying a walk pose, and setAction later restarts the cycle at
    // 0.
    if (dodgeStep >= 0 || hurtStep >= 0 || (gunType == kShotGun && isShooting)) {
        walkStep = kStepOff;
        return;
    }
    walkStep %= kWalkFrames;
    if (walkStep == 0) refreshStance();
    // With a long gun the legs walk on during a shot, while the upper body is left to the shooting
    // pose.
    if (!isShooting || !holdsLongGun()) applyWalkPose();
    setFrame(legSprite, formatText("walkleg%d%1d.png", heroIndex, walkStep));
    ++walkStep;
}

void Hero1::updateStop(float /*elapsed*/) {
    if (!isWalking && !isDying) setActionStop();
}

void Hero1::setActionStop() {
    // The standing pose would overwrite a running action. stopStep is untouched, so the cycle
    // later resumes where it paused.
    if (shootStep >= 0 || stickStep >= 0 || dodgeStep >= 0 || hurtStep >= 0) return;
    stopStep %= kStopFrames;
    if (stopStep == 0) refreshStance();
    const auto entry = [this](const StopTable& table) { return table[heroIndex][gunType][stopStep]; };
    setHeroActionFrame(entry(heroStopFrameBody), entry(heroStopFrameHandFront), entry(heroStopFrameHandBack),
                       entry(heroStopFrameHair), entry(heroStopFrameHead));
    ++stopStep;
}

}  // namespace ghast
