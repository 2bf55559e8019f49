#pragma once

#include "core/Nodes.h"

namespace ghast {

/// The picture that points at what the tutorial wants done next. It bobs by itself.
class TutorialHint : public Sprite {
public:
    /// The hint of the current step, for the screen with this scene id. Add it at the screen's origin.
    static std::unique_ptr<TutorialHint> create(int sceneId) { return std::make_unique<TutorialHint>(sceneId); }

    explicit TutorialHint(int sceneId);

    /// Shows the current step. On a step that belongs to another screen the hint stays where it is.
    void setTutoria();

private:
    void updateTutorial(float);

    int screen;
    int shownStep = -1;
    bool hintVertical = false;  ///< It bobs up and down, not sideways.
    int hintStep = 0;           ///< The tick of the bob.
};

}  // namespace ghast
