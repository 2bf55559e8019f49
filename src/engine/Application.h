#pragma once

namespace engine {

/// The game as the engine sees it. It is created at the first surface and destroyed when the engine ends.
class Application {
public:
    virtual ~Application() = default;

    /// Runs once, and is expected to hand the director its first scene. Answering false ends the engine.
    virtual bool didFinishLaunching() = 0;

    /// The engine itself stops stepping while in the background and starts again afterwards.
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

}  // namespace engine
