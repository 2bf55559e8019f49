/*
 * Measures, crops, blurs and fattens images held as premultiplied pixels. The blur runs a sliding
 * average along the rows and transposes the result, so a second run handles the columns and turns
 * the image upright again. Spreading copies the alpha as a black silhouette and stamps a soft disc
 * on each edge pixel. Cropping and spreading return new images, while blurring replaces the pixels
 * in place.
 */
#include "draw/Image.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

constexpr int kBlurPasses = 3;
// Anything fainter is haze, and gets no outline.
constexpr int kFaintestOutlined = 40;

/// Averages every row over a window of 2 * reach + 1 pixels, and swaps rows with columns.
Image boxBlurAndTranspose(const Image& source, int reach) {
    Image result({source.height(), source.width()});
    const float weight = 1.0F / static_cast<float>(2 * reach + 1);
    for (int y = 0; y < source.height(); ++y) {
        std::array<int, 4> sums{};
        const auto add = [&](int x, int sign) {
            // Past either end the edge pixel is repeated, so the window stays full and borders
            // don't fade.
            const std::uint32_t pixel = source.at(std::clamp(x, 0, source.width() - 1), y);
            for (int i = 0; i < 4; ++i) sums[i] += sign * static_cast<int>(pixel >> (8 * i) & 0xff);
        };
        // Fills all of the first window but its last pixel, which the loop adds. With a reach of 2
        // this takes -2 to 1, then x = 0 adds 2 and afterwards drops -2.
        for (int x = -reach; x < reach; ++x) add(x, 1);
        for (int x = 0; x < source.width(); ++x) {
            add(x + reach, 1);
            std::uint32_t pixel = 0;
            for (int i = 0; i < 4; ++i) {
                // Adding 0.49 rounds to nearest, yet keeps a full 255 below 256 despite float
                // error; a 256 would spill into the next channel.
                pixel |= static_cast<std::uint32_t>(static_cast<float>(sums[i]) * weight + 0.49F) << (8 * i);
            }
            result.at(y, x) = pixel;
            add(x - reach, -1);
        }
    }
    return result;
}

void stampDisc(Image& image, int centreX, int centreY, double radius) {
    const int reach = static_cast<int>(radius) + 1;
    for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, image.height() - 1); ++y) {
        for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, image.width() - 1); ++x) {
            if (image.alphaAt(x, y) == 255) continue;
            const double distance = std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
            // Coverage fades over the last pixel: with a radius of 3.5, a pixel 3 away gets half,
            // or 127.
            const auto alpha = static_cast<std::uint32_t>(255 * std::clamp(radius - distance, 0.0, 1.0));
            // The image holds only black with alpha, so whole pixels can be compared. Taking the
            // larger keeps overlapping discs from piling up.
            image.at(x, y) = std::max(image.at(x, y), alpha << 24);
        }
    }
}

}  // namespace

Region Image::drawnRegion() const {
    int left = width();
    int right = 0;
    int top = height();
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        int first = 0;
        while (first < width() && at(first, y) == 0) ++first;
        if (first == width()) continue;
        int end = width();
        while (end > right && at(end - 1, y) == 0) --end;
        left = std::min(left, first);
        // The scan from the right stops at the furthest end found so far, so this never shrinks.
        right = end;
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? Region{} : Region{left, top, right - left, bottom - top};
}

Image Image::cropped(Region region) const {
    Image result({region.width, region.height});
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, height()); ++y) {
        for (int x = std::max(region.x, 0); x < std::min(region.x + region.width, width()); ++x) {
            result.at(x - region.x, y - region.y) = at(x, y);
        }
    }
    return result;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

void Image::blur(double radius) {
    const int total = static_cast<int>(std::lround(radius));
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        // Shares the radius among the passes without losing any: 7 splits into 2, 2 and 3. A
        // radius that rounds to 0 leaves the image as it was.
        const int reach = (total + pass) / kBlurPasses;
        if (reach > 0) *this = boxBlurAndTranspose(boxBlurAndTranspose(*this, reach), reach);
    }
}

Image Image::spread(double radius) const {
    Image result(m_size);
    std::ranges::transform(m_pixels, result.m_pixels.begin(), [](std::uint32_t pixel) { return pixel & 0xff000000; });
    if (radius <= 0) return result;
    // The outermost pixels are skipped because each pixel's four neighbours are read, so a drawing
    // needs a clear border to be outlined all round.
    for (int y = 1; y < height() - 1; ++y) {
        for (int x = 1; x < width() - 1; ++x) {
            if (alphaAt(x, y) < kFaintestOutlined) continue;
            const bool isInside =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) == 255;
            // A pixel's coverage tells how far past its centre the true edge lies.
            if (!isInside) stampDisc(result, x, y, radius + alphaAt(x, y) / 255.0);
        }
    }
    return result;
}

}  // namespace art
