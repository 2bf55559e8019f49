#pragma once

#include "battle/actors/BattleShared.h"
#include "core/Nodes.h"

namespace ghast {

/// The item that a dead walker may leave. A battle has one, which shows one item at a time: it hops on the ground
/// until the hero walks over it or ten seconds have passed. The node itself stays at the combat layer's origin.
class Drop : public Node {
public:
    enum Type {
        kHeal,
        kHandGunBullets,
        kShotGunBullets,
        kAK47Bullets,
        kIceBullets,
        kCannonBullets,
        kFlameBullets,
        kAK47Trial,
        kIceGunTrial,
        kLaserTrial,
        kGodMode,
        kPowerUp,
        kBomb,
        kTypeCount,
    };

    /// This battle lends the man a gun, and he has not picked it up yet.
    static inline bool isTryBattle = false;

    static std::unique_ptr<Drop> create() { return std::make_unique<Drop>(); }
    Drop();

    /// Chooses the next item and rolls its amount. A gun trial that is due takes its place.
    void setDropType(int type);
    void setDropPosition(Vec2 position) { dropRoot->setPosition(position); }
    void showDrop(float x, float y);
    /// Gives the hero the item.
    void pickUp();

    float centerX() const { return dropRoot->x(); }
    float left() const { return centerX() - dropRoot->contentSize().width / 2; }
    float right() const { return centerX() + dropRoot->contentSize().width / 2; }

    int dropType = kHeal;
    int bulletAmount = 0;
    /// An item lies on the ground and can be picked up.
    bool isShowing = false;

private:
    static void addBullet(int type, int amount);

    void move(float dx, float dy) { dropRoot->moveBy({dx, dy}); }
    void setItemOpacity(int opacity);
    void setLabelsY(float y);
    void takeOffGround();
    void hideDrop();
    void endFade();

    void updateDrop(float elapsed);
    void updateHide(float);
    void updatePick(float);
    void raiseLabels();
    void stepBanner();

    Node* dropRoot;
    Sprite* glowSprite;
    Sprite* itemSprite;
    Sprite* plusLabel;
    Sprite* amountLabel;
    Sprite* trialBanner;
    float bobSpeed;
    float lifeTime;  ///< In seconds.
    int bannerStep = kStepOff;
};

}  // namespace ghast
