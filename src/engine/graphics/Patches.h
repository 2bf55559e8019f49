#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Image;

/// A rectangle of a picture, from its top left, in which there is something to see.
struct Patch {
    Rect region;
    bool isOpaque = false;
};

/// Covers all that is not clear with a few patches that do not overlap, the opaque ones first. Filling pixels is what
/// a frame costs, so a large picture is drawn patch by patch: nothing where it is clear, no blending where opaque.
std::vector<Patch> findPatches(const Image& image);

}  // namespace engine
