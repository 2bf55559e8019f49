#pragma once

#include <filesystem>

#include "draw/Image.h"

namespace art {

/// Writes a JPEG if the name ends in ".jpg", and otherwise a PNG with straight alpha (none if the image is opaque).
void writeImage(const std::filesystem::path& path, const Image& image);

}  // namespace art
