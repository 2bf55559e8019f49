#pragma once

#include "hub/SlidingPopup.h"

namespace ghast {

class MyList;

/// The hub's list of achievements. A drag anywhere scrolls it. It removes itself once it has slid out again.
class AchieveMenu : public SlidingPopup {
public:
    static std::unique_ptr<AchieveMenu> create();

    AchieveMenu();

    void showAchieve();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { isOn = false; }
    void onTouchCancelled(const Touch& /*touch*/) override { isOn = false; }

private:
    void backCallBack();
    void updateAchieve(float);
    void updateHide(float);
    void updateMove(float);

    MyList* list = nullptr;
    Vec2 touchStart;    ///< Where the finger was at its last event.
    float speedY = 0;   ///< Of the list, in units a tick.
    bool isOn = false;  ///< A finger is down.
};

}  // namespace ghast
