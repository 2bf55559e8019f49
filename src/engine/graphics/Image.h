#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// The pixels of a PNG or JPEG file, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Nothing for a file that is missing or damaged.
    static std::optional<Image> load(const std::string& path);

    /// Reads only as far as the size.
    static std::optional<Size> measure(const std::string& path);
};

}  // namespace engine
