#include "hub/AchieveMenu.h"

#include "core/ScreenChanger.h"
#include "core/TextureManager.h"
#include "core/Widgets.h"
#include "hub/MissionMenu.h"
#include "hub/MyList.h"

namespace ghast {
namespace {

constexpr int kListZ = 20;
constexpr float kPressedScale = 0.6F;
constexpr float kSnapHeight = scpYInScene(10);

// Where the list's container stands when it shows the first rows and the last.
constexpr float kTopOfList = scpYInScene(212);
constexpr float kEndOfList = scpYInScene(1940);
constexpr float kSpringSpeed = scpYInScene(2.5F);
constexpr float kGlide = 0.95F;

}  // namespace

std::unique_ptr<AchieveMenu> AchieveMenu::create() {
    TextureManager::pCache().addAtlas(kAchievementAtlas);
    return std::make_unique<AchieveMenu>();
}

AchieveMenu::AchieveMenu() {
    setContentSize({854, 480});
    // The title's picture is the whole board, so the back button goes over it.
    addSprite(*this, "achievementtitle.png", scpInScene(240, 290));
    MenuItem* back = addButton(*addMenu(*this), "achieveback.png", scpInScene(420, 20), [this] { backCallBack(); });
    back->pressedPicture().setScale(kPressedScale);

    list = addChild(MyList::create(), kListZ);
    list->setPosition(scpInScene(25, 25));
    list->setVisible(false);
    schedule(&AchieveMenu::updateMove, kTickInterval);
}

void AchieveMenu::showAchieve() {
    unschedule(&AchieveMenu::updateHide);
    schedule(&AchieveMenu::updateAchieve, kTickInterval);
    speedY = 0;
}

void AchieveMenu::backCallBack() {
    playButtonSound();
    unscheduleAll();
    MissionMenu::menuEnable = true;
    schedule(&AchieveMenu::updateHide, kTickInterval);
}

// The list's clip stays put on the screen, so its lower rows are hidden while the popup moves: they would show over
// the hub.
void AchieveMenu::updateAchieve(float) {
    const bool hasArrived = slideIn(kSnapHeight);
    list->setShowVisible(hasArrived);
    if (hasArrived) unschedule(&AchieveMenu::updateAchieve);
}

void AchieveMenu::updateHide(float) {
    list->setShowVisible(false);
    if (slideOut()) removeFromParent();
}

bool AchieveMenu::onTouchBegan(const Touch& touch) {
    isOn = true;
    touchStart = toLocal(touch.location);
    return true;
}

void AchieveMenu::onTouchMoved(const Touch& touch) {
    const Vec2 touchNow = toLocal(touch.location);
    speedY = touchNow.y - touchStart.y;
    touchStart = touchNow;
}

void AchieveMenu::updateMove(float) {
    Node& rows = *list->container;
    const auto isInBounds = [&rows] { return rows.y() >= kTopOfList && rows.y() <= kEndOfList; };
    if (!isOn && !isInBounds()) {
        rows.moveBy({0, rows.y() < kTopOfList ? kSpringSpeed : -kSpringSpeed});
        speedY = 0;
    }
    if (isInBounds()) rows.moveBy({0, speedY});
    speedY *= kGlide;
}

}  // namespace ghast
