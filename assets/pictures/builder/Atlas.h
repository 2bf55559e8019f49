#pragma once

#include <string>
#include <vector>

#include "draw/Image.h"

namespace art {

/// A picture that has been drawn.
struct Frame {
    std::string name;
    Image image;
};

/// Frames trimmed and packed into one texture, and the ".plist" that says where each one lies.
struct Atlas {
    Image texture;
    std::string plist;
};

/// Throws, naming a frame, if they do not all fit in 2048 x 2048.
Atlas packAtlas(const std::string& name, const std::vector<Frame>& frames);

}  // namespace art
