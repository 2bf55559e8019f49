#pragma once

#include <span>
#include <string>

namespace desktop {

struct Options {
    std::string dataDirectory;  ///< Empty for the user's own.
    int width = 960;
    int height = 640;
    bool hasTestStore = false;
    bool wantsHelp = false;
};

/// Throws, with a line for the player, at an argument that makes no sense.
Options parseOptions(std::span<char* const> arguments);

extern const char* const kHelp;

}  // namespace desktop
