#pragma once

#include "core/FreeCoins.h"
#include "core/Nodes.h"

namespace ghast {

/// The breathing button that opens the offer wall, except during the tutorial.
class FreeButton : public Node {
public:
    /// The type tells analytics which of these buttons was tapped.
    static std::unique_ptr<FreeButton> create(int type) { return std::make_unique<FreeButton>(type); }

    explicit FreeButton(int buttonType);

    /// Places the button's centre.
    void setFreeButtonPosition(Vec2 position) { menu->setPosition(position); }
    void setOpacity(int opacity) { item->setOpacity(opacity); }
    void setMenuEnable(bool enabled) { menu->setEnabled(enabled); }

private:
    void freeButtonItemCallBack();
    void breathe(float);

    const int type;
    float breath;  ///< What a frame adds to the width.
    Menu* menu;
    MenuItem* item;
    FreeCoins* freeCoins;
};

}  // namespace ghast
