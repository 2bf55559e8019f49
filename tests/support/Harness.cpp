/*
 * Drives the real engine from a test, which supplies the surface, the clock, the steps and the
 * touches that a device would. The engine is opened first, then reporting a surface launches the
 * application, and stepping moves it forward. Touches are given in design coordinates and
 * converted to surface ones before they are posted. Lookups walk the running scene's node tree,
 * and drawing sets up a pbuffer on first use.
 */
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "entry/Library.h"

namespace ghast::test {
namespace {

using namespace engine;

std::time_t noonOf(int date) {
    // For 20240615 the day is 15, the month 202406 % 100 - 1 = 5, as tm counts from zero, and the
    // year 2024 - 1900 = 124.
    std::tm local{.tm_hour = 12, .tm_mday = date % 100, .tm_mon = date / 100 % 100 - 1, .tm_year = date / 10000 - 1900};
    // Lets mktime work out daylight saving. Left at zero, a summer date would be read as standard
    // time and come out an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

void walkVisible(Node& node, const std::function<void(Node&)>& visit) {
    // Returning before the children makes a hidden node hide its whole subtree, even children that
    // are visible themselves.
    if (!node.isVisible()) return;
    visit(node);
    for (const auto& child : node.children()) walkVisible(*child, visit);
}

// Depth first, a parent before its children, and hidden nodes are searched too, unlike in
// walkVisible.
Node* search(Node& node, const std::function<bool(Node&)>& matches) {
    if (matches(node)) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = search(*child, matches)) return found;
    }
    return nullptr;
}

bool reachesTheScreen(const Node& node) {
    const Size screen = Harness::engine().view().designSize();
    const auto [width, height] = node.contentSize();
    const Vec2 a = node.toScreen({0, 0});
    const Vec2 b = node.toScreen({width, 0});
    const Vec2 c = node.toScreen({0, height});
    const Vec2 d = node.toScreen({width, height});
    // All four corners are compared because rotation or mirroring can make any of them the
    // outermost. The test is therefore on the bounding box.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    // Strict comparison leaves out a box that only touches an edge: on a 960 wide screen, one from
    // 960 to 1000 gives 960 < 960, which is false. A box without area fails as well.
    return std::max(left, 0.0F) < std::min(right, screen.width) &&
           std::max(bottom, 0.0F) < std::min(top, screen.height);
}

}  // namespace

void Harness::open() {
    close();
    // The clock reads date at each call, so a test can move the day while the engine runs. The
    // engine is given pointers into this object, which is why the destructor closes it.
    library::open({.assetDirectory = assetDirectory,
                   .dataDirectory = dataDirectory.path(),
                   .host = &host,
                   .createApplication = createApplication,
                   .audioOutput = audioOutput,
                   .wallClock = [this] { return noonOf(date); },
                   .randomSeed = seed});
    // Set before createSurface launches the application, so sounds played during launch are
    // recorded. The list is not cleared here and runs on across restarts.
    engine().audio().onPlay = [this](std::string_view name) { sounds.emplace_back(name); };
}

void Harness::createSurface() {
    library::withEngine([this](Engine& opened) { opened.surfaceCreated(surfaceWidth, surfaceHeight); });
}

void Harness::close() {
    // The engine goes first, so that its GL context still exists while it closes.
    library::close();
    pbuffer_.reset();
}

Scene& Harness::startEmptyScene() {
    struct Empty : Application {
        bool didFinishLaunching() override {
            engine().director().replaceScene(Scene::create());
            return true;
        }
    };
    // This stays set, so a later open on the same harness also gets the empty application.
    createApplication = [] { return std::make_unique<Empty>(); };
    open();
    createSurface();
    step();
    return *engine().director().runningScene();
}

void Harness::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        if (!library::withEngine(&Engine::step)) throw std::runtime_error("the step did not run to its end");
    }
}

// Rounds to the nearest whole step, so less than half a step runs none.
void Harness::stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

bool Harness::stepUntil(const std::function<bool()>& isDone, float mostSeconds) {
    // The condition is checked before each step, so one that already holds costs no step. It is
    // asked again at the end, so it should have no side effects.
    for (long left = std::lround(mostSeconds * kStepsPerSecond); left > 0 && !isDone(); --left) step();
    return isDone();
}

void Harness::touch(TouchPhase phase, Vec2 place, int finger) {
    library::withEngine([&](Engine& opened) { opened.touch(phase, finger, opened.view().toSurface(place)); });
}

void Harness::press(Vec2 place, int finger) {
    touch(TouchPhase::began, place, finger);
    step(2);  // The shortest that a touch can last, so that its end is not held back.
}

void Harness::drag(Vec2 place, int finger) {
    touch(TouchPhase::moved, place, finger);
    step();
}

void Harness::release(Vec2 place, int finger) {
    touch(TouchPhase::ended, place, finger);
    step();
}

// Takes three steps in all: two in press and one in release.
void Harness::tap(Vec2 place, int finger) {
    press(place, finger);
    release(place, finger);
}

void Harness::tapFrame(std::string_view frame) {
    const auto sprites = showingSprites(frame);
    if (sprites.empty()) throw std::runtime_error(std::string(frame) + " is not showing, so it cannot be tapped");
    // Among overlapping siblings the last one found is drawn on top.
    tap(centerOf(*sprites.back()));
}

void Harness::forEachVisibleNode(const std::function<void(Node&)>& visit) {
    if (Scene* scene = engine().director().runningScene()) walkVisible(*scene, visit);
}

std::vector<Sprite*> Harness::showingSprites(std::string_view frame) {
    std::vector<Sprite*> found;
    forEachVisibleNode([&](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || !sprite->frame() || sprite->frame()->name != frame) return;
        if (sprite->opacity() > 0 && reachesTheScreen(*sprite)) found.push_back(sprite);
    });
    return found;
}

bool Harness::isShowingText(std::string_view text) {
    bool isFound = false;
    forEachVisibleNode([&](Node& node) {
        const auto* label = dynamic_cast<NumberLabel*>(&node);
        if (label && label->text() == text) isFound = true;
    });
    return isFound;
}

Vec2 Harness::centerOf(const Node& node) {
    return node.toScreen({node.contentSize().width / 2, node.contentSize().height / 2});
}

Node* Harness::findNodeWhere(const std::function<bool(Node&)>& matches) {
    Scene* scene = engine().director().runningScene();
    return scene ? search(*scene, matches) : nullptr;
}

int Harness::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

void Harness::draw() {
    // The size is fixed at the first draw. A changed surfaceWidth or surfaceHeight takes effect
    // here only after close or recreateContext.
    if (!pbuffer_) pbuffer_.emplace(surfaceWidth, surfaceHeight);
    library::withEngine(&Engine::draw);
}

Image Harness::screenshot() {
    draw();
    return pbuffer_->read();
}

void Harness::recreateContext() {
    // The old context is gone before the engine hears of the new surface. Its replacement is made
    // at the next draw.
    pbuffer_.reset();
    createSurface();
}

}  // namespace ghast::test
