/*
 * Turns the command line into an Options value, starting from the defaults and throwing at the
 * first argument that it cannot use. Arguments are read from left to right, so a repeated option
 * keeps its last value.
 */
#include "Options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

constexpr int kLongestSide = 16384;

bool parseSide(std::string_view text, int& side) {
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number from 1 to 16384. "1280px" leaves "px" over, and a number too
    // large for an int comes back as an error.
    return error == std::errc{} && rest == text.end() && side > 0 && side <= kLongestSide;
}

void parseSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    // Splits at the first x, so "800x600x2" fails on its second half, "600x2". The width may be
    // stored by then, but the exception discards the options with it.
    if (cross == std::string_view::npos || !parseSide(text.substr(0, cross), options.width) ||
        !parseSide(text.substr(cross + 1), options.height)) {
        throw std::runtime_error("--size wants a width and a height such as 1280x720, not " + std::string(text));
    }
}

}  // namespace

const char* const kHelp = R"(Ghast Reaper 2

Usage: ghastreaper2 [options]
  --data-dir DIR  keep the saved game in DIR (default: ~/.local/share/ghastreaper2)
  --size WxH      open a window of this size (default: 960x640)
  --test-store    let the bank hand out its packs free of charge
  --help          show this text

The mouse is a finger. F11 switches full screen. Esc on the town map quits.

In battle:
  A, D or arrows  walk             Q or Tab  switch gun
  J or Space      fire             1         use a blood bag
  K               swing the stick  2         set off a bomb
  L or Shift      dodge            R         buy bullets
  P or Esc        pause, and resume
)";

Options parseOptions(std::span<char* const> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = *argument;
        const auto value = [&]() -> std::string_view {
            // Moves the loop's own iterator, so the value is not read again as an option. Whatever
            // follows is taken: "--data-dir --help" names a directory. The name was copied
            // earlier, so the message still shows the option.
            if (++argument == arguments.end() || **argument == '\0') throw std::runtime_error(name + " needs a value");
            return *argument;
        };

        if (name == "--data-dir") {
            options.dataDirectory = value();
        } else if (name == "--size") {
            parseSize(value(), options);
        } else if (name == "--test-store") {
            options.hasTestStore = true;
        } else if (name == "--help") {
            // Parsing goes on, so an unknown option after --help still throws.
            options.wantsHelp = true;
        } else {
            throw std::runtime_error("unknown option " + name + " (try --help)");
        }
    }
    return options;
}

}  // namespace desktop
