#include <cstdio>
#include <filesystem>

#include "DesktopHost.h"
#include "Events.h"
#include "FramePacer.h"
#include "Options.h"
#include "engine/Heap.h"
#include "entry/Library.h"

namespace desktop {
namespace {

using engine::Engine;

std::string takePath(char* fromSdl, const std::string& what) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(fromSdl, SDL_free);
    if (!path) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    return path.get();
}

std::string findAssets() {
    std::string directory = takePath(SDL_GetBasePath(), "the program's own directory") + "assets";
    for (const char* sample : {"/loading.jpg", "/m_button.mp3"}) {
        if (!std::filesystem::exists(directory + sample)) throw std::runtime_error("no assets in " + directory);
    }
    return directory;
}

std::string findDataDirectory(const Options& options) {
    if (options.dataDirectory.empty()) return takePath(SDL_GetPrefPath("", "ghastreaper2"), "a place for the save");
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw std::runtime_error("cannot save in " + options.dataDirectory + ": " + error.message());
    return options.dataDirectory;
}

/// False if the game broke off with a failure, which the library has reported.
bool runFrames(Window& window) {
    Events events(window);
    FramePacer pacer;
    return ghast::library::withEngine([&](Engine& engine) {
        engine.surfaceCreated(window.surfaceSize().x, window.surfaceSize().y);
        while (true) {
            const std::int64_t frameTime = pacer.waitForFrame();
            events.poll(engine);
            if (events.isMinimised() && !engine.hasEnded()) continue;
            if (!engine.drawFrame(frameTime)) return;
            window.present();
        }
    });
}

bool play(const Options& options) {
    DesktopHost host(options.hasTestStore);
    engine::Config config{.assetDirectory = findAssets(), .dataDirectory = findDataDirectory(options), .host = &host};
    Window window(options.width, options.height);

    ghast::library::open(std::move(config));
    const bool endedWell = runFrames(window);
    ghast::library::close();
    return endedWell;
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    engine::shareOneHeapBetweenThreads();
    try {
        const desktop::Options options = desktop::parseOptions({argv + 1, argv + argc});
        if (options.wantsHelp) {
            std::fputs(desktop::kHelp, stdout);
            return EXIT_SUCCESS;
        }
        return desktop::play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ghastreaper2: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
