#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "battle/actors/BattleShared.h"
#include "battle/actors/HeroPoses.h"
#include "core/Constants.h"
#include "engine/scene/Sprite.h"

namespace ghast {

class BulletCase;
class HeroHurtBlood;

/// The player's hero: a puppet of part sprites, placed around the legs from the tables of HeroPoses.h.
///
/// The layers drive it by writing its public fields, and it acts on them at the next tick of the timer that serves
/// them. It only animates, takes bullets and plays sounds; all damage is the combat layer's business.
class Hero1 : public engine::Node {
public:
    /// The current hero with the current gun. It is FightControl::hero until it is destroyed or a newer one is made.
    static std::unique_ptr<Hero1> heroWithinLayer();

    Hero1();
    ~Hero1() override;

    void onEnter() override;

    /// The x of the body, from which distances, hits and pick-ups are measured.
    float centerX() const { return bodySprite->x(); }
    /// The lower left corner of the legs.
    engine::Vec2 getHeroPosition() const { return legSprite->position(); }
    void setHeroPosition(engine::Vec2 position);

    /// The puppet only: not the roll, the death or the effects.
    void setHeroVisible(bool visible);
    void setHeroColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    int withGunType() const { return gunType; }
    /// Takes up this gun, or the next one that is unlocked. Does nothing during a dodge.
    void setGunType(int gun);

    /// Undoes the death. The hit points are the caller's to restore.
    void revive();

    const int heroIndex;
    int gunType;
    float hitPoints;

    // What the layers ask for.
    bool isWalking = false;
    bool isTurnRequested = false;
    bool isDodgeRequested = false;  ///< Stays set while the roll runs.
    bool isStickAction = false;
    bool isDying = false;
    bool isAtCabinet = false;
    bool isAtCar = false;

    // What the layers only read.
    bool isFacingRight = true;
    bool isShooting = false;

    int shootStep = kStepOff;
    int dodgeStep = kStepDone;
    int stickStep = kStepOff;
    int hurtStep = kStepOff;
    int dieStep = kStepOff;

    engine::Sprite* dodgeSprite = nullptr;

private:
    static constexpr int kBulletCaseCount = 30;
    static constexpr int kBehindBody = 0;
    static constexpr int kBeforeBody = 8;

    // The rig (Hero1.cpp).
    void heroInit();
    void addSprites();
    void addEffects();
    static void setFrame(engine::Sprite* sprite, std::string_view name);
    void setLegFrame(int number);
    void setHeadFrame(const char* mood);
    float facing() const { return isFacingRight ? 1.F : -1.F; }
    bool holdsLongGun() const;
    bool showsHandFront() const;

    void face(engine::Sprite* sprite, const PartPosition& row) const;
    void place(engine::Sprite* sprite, const PartPosition& row, float a, float b) const;
    const PartPosition& partRow(hero_poses::PartRow row) const;
    const PartPosition& handBackRow() const;
    void moveBody(float a, float b);
    void followWithBag();
    void moveHandFront(float a, float b);
    void moveHandBack(float a, float b);
    void moveHair(float a, float b) { place(hairSprite, partRow(hero_poses::kHair), a, b); }
    void moveHead(float a, float b) { place(headSprite, partRow(hero_poses::kHead), a, b); }
    void moveGunFire(float a, float b) { place(fireSprite, partRow(hero_poses::kFire), a, b); }
    void moveGunFire2(float a, float b) { place(laserSprite, partRow(hero_poses::kLaser), a, b); }
    void moveDodge(float a, float b) { place(dodgeSprite, partRow(hero_poses::kDodge), facing() * a, b); }
    void moveSitckLight(float a, float b) { place(stickLightSprite, partRow(hero_poses::kStickLight), a, b); }
    void moveHeroDie(float a, float b) { place(dieSprite, partRow(hero_poses::kDeath), a, b); }

    void setHeroActionFrame(PartPose body, PartPose handFront, PartPose handBack, PartPose hair, PartPose head);
    float restingHandRotation() const;
    void applyWalkPose();
    void applyShootPose();
    void faceAndSettle();
    void setHandBackZOrder(int zOrder);
    void takeGunInHand();
    void refreshStance();
    void clearTint();

    void updateWalk(float elapsed);
    void updateStop(float elapsed);
    void restLegs();
    void setAction();
    void setActionWalk();
    void setActionStop();

    // Shots and the gun switch (Hero1Guns.cpp).
    void updateShoot(float elapsed);
    void turn();
    void setActionShoot();
    void startShot();
    void discharge();
    void endShot(int step = kStepOff);
    void armHands();
    int& bullets() const;
    void placeGunFire(const MuzzleOffset& offset);
    void showFlash(int frames);
    void showGunFire();
    void showGunFireHandGun();
    void showGunFireShotGun();
    void showGunFireAK47();
    void showGunFireIceGun();
    void showFrost();
    void showFlame();
    void showGunFireLaser();
    void showBeam();
    void showBulletCase();

    // Dodge, stick, hurt, death, drops and the bag (Hero1Actions.cpp).
    void setActionDodge();
    void showRoll();
    void endDodge();
    void setActionStick();
    void takeStickInHand();
    void showSwing();
    void stopSwing(int step);
    void endSwing();
    void setActionHurt();
    void startHurt();
    void countHurtSound();
    void countHurtFace();
    void setActionDie();
    void startDeath();
    void pulseGodMode();
    void burnPowerUp();
    void carryMedicine();
    void medicineOn();
    void medicineOff();
    void medicineDestroy();
    void updateMedicineDrop(float elapsed);

    int walkStep = 1;
    int stopStep = 1;
    bool dieSoundPlayed = false;
    bool legNeedsReset = true;  ///< The legs still show a walking frame.
    bool holdsStick = false;    ///< The back hand shows the stick, which hangs and turns unlike a gun.
    int hurtFaceTimer = kStepOff;
    int hurtSoundCounter = 0;
    int bagDropTicks = kStepOff;
    int godModeTintStep = -20;
    int tintRed = 255;

    engine::Sprite* legSprite = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* handFrontSprite = nullptr;
    engine::Sprite* handBackSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* headSprite = nullptr;
    engine::Sprite* fireSprite = nullptr;
    engine::Sprite* laserSprite = nullptr;
    engine::Sprite* stickLightSprite = nullptr;
    engine::Sprite* dieSprite = nullptr;
    engine::Sprite* bagSprite = nullptr;
    engine::Sprite* droppedBagSprite = nullptr;
    engine::Node* powerUpFire = nullptr;
    HeroHurtBlood* hurtBlood = nullptr;
    std::array<BulletCase*, kBulletCaseCount> bulletCases{};
    int bulletCaseIndex = 0;
};

}  // namespace ghast
