/*
 * Runs the picture builder from the command line. parse checks the words, the catalogue is
 * gathered once, and then the shipped pictures, the sheets or both are written. Paths of sheets go
 * to standard output, while any fault goes to standard error and makes the exit status a failure.
 */
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "builder/Build.h"

namespace {

constexpr const char* kUsage =
    "usage: build_pictures --out DIR\n"
    "       build_pictures --sheets DIR [--only PATTERN[,PATTERN...]] [--zoom N]";

struct Arguments {
    // Left empty when not asked for, which makes main skip that step; the same holds for sheets.
    std::string out;
    std::string sheets;
    art::SheetOptions options;
};

Arguments parse(const std::vector<std::string>& words) {
    Arguments arguments;
    // Words come in pairs of option and value, so an even count means that words[i + 1] exists for
    // each option.
    if (words.empty() || words.size() % 2 != 0) throw std::runtime_error(kUsage);
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& value = words[i + 1];
        if (words[i] == "--out") {
            arguments.out = value;
        } else if (words[i] == "--sheets") {
            arguments.sheets = value;
        } else if (words[i] == "--zoom") {
            // Text that is no number gives 0, which the check at the end turns away.
            arguments.options.zoom = std::strtod(value.c_str(), nullptr);
        } else if (words[i] == "--only") {
            std::istringstream patterns(value);
            // "dog*,cat" adds two patterns, and a repeated option adds to the list, whereas a
            // repeated directory or zoom replaces the earlier one.
            for (std::string pattern; std::getline(patterns, pattern, ',');) arguments.options.only.push_back(pattern);
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    // Patterns choose sheets only; without a sheet directory they would have no effect, so they
    // are refused.
    const bool strayPattern = arguments.sheets.empty() && !arguments.options.only.empty();
    if (strayPattern || arguments.options.zoom <= 0) throw std::runtime_error(kUsage);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = parse({argv + 1, argv + argc});
        const art::Catalogue& catalogue = art::Catalogue::ofAllSubjects();
        if (!arguments.out.empty()) art::buildPictures(catalogue, arguments.out);
        if (!arguments.sheets.empty()) {
            for (const auto& path : art::buildSheets(catalogue, arguments.sheets, arguments.options)) {
                std::cout << path.string() << '\n';
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
