// The hero's shots, and the gun switch.

#include "battle/actors/BulletCase.h"
#include "battle/actors/Hero1.h"
#include "core/FightControl.h"
#include "core/MusicManager.h"
#include "core/Text.h"

namespace ghast {

using namespace hero_poses;

namespace {

constexpr int kEveryGunLevel = 25;  // From this hero level on no gun can be locked.

constexpr ByHero<ByGun<const char*>> kShotSounds{{
    {"m_gun_handgun.mp3", "m_gun_shotgun.mp3", "m_gun_ak47.mp3", "m_gun_ice.mp3", "m_gun_laser.mp3"},
    {"m_gun_handgun.mp3", "m_gun_shotgun1.mp3", "m_gun_ak471.mp3", "m_gun_ice1.mp3", "m_gun_laser.mp3"},
}};

// Right and left are stored apart because the second hero's fire is not always mirrored: the
// handgun has -55 facing right but 21 facing left.
constexpr ByHero<ByGun<MuzzleOffset>> kMuzzles{{
    {{{-23, 23, 0}, {-43, 43, -18}, {-23, 23, -24}, {23, -23, -22}, {-58, 58, -22}}},
    {{{-55, 21, -25}, {-23, 23, -18}, {-103, 65, -42}, {23, -58, -22}, {-98, 60, -37}}},
}};
constexpr ByHero<ByGun<float>> kFireScales{{{1, 0.8F, 1, 1, 1}, {1, 1, 0.7F, 1, 1}}};

// Frost and flame shrink towards the nozzle as they die down.
constexpr int kSprayFadeStep = 2;
constexpr MuzzleOffset kSpentSpray{-1, 1, -22};
constexpr MuzzleOffset kFadingFlame{13, -48, -22};
constexpr float kFadingFrostScale = 0.8F;
constexpr float kFadingFlameScale = 0.9F;
constexpr int kFlameFrames = 4;

constexpr float kCannonHandRotation = 5;

// The laser charges, beams from kBeamStep to kBeamRepeatStep for as long as the button is held, and fades.
constexpr int kBeamStep = 3;
constexpr int kBeamRepeatStep = 5;
constexpr int kBeamGoneStep = 7;
constexpr float kBeamStretch = 2.2F;
constexpr ByHero<MuzzleOffset> kBeamOffsets{{{10, -10, 0}, {-30, -8, -15}}};

}  // namespace

// Takes up the wanted gun or, below kEveryGunLevel, the next unlocked one after it, wrapping
// round. The handgun is never tested for an unlock, so the search ends there at the latest. A roll
// refuses the switch.
void Hero1::setGunType(int gun) {
    if (dodgeStep >= 0) return;
    dodgeSprite->setVisible(false);
    endShot();
    FightControl::isGun = false;

    gun %= kFirearmCount;
    if (FightControl::currentLevel() < kEveryGunLevel) {
        while (gun != kHandGun && !FightControl::isHeroGunUnlock[heroGunSlot(heroIndex, gun)]) {
            gun = (gun + 1) % kFirearmCount;
        }
    }
    gunType = FightControl::heroGunType = gun;
    schedule(&Hero1::updateShoot, heroShootScheduleDt[heroIndex][gunType]);

    // In mid-swing the hands are busy; the end of the swing takes up the new gun.
    if (!holdsStick || !isStickAction) armHands();
}

// The front hand is shown only with a visible body, so a switch while the hero is hidden can't
// leave a hand in the air.
void Hero1::armHands() {
    setFrame(handFrontSprite, formatText("handfront%d%d.png", heroIndex, gunType == kHandGun ? 0 : 1));
    handFrontSprite->setVisible(bodySprite->isVisible() && showsHandFront());
    setHandBackZOrder(holdsLongGun() ? kBeforeBody : kBehindBody);
}

// Gives the stored count itself, so discharge can lower it. The slot is picked by the current
// gunType and changes with it.
int& Hero1::bullets() const { return FightControl::bulletValue[heroGunSlot(heroIndex, gunType)]; }

void Hero1::updateShoot(float /*elapsed*/) {
    if (isTurnRequested) turn();
    setActionShoot();
}

void Hero1::turn() {
    isFacingRight = !isFacingRight;
    isTurnRequested = false;
    faceAndSettle();
    endShot();
    isShooting = false;
    FightControl::isGun = false;
}

void Hero1::setActionShoot() {
    if (shootStep < 0 || stickStep > 0 || dodgeStep >= 0 || dieStep >= 0 || FightControl::isMissionOver) {
        isShooting = false;
        endShot();
        return;
    }
    if (shootStep == 0) startShot();
    const int frames = heroShootFrameCount[heroIndex][gunType];
    shootStep %= frames;
    // A hurt keeps its own pose, while the gun's fire goes on.
    if (hurtStep < 0) applyShootPose();
    showGunFire();
    // The increment must follow showGunFire, which may set shootStep to make a loop: showFlame
    // sets -1, this makes it 0, and the next call starts a new shot.
    if (++shootStep == frames) {
        isShooting = false;
        endShot(kStepDone);
    }
}

void Hero1::startShot() {
    if (gunType != kLaserGun) discharge();
    isShooting = true;
    if (!isWalking) setLegFrame(0);
    takeGunInHand();
    clearTint();
    // Frost and flame leave the sprite shrunk as they fade, so each shot sets the scale anew.
    fireSprite->setScale(kFireScales[heroIndex][gunType]);
}

// Takes the bullet without checking that one is left, so that has to be settled before the call,
// as showGunFireLaser does.
void Hero1::discharge() {
    --bullets();
    MusicManager::playSound(kShotSounds[heroIndex][gunType]);
}

void Hero1::endShot(int step) {
    shootStep = step;
    fireSprite->setVisible(false);
    laserSprite->setVisible(false);
}

void Hero1::placeGunFire(const MuzzleOffset& offset) {
    moveGunFire(isFacingRight ? offset.right : offset.left, offset.y);
}

// The usual muzzle place is set first, because frost and flame move the sprite again as they fade.
void Hero1::showGunFire() {
    placeGunFire(kMuzzles[heroIndex][gunType]);
    switch (gunType) {
        case kHandGun: showGunFireHandGun(); break;
        case kShotGun: showGunFireShotGun(); break;
        case kAK47: showGunFireAK47(); break;
        case kIceGun: showGunFireIceGun(); break;
        default: showGunFireLaser(); break;
    }
}

// The handgun passes 2: steps 0 and 1 show fire100 and fire101, and step 2 hides the flash. The
// case flies at step 0, so once per shot.
void Hero1::showFlash(int frames) {
    fireSprite->setVisible(shootStep < frames);
    if (shootStep < frames) setFrame(fireSprite, formatText("fire10%d.png", shootStep));
    if (shootStep == 0) showBulletCase();
}

void Hero1::showGunFireHandGun() {
    if (!isWalking) {
        const PartPose& pose = heroShootFrameHandFront[heroIndex][kHandGun][shootStep];
        moveHandFront(facing() * pose.dx, pose.dy);
        // The table holds kKeep as the rotation of this hand, so the angle comes from
        // restingHandRotation.
        handFrontSprite->setRotation(restingHandRotation());
    }
    showFlash(2);
}

void Hero1::showGunFireShotGun() {
    // The legs are set here even in mid-walk, where startShot leaves them alone.
    if (shootStep == 0) setLegFrame(0);
    if (heroIndex == kMan) {
        showFlash(1);
    } else {
        // The cannon's blast goes off on the ground, and belongs to the combat layer.
        handFrontSprite->setRotation(facing() * kCannonHandRotation);
    }
}

void Hero1::showGunFireAK47() { showFlash(1); }

void Hero1::showGunFireIceGun() {
    fireSprite->setVisible(true);
    if (heroIndex == kMan) {
        showFrost();
    } else {
        showFlame();
    }
}

// Steps 0 to 2 show pictures 0, 1 and 0; the last is shrunk, moved, and hidden if isGun is already
// off.
void Hero1::showFrost() {
    setFrame(fireSprite, formatText("fire%d3%d.png", heroIndex, shootStep % 2));
    if (shootStep != kSprayFadeStep) return;
    fireSprite->setScale(kFadingFrostScale);
    placeGunFire(kSpentSpray);
    fireSprite->setVisible(FightControl::isGun);
}

// Let go, the flame runs through steps 0 to 4: full, full, shrunk, shrunk, gone. While isGun
// holds, step 2 leads back to 0.
void Hero1::showFlame() {
    if (shootStep >= kFlameFrames) {
        placeGunFire(kSpentSpray);
        fireSprite->setVisible(false);
        return;
    }
    setFrame(fireSprite, formatText("fire%d3%d.png", heroIndex, shootStep));
    if (shootStep < kSprayFadeStep) return;
    fireSprite->setScale(kFadingFlameScale);
    placeGunFire(kFadingFlame);
    // The next tick is step 0 again, with a new bullet: the flame burns for as long as the button is held.
    if (shootStep == kSprayFadeStep && FightControl::isGun) shootStep = -1;
}

void Hero1::showGunFireLaser() {
    fireSprite->setVisible(true);
    if (shootStep == 0) {
        laserSprite->setScaleX(kBeamStretch);
    } else if (shootStep == kBeamStep) {
        // The laser is charged per repeat, so a held button drains it one cell at a time.
        if (bullets() < 1) {
            MusicManager::playSound(kShotSounds[heroIndex][kLaserGun]);
            // The 5 set here becomes 6 in setActionShoot, past the repeat test at step 5, so an
            // empty laser runs out even with the button held.
            shootStep = kBeamRepeatStep;
            return;
        }
        discharge();
    } else if (shootStep == kBeamRepeatStep && FightControl::isGun) {
        // Step 5 becomes 2 and then 3, so a held button goes round in three ticks and pays one
        // bullet each time.
        shootStep = kBeamStep - 1;
    } else if (shootStep == kBeamGoneStep) {
        laserSprite->setScaleX(1);
    }

    if (shootStep <= kBeamRepeatStep) setFrame(fireSprite, formatText("fire04%d.png", shootStep));
    if (shootStep >= kBeamStep && shootStep < kBeamGoneStep) showBeam();
}

void Hero1::showBeam() {
    const MuzzleOffset& offset = kBeamOffsets[heroIndex];
    setFrame(laserSprite, formatText("laser0%d.png", shootStep - kBeamStep));
    face(laserSprite, partRow(kLaser));
    laserSprite->setVisible(true);
    moveGunFire2(isFacingRight ? offset.right : offset.left, offset.y);
}

// Only showFlash calls this, and only for the three guns that have a row in
// heroBulletCasePosition.
void Hero1::showBulletCase() {
    // The port is measured in whole points, of two units each.
    const auto wholePoints = [](int units) { return static_cast<float>(units - units % 2); };
    // The handgun's {38, 5} comes out as 38 and 4: an odd number of units loses one.
    const auto [dx, dy] = heroBulletCasePosition[gunType];

    BulletCase& bulletCase = *bulletCases[bulletCaseIndex];
    bulletCase.setBulletFlip(!isFacingRight);
    bulletCase.setBulletType(gunType == kShotGun ? BulletCase::kShell : BulletCase::kCartridge);
    bulletCase.show(handBackSprite->x() + facing() * wholePoints(dx), handBackSprite->y() + wholePoints(dy));
    bulletCaseIndex = (bulletCaseIndex + 1) % kBulletCaseCount;
}

}  // namespace ghast
