#pragma once

#include <vector>

#include "builder/Atlas.h"

namespace art {

/// Whether the drawing meets the edge of its box in a way that suggests it goes on beyond.
bool looksCutOff(const Image& image);

/// Lays frames that were drawn at `zoom` out on pages, each in its box with its name and size beneath.
std::vector<Image> contactSheets(const std::vector<Frame>& frames, double zoom);

/// The image over the sheets' mid-tone background.
Image onBackdrop(const Image& image);

}  // namespace art
