#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "builder/Catalogue.h"

namespace art {

/// Writes every atlas and single picture. Throws with a line for each picture at fault.
void buildPictures(const Catalogue& catalogue, const std::filesystem::path& directory);

struct SheetOptions {
    /// Shell patterns for names, atlases or subjects; with none, everything is drawn.
    std::vector<std::string> only;
    double zoom = 1;
};

/// Writes contact sheets for each atlas and for the single files, and each review picture. Returns what it wrote.
std::vector<std::filesystem::path> buildSheets(const Catalogue& catalogue, const std::filesystem::path& directory,
                                               const SheetOptions& options);

}  // namespace art
