/*
 * Moves from one menu screen to another in two stages: the request stops the timers and books a
 * one-time switch, and the next frame routes to the new scene and empties the old one.
 */
#include "core/MenuScreen.h"

#include "core/Scenes.h"
#include "core/ScreenChanger.h"

namespace ghast {

void MenuScreen::leaveFor(int sceneId) {
    // Must come before schedule, or it would cancel the switch as well.
    unscheduleAll();
    nextSceneId = sceneId;
    schedule(&MenuScreen::updateSceneReplace);
}

void MenuScreen::addBunker() {
    Sprite* background = addChild(Sprite::createFromFile("background.jpg"));
    background->setAnchor(kLowerLeft);
    background->setPosition(scpInScene(-16, -32));
    background->setScaleX(1.1990632F);
    background->setScaleY(1.6F);
}

void MenuScreen::removeAll() {
    unscheduleAll();
    removeAllChildren();
}

void MenuScreen::leaveNowFor(int sceneId) {
    routeToScene(ownSceneId, sceneId);
    // Also unschedules updateSceneReplace, so the switch is requested only once.
    removeAll();
}

}  // namespace ghast
