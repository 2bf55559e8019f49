#pragma once

#include "support/GameFixture.h"

namespace ghast::test {

using State = FightControl;

/// Stands in for a screen.
struct BlankScreen : Layer {
    explicit BlankScreen(int id) : sceneId(id) {}
    const int sceneId;
};

/// The real core with blank screens and grey pictures, so that its tests depend on no screen and no art.
class CoreFixture : public GameFixture {
protected:
    CoreFixture();

    /// The id of the running screen; 0 between screens.
    static int runningScreen();
    /// The atlases of which any frame is loaded, without ".plist", in alphabetical order.
    static std::vector<std::string> loadedAtlases();
};

}  // namespace ghast::test
