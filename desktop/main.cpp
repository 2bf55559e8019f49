/*
 * Starts the desktop game: it reads the options, checks the assets and the save, opens the window
 * and runs frames until the engine ends. The checks report trouble by throwing, and main prints
 * the message and returns a failure code. The host and the window are locals of play, so both
 * outlive the engine library, which is closed before they are destroyed.
 */
#include <cstdio>
#include <filesystem>

#include "AssetCheck.h"
#include "DesktopHost.h"
#include "Events.h"
#include "FramePacer.h"
#include "Options.h"
#include "engine/Heap.h"
#include "engine/storage/Settings.h"
#include "entry/Library.h"

namespace desktop {
namespace {

using engine::Engine;

std::string takePath(char* fromSdl, const std::string& what) {
    // SDL hands over these strings to be freed by the caller. The pointer does so after the return
    // value has been copied, and skips a null.
    const std::unique_ptr<char, decltype(&SDL_free)> path(fromSdl, SDL_free);
    if (!path) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    return path.get();
}

/// Checks every file before the window opens, since a gap would otherwise show as a black screen and a page of
/// warnings.
std::string findAssets() {
    // SDL's base path ends with a separator, so the folder's name can follow directly.
    std::string directory = takePath(SDL_GetBasePath(), "the program's own directory") + "assets";
    const std::string remedy = "; run ./play to build them";
    if (!std::filesystem::is_directory(directory)) throw std::runtime_error("no assets in " + directory + remedy);
    const std::vector<std::string> missing = missingAssets(directory);
    if (!missing.empty()) {
        const std::string count = missing.size() == 1 ? "1 asset is" : std::to_string(missing.size()) + " assets are";
        throw std::runtime_error(count + " missing from " + directory + " (the first is " + missing.front() + ")" +
                                 remedy);
    }
    return directory;
}

std::string findDataDirectory(const Options& options) {
    // SDL creates its own directory when needed. One that the player names is created below,
    // parents included, and it is no error if it exists already.
    if (options.dataDirectory.empty()) return takePath(SDL_GetPrefPath("", "ghastreaper2"), "a place for the save");
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw std::runtime_error("cannot save in " + options.dataDirectory + ": " + error.message());
    return options.dataDirectory;
}

/// A save that may not be read is the player's all the same, so the game does not start afresh beside it.
std::string checkSave(std::string directory) {
    if (const auto reason = engine::Settings::whyUnreadable(directory)) {
        throw std::runtime_error("cannot read the save " + engine::Settings::fileIn(directory) + ": " + *reason);
    }
    return directory;
}

/// False if the game broke off with a failure, which the library has reported.
bool runFrames(Window& window) {
    Events events(window);
    FramePacer pacer;
    return ghast::library::withEngine([&](Engine& engine) {
        // The engine learns the surface's size before the first frame, as later size events report
        // only changes.
        engine.surfaceCreated(window.surfaceSize().x, window.surfaceSize().y);
        while (true) {
            const std::int64_t frameTime = pacer.waitForFrame();
            events.poll(engine);
            // While minimised, the loop goes on pacing and polling but draws nothing, so it can
            // notice the window's return. An engine that has ended must still reach drawFrame,
            // whose false is the loop's normal way out; otherwise closing a minimised window would
            // leave it running.
            if (events.isMinimised() && !engine.hasEnded()) continue;
            if (!engine.drawFrame(frameTime)) return;
            window.present();
        }
    });
}

bool play(const Options& options) {
    DesktopHost host(options.hasTestStore);
    // The members are initialised in order, so missing assets are reported before an unreadable
    // save. The config holds a bare pointer to the host, which must therefore live until the
    // library is closed.
    engine::Config config{
        .assetDirectory = findAssets(), .dataDirectory = checkSave(findDataDirectory(options)), .host = &host};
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
        // Help is printed before anything else is looked for, so it needs neither assets nor a
        // display.
        if (options.wantsHelp) {
            std::fputs(desktop::kHelp, stdout);
            return EXIT_SUCCESS;
        }
        // A false result prints nothing here, as the library has already reported that failure.
        return desktop::play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ghastreaper2: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
