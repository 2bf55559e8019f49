#pragma once

#include <vector>

#include "battle/actors/BattleShared.h"
#include "core/Nodes.h"

namespace ghast {

class Boss;
class Car;
class Dog;
class Drop;
class DropBomb;
class Hero1;
class Medicine;
class Walker1;

/// The combat layer. It owns every actor, passes the controls' wishes on to the hero, and deals all of his damage.
/// The actors are made once and recycle themselves.
class LayerFight : public Layer {
public:
    static std::unique_ptr<LayerFight> createLayerFitht() { return std::make_unique<LayerFight>(); }
    LayerFight();

    void onExit() override;

    /// Stops the fighters. The drop, the bomb and the props go on.
    void pause();
    void resume();

    Hero1* hero = nullptr;
    std::vector<Walker1*> walkers;
    Dog* dog = nullptr;
    Drop* drop = nullptr;
    DropBomb* dropBomb = nullptr;
    Boss* boss = nullptr;          ///< Boss mode only.
    Medicine* medicine = nullptr;  ///< Rob mode only.
    Car* car = nullptr;            ///< Rob mode only.

private:
    // LayerFight.cpp: the set-up and the cannon's blast.
    Sprite* addShadow(float scale);
    void addBoss();
    void addHero();
    void addWalkers(int count);
    void addCannonBlast();
    void forEachFighter(void (Node::*action)());
    void startCannonBlast();
    void updateFire(float);
    void dealGunFireSmoke();

    // LayerFightTick.cpp
    void update(float);
    void detonateBomb();
    void markRobZones();
    void showLevelUp();
    void collectDrop();
    void dealDrop();
    void placeShadows();
    void placeBossShadow();
    void switchGun();
    void startHeroDeath();
    void driveHero();
    void startDodge();
    void startSwing();

    // LayerFightDamage.cpp. A distance is measured from the hero, and is positive in front of him.
    float facing() const;
    float getHeroWalkerDistance(const Walker1& walker) const;
    float getHeroDogDistance() const;
    float getHeroBossDistance() const;
    /// The nearest walker, dog or boss in front of the hero; null if there is none.
    Node* getNearestWalker() const;
    void dealGun();
    void startShot();
    void continueLaser();
    void hitNearest();
    void hitAllInReach();
    void dealMultiDamage(Walker1& walker, const Node* nearest);
    void dealMultiDamageBoss(const Node* nearest);
    void dealMultiDamageDog(const Node* nearest);
    void dealStick();
    void dealBomb(int step);

    Sprite* heroShadow = nullptr;  ///< Also plays the level-up's column of light.
    std::vector<Sprite*> walkerShadows;
    Sprite* bossShadow = nullptr;
    Sprite* dogShadow = nullptr;
    Sprite* levelUpSprite = nullptr;
    Sprite* fireSmokeSprite = nullptr;
    int fireSmokeStep = kStepOff;
    int lastShootStep = kStepOff;  ///< The hero's shootStep at the end of the last tick.
    int countLaser = 0;            ///< The step at which a laser that was let go last hit.
    int levelUpCount = 0;
    bool isBombSpent = false;  ///< The running explosion has served the request that set it off.
};

}  // namespace ghast
