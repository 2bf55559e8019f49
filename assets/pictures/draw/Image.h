#pragma once

#include <cstdint>
#include <vector>

#include "draw/Geometry.h"

namespace art {

/// A rectangle of whole pixels.
struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as Cairo keeps them: 0xAARRGGBB with the alpha premultiplied, row by row from the top.
class Image {
public:
    Image() = default;
    explicit Image(Size size) : m_size(size), m_pixels(static_cast<std::size_t>(size.width) * size.height) {}

    Size size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    std::uint32_t& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * width() + x]; }
    std::uint32_t at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * width() + x]; }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    std::vector<std::uint32_t>& pixels() { return m_pixels; }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

    /// The smallest region that holds everything drawn; of no size if nothing is.
    Region drawnRegion() const;
    /// A copy of `region`, clear wherever that lies outside this image.
    Image cropped(Region region) const;
    bool isOpaque() const;

    /// Close to a Gaussian blur; it reaches about `radius` pixels.
    void blur(double radius);
    /// A black silhouette, `radius` pixels fatter all round.
    Image spread(double radius) const;

private:
    Size m_size;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace art
