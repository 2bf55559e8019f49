// What the hero does on the walk timer: dodge, stick, hurt, death, the effects of drops, and the medicine bag.

#include <algorithm>

#include "battle/actors/BattlePhase.h"
#include "battle/actors/Hero1.h"
#include "battle/actors/HeroHurtBlood.h"
#include "core/FightControl.h"
#include "core/MusicManager.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"

namespace ghast {

using namespace hero_poses;

namespace {

constexpr int kDodgeCooldownStep = 2;
constexpr int kDodgeEndStep = 8;
constexpr std::array<int, kDodgeEndStep> kDodgeFrames{0, 1, 2, 3, 3, 3, 3, 4};  // By step.
constexpr float kDodgeScroll = 15;

constexpr int kStickSoundStep = 2;
constexpr int kStickStrikeStep = 3;
constexpr int kStickEndStep = 5;
constexpr ByHero<std::array<int, kStickEndStep>> kStickLegFrames{{{1, 1, 1, 2, 2}, {1, 2, 2, 3, 4}}};

constexpr int kHurtSteps = 2;
constexpr int kHurtSoundTicks = 5;
constexpr int kHurtFaceTicks = 5;
constexpr float kWoundHeight = 40;  // Above the body.
constexpr ByHero<const char*> kHurtSounds{"m_hero_hurt.mp3", "m_hero_hurt1.mp3"};

constexpr int kLastDeathFrame = 7;
constexpr int kDeathEndStep = 11;
constexpr float kVuzodaDeathHeight = -25;
constexpr float kVuzodaDeathHeightOnTablet = -50;
constexpr ByHero<const char*> kDeathSounds{"m_hero_die.mp3", "m_hero_die1.mp3"};

constexpr int kDropEffectTicks = 100;
constexpr int kBrightestPulse = 225;
constexpr int kDimmestPulse = 180;
constexpr int kPulseStep = 30;

constexpr int kDroppedBagFrames = 60;

float deathHeight(int heroIndex) {
    if (heroIndex == kMan) return 0;
    return ScreenChanger::IsPad() ? kVuzodaDeathHeightOnTablet : kVuzodaDeathHeight;
}

}  // namespace

// Moves the roll on by one step per call. A swing, shot or hurt in progress returns before the
// step changes, so the roll waits for it.
void Hero1::setActionDodge() {
    face(dodgeSprite, partRow(kDodge));
    setHeroVisible(false);
    moveDodge(0, 0);
    if (stickStep >= 0 || shootStep >= 0 || hurtStep >= 0) return;

    if (dodgeStep == 0) dodgeStep = 1;
    medicineDestroy();
    if (dodgeStep >= kDodgeEndStep) {
        endDodge();
        setHeroVisible(true);
        return;
    }
    showRoll();
    ++dodgeStep;
}

// Holds the world still at step 1 and scrolls it at roll speed on the later steps, so the roll
// covers ground by moving the world. In a fixed-screen phase the scroll is left alone.
void Hero1::showRoll() {
    if (dodgeStep == 1) {
        dodgeSprite->setVisible(true);
        if (canWorldScroll()) WorldScroll::speedX = 0;
        MusicManager::playSound("m_hero_dodge.mp3");
    } else if (!isFixedScreenPhase()) {
        WorldScroll::speedX = facing() * kDodgeScroll;
    }
    if (dodgeStep == kDodgeCooldownStep) DodgeCooldown::cdTime = 0;

    const PartPose& pose = heroDodgeFrame[heroIndex][dodgeStep];
    // Steps 3 to 6 share picture 3 and differ in rotation, 0, 90, 180 and 270 degrees, so one
    // picture makes the whole turn.
    setFrame(dodgeSprite, formatText("dodge%d%d.png", heroIndex, kDodgeFrames[dodgeStep]));
    moveDodge(pose.dx, pose.dy);
    dodgeSprite->setRotation(pose.rotation);
}

// Stops the scroll too, which would otherwise keep the roll's speed. It leaves the hero hidden:
// setActionDodge shows him afterwards, while a death needs him out of sight.
void Hero1::endDodge() {
    isDodgeRequested = false;
    dodgeSprite->setVisible(false);
    dodgeStep = kStepDone;
    walkStep = 0;
    WorldScroll::speedX = 0;
}

void Hero1::setActionStick() {
    // A shot cancels the swing only past step 0, and setActionShoot tests the swing the same way.
    // When both start together, the one that runs first moves to step 1 and cancels the other.
    if (stickStep < 0 || shootStep > 0 || dodgeStep >= 0) {
        stopSwing(kStepOff);
    } else if (stickStep >= kStickEndStep) {
        endSwing();
    } else {
        if (stickStep == 0) takeStickInHand();
        showSwing();
        ++stickStep;
    }
}

void Hero1::takeStickInHand() {
    setFrame(handFrontSprite, formatText("handfront%d0.png", heroIndex));
    handFrontSprite->setVisible(true);
    if (gunType != kHandGun) setHandBackZOrder(kBehindBody);
    holdsStick = true;
    face(handBackSprite, handBackRow());
    clearTint();
    FightControl::isOnStick = true;
}

void Hero1::showSwing() {
    const auto entry = [this](const StickTable& table) { return table[heroIndex][stickStep]; };
    setHeroActionFrame(entry(heroStickFrameBody), entry(heroStickFrameHandFront), entry(heroStickFrameHandBack),
                       entry(heroStickFrameHair), entry(heroStickFrameHead));
    setLegFrame(kStickLegFrames[heroIndex][stickStep]);
    setFrame(handBackSprite, formatText("handbackstick%d%d.png", heroIndex, stickStep < kStickStrikeStep ? 0 : 1));

    if (stickStep == kStickSoundStep) MusicManager::playSound("m_stick.mp3");
    if (stickStep == kStickStrikeStep) moveSitckLight(0, 0);
    stickLightSprite->setVisible(stickStep == kStickStrikeStep);
}

// Both cycles start again from their first frame, which restores the legs and the gun.
void Hero1::stopSwing(int step) {
    isStickAction = false;
    stickStep = step;
    stopStep = walkStep = 0;
}

void Hero1::endSwing() {
    stopSwing(kStepDone);
    FightControl::isOnStick = false;
    stickLightSprite->setVisible(false);
    if (gunType != kHandGun) armHands();
}

// Plays one of the two hurt steps per call; a death, swing or roll cancels it. Past that test
// hurtStep indexes two-entry tracks, so it must be 0 or 1 on entry.
void Hero1::setActionHurt() {
    // Restarting the count here makes countHurtFace measure from the latest hurt step, not from
    // the first.
    hurtFaceTimer = 0;
    if (dieStep >= 0 || stickStep >= 0 || dodgeStep >= 0) {
        hurtStep = kStepOff;
        return;
    }
    medicineDestroy();
    if (hurtStep == 0) {
        startHurt();
    } else {
        clearTint();
    }
    setHeroActionFrame(heroHurtFrameBody[hurtStep], heroHurtFrameHandFront[gunType][hurtStep],
                       heroHurtFrameHandBack[gunType][hurtStep], heroHurtFrameHair[hurtStep],
                       heroHurtFrameHead[hurtStep]);
    if (++hurtStep == kHurtSteps) hurtStep = kStepOff;
}

void Hero1::startHurt() {
    setLegFrame(0);
    setHeadFrame("hurt");
    hurtBlood->showBlood(bodySprite->x(), bodySprite->y() + kWoundHeight);
    setHeroColor(255, 127, 127);
    if (hurtSoundCounter > 0) return;
    MusicManager::playSound(kHurtSounds[heroIndex]);
    hurtSoundCounter = 1;
}

// Limits the hurt sound during repeated hits. startHurt sets the counter to 1, four calls take it
// to 5 and the fifth back to 0, which lets the sound play again.
void Hero1::countHurtSound() {
    if (hurtSoundCounter > 0 && ++hurtSoundCounter > kHurtSoundTicks) hurtSoundCounter = 0;
}

void Hero1::countHurtFace() {
    if (hurtFaceTimer < 0) return;
    if (++hurtFaceTimer == kHurtFaceTicks) setHeadFrame("");
    if (hurtFaceTimer > kHurtFaceTicks) hurtFaceTimer = kStepOff;
}

// Runs steps 0 to 11, one per call: step n shows picture n up to 7, and steps 8 to 11 hold picture
// 7. After step 11 isHeroDie is set, and further calls go straight to picture 7.
void Hero1::setActionDie() {
    if (dieStep == 0) startDeath();
    setHeroVisible(false);
    dieSprite->setVisible(true);
    medicineDestroy();

    // The combat layer starts the death again for as long as the hero has no hit points. The fallen stay down.
    const int frame = FightControl::isHeroDie ? kLastDeathFrame : std::clamp(dieStep, 0, kLastDeathFrame);
    setFrame(dieSprite, formatText("herodie%d0%1d.png", heroIndex, frame));
    if (++dieStep > kDeathEndStep) {
        dieStep = kStepDone;
        isDying = false;
        FightControl::isHeroDie = true;
    }
}

void Hero1::startDeath() {
    // A roll left running would go on speeding up the world's scroll.
    if (isDodgeRequested) endDodge();
    if (isStickAction) endSwing();

    face(dieSprite, partRow(kDodge));
    moveHeroDie(0, deathHeight(heroIndex));
    fireSprite->setVisible(false);
    // The flag outlives the step counter, so a death started again stays silent until revive
    // clears it.
    if (!dieSoundPlayed) MusicManager::playSound(kDeathSounds[heroIndex]);
    dieSoundPlayed = true;
}

// Clearing isHeroDie matters for the next death, which would otherwise skip the fall and show its
// last picture at once.
void Hero1::revive() {
    isDying = false;
    dieStep = kStepOff;
    dieSoundPlayed = false;
    stopStep = 0;
    dieSprite->setVisible(false);
    setHeroVisible(true);
    FightControl::isHeroDie = false;
}

void Hero1::pulseGodMode() {
    // Between the two limits the step keeps its last sign. With tintRed at 255 the step is -30 and
    // the level 225, which gives red 235 and green 205.
    if (tintRed > kBrightestPulse) godModeTintStep = -kPulseStep;
    if (tintRed < kDimmestPulse) godModeTintStep = kPulseStep;
    const int level = tintRed + godModeTintStep;
    setHeroColor(static_cast<std::uint8_t>(level + 10), static_cast<std::uint8_t>(level - 20), 100);

    // The effect lasts 100 calls; the 101st puts white over the tint just set and clears both the
    // time and the flag.
    if (++FightControl::dropGodModeTime <= kDropEffectTicks) return;
    setHeroColor(255, 255, 255);
    FightControl::dropGodModeTime = 0;
    FightControl::isDropGodMode = false;
}

void Hero1::burnPowerUp() {
    const bool isOver = ++FightControl::dropPowerUpTime > kDropEffectTicks;
    setHeadFrame(isOver ? "" : "nu");
    powerUpFire->setVisible(!isOver);
    if (!isOver) {
        setHeroColor(255, 200, 200);
        return;
    }
    setHeroColor(255, 255, 255);
    FightControl::dropPowerUpTime = 0;
    FightControl::isDropPowerUp = false;
}

void Hero1::carryMedicine() {
    // The car is handled before the cabinet, so a hero at both delivers one bag and takes the next
    // in the same call. Delivery uses medicineOff, which leaves no bag on the ground.
    if (FightControl::isHeroRobbed && isAtCar) {
        medicineOff();
        ++FightControl::missionRob;
    }
    if (!FightControl::isHeroRobbed && isAtCabinet) medicineOn();
}

void Hero1::medicineOn() {
    FightControl::isHeroRobbed = true;
    bagSprite->setVisible(true);
    followWithBag();
    // A bag dropped earlier may still lie about; a negative count makes updateMedicineDrop hide it
    // on its next call.
    bagDropTicks = kStepOff;
}

void Hero1::medicineOff() {
    FightControl::isHeroRobbed = false;
    bagSprite->setVisible(false);
}

// Drops the bag, if he carries it.
void Hero1::medicineDestroy() {
    // Dodge, hurt and death call this step after step, and this test lets only the first call drop
    // the bag.
    if (!FightControl::isHeroRobbed) return;
    medicineOff();
    droppedBagSprite->setPosition(legSprite->position());
    droppedBagSprite->setVisible(true);
    bagDropTicks = 0;
    schedule(&Hero1::updateMedicineDrop);
}

void Hero1::updateMedicineDrop(float /*elapsed*/) {
    droppedBagSprite->moveBy({-WorldScroll::speedX, 0});
    // The count starts at 0, so the bag is shown for 61 calls and hidden on the 62nd.
    if (bagDropTicks > kDroppedBagFrames || bagDropTicks < 0) {
        droppedBagSprite->setVisible(false);
        unschedule(&Hero1::updateMedicineDrop);
    }
    ++bagDropTicks;
}

}  // namespace ghast
