#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/StepClock.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/host/Host.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"

namespace engine {

struct Config {
    std::string assetDirectory;
    std::string dataDirectory;
    Host* host = nullptr;  ///< Never null, and outlives the engine.
    std::function<std::unique_ptr<Application>()> createApplication;
    AudioOutput audioOutput = AudioOutput::device;
    std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };
    std::optional<long> randomSeed;  ///< The wall clock's time unless given.
};

/// Owns every service that a game uses, and turns the host's calls into steps and frames.
///
/// There is one at a time. It takes no lock itself: whoever calls it from several threads holds one.
class Engine {
public:
    static Engine& current() { return *current_; }

    explicit Engine(Config config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // What the game uses. The settings and the host work from construction on, also after the engine has ended.

    Assets& assets() { return assets_; }
    Settings& settings() { return settings_; }
    Host& host() const { return *config_.host; }
    Audio& audio() { return audio_; }
    GLView& view() { return view_; }
    TextureCache& textures() { return textures_; }
    SpriteFrameCache& frames() { return frames_; }
    Scheduler& scheduler() { return scheduler_; }
    InputDispatcher& input() { return input_; }
    Director& director() { return director_; }

    std::time_t now() const { return config_.wallClock(); }
    long randomSeed() const { return config_.randomSeed.value_or(now()); }

    // What the host calls. The first three need its GL context to be current.

    /// The first call launches the application. A later one only brings the GL objects back.
    void surfaceCreated(int width, int height);
    void surfaceChanged(int width, int height) { view_.setFrameSize(width, height); }
    /// Runs the steps that the time has earned and draws. False once the engine has ended.
    bool drawFrame(std::int64_t frameTimeNanos);

    /// `pixel` is measured from the top left of the surface.
    void touch(TouchPhase phase, int id, Vec2 pixel);
    void backKey();
    void pause();
    void resume();

    /// No further step runs. The scene and the application go with the next frame.
    void end();

    bool hasLaunched() const { return hasLaunched_; }
    bool hasEnded() const { return hasEnded_; }

    // The three stages of a frame.

    void step();
    const DrawList& buildDrawList();
    void draw();

private:
    bool isActive() const { return hasLaunched_ && !isInBackground_ && !hasEnded_; }
    void shutDown();

    static inline Engine* current_ = nullptr;

    Config config_;
    Assets assets_{config_.assetDirectory};
    Settings settings_{config_.dataDirectory};
    Audio audio_{assets_, config_.audioOutput};
    GLView view_;
    TextureCache textures_{assets_};
    SpriteFrameCache frames_{assets_, textures_};
    DrawList drawList_;
    Renderer renderer_;
    StepClock clock_;
    Scheduler scheduler_;
    InputDispatcher input_;
    Director director_{scheduler_, input_};
    std::unique_ptr<Application> application_;
    bool hasLaunched_ = false;
    bool isInBackground_ = false;
    bool hasEnded_ = false;
};

}  // namespace engine
