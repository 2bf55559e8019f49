/*
 * Feeds touches and back keys to the engine and checks who hears them. Listeners note events in
 * one shared log in the order of delivery, and heard empties it, so each check covers only what
 * came since the last. Menus adds a menu below a plain node, and a listener m that hears just the
 * touches the menu leaves alone. Raw touch calls wait for the next step, while press, drag,
 * release and tap are checked without one.
 */
#include <cmath>
#include <utility>

#include "engine/scene/Menu.h"
#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

enum class Role { declines, shares, swallows, receivesAll };

/// Writes its name and what it hears: + began, ~ moved, - ended, x cancelled, < the back key.
class Listener : public Layer {
public:
    Listener(std::string& log, char name, Role role, int priority)
        : log_(log), name_(name), role_(role), priority_(priority) {}

    void onEnter() override {
        Layer::onEnter();
        listenToBackKey();
        if (role_ == Role::receivesAll) return listenToAllTouches(priority_);
        // A declining listener registers as swallowing too; its false answer leaves the touch
        // free, since only a claimed touch is swallowed.
        listenToSingleTouches(priority_, role_ == Role::shares ? Swallow::no : Swallow::yes);
    }
    bool onTouchBegan(const Touch& touch) override {
        note('+');
        lastLocation = touch.location;
        // The callback may take this listener out of the scene, and the role is read after it, so
        // the test counts on the listener living until the call returns.
        if (onBegan) onBegan();
        return role_ != Role::declines;
    }
    void onTouchMoved(const Touch& /*touch*/) override { note('~'); }
    void onTouchEnded(const Touch& /*touch*/) override { note('-'); }
    void onTouchCancelled(const Touch& /*touch*/) override { note('x'); }
    void onBackKey() override { note('<'); }

    std::function<void()> onBegan;
    Vec2 lastLocation;

private:
    void note(char what) { log_ += {name_, what}; }

    std::string& log_;
    char name_;
    Role role_;
    int priority_;
};

class Input : public EngineFixture {
protected:
    void SetUp() override { scene = &startEmptyScene(); }

    Listener* add(char name, Role role, int priority = 0) {
        return scene->addChild(std::make_unique<Listener>(log, name, role, priority));
    }
    std::string heard() { return std::exchange(log, {}); }

    Scene* scene = nullptr;
    std::string log;
};

// Lower numbers come first: d, then c and b at 0, the later one first, until b swallows. Only
// those who claimed the touch hear its end, so c does not. With b gone, a gets its turn, and m
// follows in spite of its -500, because listeners to all touches come after the single ones.
TEST_F(Input, HandlersAreAskedByPriorityThenLatestFirstUntilOneSwallows) {
    add('m', Role::receivesAll, -500);
    add('a', Role::shares, 1);
    Listener* swallower = add('b', Role::swallows);
    add('c', Role::declines);
    add('d', Role::shares, -1);

    press({10, 10});
    drag({20, 20});
    release({20, 20});
    EXPECT_EQ(heard(), "d+c+b+d~b~d-b-");

    swallower->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(heard(), "d+c+a+m+d-a-m-");
}

// The first step delivers the first finger's start and holds back its end, the second brings
// nothing, and the third brings the end and the next start. The other finger's start and move pass
// in the first step.
TEST_F(Input, TheShortestTapLastsTwoStepsAndHoldsUpOnlyItsOwnFinger) {
    add('m', Role::receivesAll);
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended, TouchPhase::began}) touch(phase, {1, 1}, 0);
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::moved}) touch(phase, {1, 1}, 1);
    for (const char* expected : {"m+m+m~", "", "m-m+"}) {
        step();
        EXPECT_EQ(heard(), expected);
    }
}

TEST_F(Input, SurfacePixelsBecomeDesignCoordinates) {
    Listener* listener = add('a', Role::shares);
    engine().surfaceChanged(1920, 320);
    engine().surfaceChanged(0, 0);
    engine().touch(TouchPhase::began, 0, {480, 80});
    step();
    // Each axis has its own scale: 480 x 960 / 1920 = 240 across, and 80 x 640 / 320 = 160 down
    // from the top, which is 480 up. The empty surface must not have replaced that scale.
    EXPECT_EQ(listener->lastLocation, (Vec2{240, 480}));
}

TEST_F(Input, NonsenseNeverLeavesAFingerDown) {
    add('m', Role::receivesAll);
    tap({NAN, 5});
    release({5, 5}, 7);
    drag({5, 5}, 7);
    EXPECT_EQ(heard(), "");

    // A finite place far outside still counts. A second start cancels the first, and an end is
    // delivered even without a usable place.
    press({-5000, 1e9F});
    press({5, 5});
    release({NAN, NAN});
    EXPECT_EQ(heard(), "m+mxm+m-");
}

