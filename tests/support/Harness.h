#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/NumberLabel.h"
#include "engine/scene/Sprite.h"
#include "support/Pbuffer.h"
#include "support/RecordingHost.h"
#include "support/TempDirectory.h"

namespace ghast::test {

/// Plays the host for the real engine: a temporary data directory, a recording host, a chosen seed and date, and a
/// pbuffer that is only set up once something is drawn. Places are in the 960 x 640 design resolution, y up.
class Harness {
public:
    Harness() = default;
    ~Harness() { close(); }

    // Read when the engine is opened; the date also afterwards.
    std::string assetDirectory = GHAST_ASSET_DIR;
    long seed = 1;
    int date = 20240615;  ///< yyyymmdd, local time.
    int surfaceWidth = 960;
    int surfaceHeight = 640;
    engine::AudioOutput audioOutput = engine::AudioOutput::none;
    /// The game, unless set.
    std::function<std::unique_ptr<engine::Application>()> createApplication;

    TempDirectory dataDirectory;
    RecordingHost host;
    /// Every effect and track that was started, in order.
    std::vector<std::string> sounds;

    /// Creates the engine on the data directory as it is, closing any earlier one. Nothing is launched yet.
    void open();
    /// Reports the surface, which launches the application.
    void createSurface();
    void close();
    /// Launches the engine without the game, and answers the empty scene that is then running.
    engine::Scene& startEmptyScene();

    static engine::Engine& engine() { return engine::Engine::current(); }

    /// Steps without drawing.
    static void step(int steps = 1);
    static void stepSeconds(float seconds);
    /// Steps until `isDone` holds, and answers whether it did in time.
    static bool stepUntil(const std::function<bool()>& isDone, float mostSeconds = 10);

    static void touch(engine::TouchPhase phase, engine::Vec2 place, int finger = 0);
    /// Each of these four posts its touch and steps until it has been delivered.
    static void press(engine::Vec2 place, int finger = 0);
    static void drag(engine::Vec2 place, int finger = 0);
    static void release(engine::Vec2 place, int finger = 0);
    static void tap(engine::Vec2 place, int finger = 0);
    /// Taps the middle of the topmost showing sprite of that frame; throws if there is none.
    static void tapFrame(std::string_view frame);

    /// Calls `visit` for every node of the running scene that is not hidden, in drawing order among siblings.
    static void forEachVisibleNode(const std::function<void(engine::Node&)>& visit);
    /// The sprites of that frame (or picture file) that are not hidden, not clear and at least partly on the screen.
    static std::vector<engine::Sprite*> showingSprites(std::string_view frame);
    static bool isShowing(std::string_view frame) { return !showingSprites(frame).empty(); }
    /// Whether a number label that is not hidden reads exactly this.
    static bool isShowingText(std::string_view text);
    static engine::Vec2 centerOf(const engine::Node& node);

    /// The first node of that class in the running scene, hidden or not; null if there is none.
    template <class T>
    static T* findNode() {
        return static_cast<T*>(findNodeWhere([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }
    static engine::Node* findNodeWhere(const std::function<bool(engine::Node&)>& matches);

    int timesPlayed(std::string_view sound) const;
    static const std::vector<std::string>& unusableAssets() { return engine().assets().unusable(); }

    void draw();
    /// Draws, and answers the surface's pixels, top row first.
    engine::Image screenshot();
    void saveScreenshot(const std::string& path) { savePng(screenshot(), path); }
    /// Destroys the GL context and reports a new one, as a phone may at any time.
    void recreateContext();

private:
    std::optional<Pbuffer> pbuffer_;
};

}  // namespace ghast::test
