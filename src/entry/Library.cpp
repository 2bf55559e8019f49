/*
 * Holds the process's single engine and passes work to it from the host's threads. Each entry
 * point goes through `guarded`, which takes the lock and turns exceptions into warnings. Work that
 * must not be lost is queued while there is no engine, and `open` runs it in the order it came.
 */
#include "entry/Library.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "entry/Game.h"

namespace ghast::library {
namespace {

struct State {
    // Recursive, since work that already holds the lock may call back in on the same thread; a
    // plain mutex would deadlock there.
    std::recursive_mutex lock;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::function<void(engine::Engine&)>> waiting;
};

/// Never destroyed: a host's threads may still be calling while its process exits.
State& state() {
    static State& instance = *std::make_unique<State>().release();
    return instance;
}

template <class Work>
void guarded(Work work) noexcept {
    try {
        const std::scoped_lock held(state().lock);
        work(state());
    } catch (const std::exception& error) {
        engine::warn("unexpected failure", error.what());
    } catch (...) {
        engine::warn("unexpected failure", "of an unknown kind");
    }
}

}  // namespace

void open(engine::Config config) {
    guarded([&](State& library) {
        // A second `open` changes nothing: the first configuration stays in force until `close`.
        if (library.engine) return;
        if (!config.createApplication) config.createApplication = createGame;
        library.engine = std::make_unique<engine::Engine>(std::move(config));
        for (const auto& work : std::exchange(library.waiting, {})) work(*library.engine);
    });
}

void close() {
    guarded([](State& library) { library.engine.reset(); });
}

bool withEngine(const std::function<void(engine::Engine&)>& work) noexcept {
    bool hasRun = false;
    guarded([&](State& library) {
        if (!library.engine) return;
        work(*library.engine);
        // Set only after the work returns, so work that throws also answers false.
        hasRun = true;
    });
    return hasRun;
}

void withEngineWhenOpen(std::function<void(engine::Engine&)> work) noexcept {
    guarded([&](State& library) {
        if (library.engine) {
            work(*library.engine);
        } else {
            library.waiting.push_back(std::move(work));
        }
    });
}

}  // namespace ghast::library
