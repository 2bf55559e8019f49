#pragma once

#include "core/Nodes.h"

namespace ghast {

/// The banner that drops in from the top of the battle with the title of a new achievement, and leaves again.
class AchieveBar : public Node {
public:
    static std::unique_ptr<AchieveBar> create() { return std::make_unique<AchieveBar>(); }
    AchieveBar();

    /// A banner that is still on its way starts again from where it is, with the new title.
    void showBar(int index);

    bool isBusy = false;

private:
    void update(float);
    void easeToward(float y);

    Node* container;
    Sprite* title;
    int barStep = -1;
};

}  // namespace ghast