// Only the two touches already delivered are cancelled. Finger 2 was still waiting for a step, so
// it is dropped unheard, as are finger 3 and the back key during the pause.
TEST_F(Input, TheBackgroundCancelsEveryTouch) {
    add('m', Role::receivesAll);
    press({5, 5}, 0);
    press({5, 5}, 1);
    touch(TouchPhase::began, {5, 5}, 2);
    engine().pause();
    touch(TouchPhase::began, {5, 5}, 3);
    engine().backKey();
    engine().resume();
    release({5, 5}, 0);
    EXPECT_EQ(heard(), "m+m+mxmx");
}

TEST_F(Input, AHandlerMayRemoveItselfAndThoseAfterIt) {
    add('a', Role::shares);
    add('b', Role::shares)->onBegan = [this] { scene->removeAllChildren(); };
    tap({5, 5});
    EXPECT_EQ(heard(), "b+");
}

// The request alone stops delivery: a is not asked, and b does not hear its own end. The release
// after the fade belongs to a press lost during it, so only a fresh tap reaches the new scene.
TEST_F(Input, NoneIsDeliveredFromTheRequestForASceneToTheEndOfItsFade) {
    add('a', Role::shares);
    add('b', Role::shares)->onBegan = [this] {
        engine().director().replaceScene(Scene::create(std::make_unique<Listener>(log, 'n', Role::receivesAll, 0)), 1);
    };
    tap({5, 5});
    stepSeconds(0.7F);
    press({5, 5});
    engine().backKey();
    stepSeconds(0.5F);
    release({5, 5});
    EXPECT_EQ(heard(), "b+");

    tap({5, 5});
    engine().backKey();
    step();
    EXPECT_EQ(heard(), "n+n-n<");
}

class Menus : public Input {
protected:
    static constexpr Vec2 kOnItem{480, 320};
    static constexpr Vec2 kOnOther{680, 320};

    void SetUp() override {
        Input::SetUp();
        add('m', Role::receivesAll);
        holder = scene->addChild(Node::create());
        menu = holder->addChild(Menu::create());
        item = addItem("item", [this] { log += "fired"; });
        addItem("other", [this] { log += "other"; })->setX(200);
    }

    MenuItem* addItem(const std::string& name, MenuItem::Callback callback) {
        // The frames carry only a name, by which isShowing tells them apart, and a size, which
        // gives the item its touch area.
        const auto frame = [](const std::string& frameName) {
            return std::make_shared<SpriteFrame>(SpriteFrame{.name = frameName, .untrimmedSize = {100, 50}});
        };
        return menu->addChild(MenuItem::create(frame(name), frame(name + " pressed"), std::move(callback)));
    }

    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
};

TEST_F(Menus, AnItemLooksPressedUnderTheFingerAndFiresWhenItLiftsThere) {
    press(kOnItem);
    EXPECT_TRUE(isShowing("item pressed"));
    drag(kOnOther);
    EXPECT_TRUE(isShowing("item") && isShowing("other"));
    drag(kOnItem);
    EXPECT_TRUE(isShowing("item pressed"));
    tap(kOnOther, 1);
    release(kOnItem);
    EXPECT_EQ(heard(), "m+m-fired") << "the second finger is not the menu's";
    EXPECT_TRUE(isShowing("item"));

    press(kOnItem);
    release(kOnOther);
    press(kOnItem);
    touch(TouchPhase::cancelled, kOnItem);
    step();
    EXPECT_EQ(heard(), "");
}

// Each switch is turned off under a held finger, so the release fires nothing. The tap while it is
// off goes unclaimed to m, and the one after it is back on fires.
TEST_F(Menus, WhatIsOutOfActionNeitherClaimsNorFires) {
    const std::vector<std::function<void(bool)>> switches{
        [&](bool on) { menu->setEnabled(on); },         [&](bool on) { item->setEnabled(on); },
        [&](bool on) { item->setVisible(on); },         [&](bool on) { holder->setVisible(on); },
        [&](bool on) { holder->setScale(on ? 1 : 0); },
    };
    for (const auto& turn : switches) {
        press(kOnItem);
        turn(false);
        release(kOnItem);
        tap(kOnItem);
        turn(true);
        tap(kOnItem);
        EXPECT_EQ(heard(), "m+m-fired");
    }
}

TEST_F(Menus, AnItemMayGoWhileHeldOrTakeItsMenuWithIt) {
    press(kOnItem);
    item->removeFromParent();
    step();
    release(kOnItem);
    addItem("closer", [this] {
        // Removes the very item whose callback is running, which then still writes to the log.
        holder->removeFromParent();
        log += "closed";
    });
    tap(kOnItem);
    tap(kOnItem);
    EXPECT_EQ(heard(), "closedm+m-");
}

}  // namespace
}  // namespace ghast::test
