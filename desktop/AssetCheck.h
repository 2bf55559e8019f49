#pragma once

#include <string>
#include <vector>

namespace desktop {

/// Each file that the game may ask for, once: the atlases of every scene, each followed by its picture, then the
/// pictures of their own, then the sounds.
std::vector<std::string> everyAssetFile();

/// Those files of the list that the directory lacks, in the order of the list. A folder in the place of a file
/// counts as missing.
std::vector<std::string> missingAssets(const std::string& directory);

}  // namespace desktop
