#include "core/MenuScreen.h"

#include "core/Scenes.h"

namespace ghast {

void MenuScreen::leaveFor(int sceneId) {
    unscheduleAll();
    nextSceneId = sceneId;
    schedule(&MenuScreen::updateSceneReplace);
}

void MenuScreen::removeAll() {
    unscheduleAll();
    removeAllChildren();
}

void MenuScreen::updateSceneReplace(float) {
    routeToScene(ownSceneId, nextSceneId);
    removeAll();
}

}  // namespace ghast
