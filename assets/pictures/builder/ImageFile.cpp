/*
 * Writes an image to disk as PNG or JPEG. Both writers first go through straightBytes, because
 * images hold colours multiplied by alpha while the files want them straight.
 */
#include "builder/ImageFile.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

constexpr int kJpegQuality = 93;

std::vector<unsigned char> straightBytes(const Image& image, bool withAlpha) {
    std::vector<unsigned char> bytes(image.pixels().size() * (withAlpha ? 4 : 3));
    auto out = bytes.begin();
    for (const std::uint32_t pixel : image.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so
            // both pass through.
            const std::uint32_t channel = pixel >> shift & 0xff;
            *out++ = alpha == 0 || alpha == 255 ? channel : std::min((channel * 255 + alpha / 2) / alpha, 255U);
        }
        if (withAlpha) *out++ = alpha;
    }
    return bytes;
}

bool writePng(const std::filesystem::path& path, const Image& image) {
    const bool withAlpha = !image.isOpaque();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // The temporary bytes live until the call returns. The first 0 keeps 8-bit samples as they
    // are, and the second tells libpng that rows follow each other without gaps.
    return png_image_write_to_file(&png, path.c_str(), 0, straightBytes(image, withAlpha).data(), 0, nullptr) != 0;
}

bool writeJpeg(const std::filesystem::path& path, const Image& image) {
    // Alpha is dropped, not blended with a background.
    const std::vector<unsigned char> bytes = straightBytes(image, false);
    return stbi_write_jpg(path.c_str(), image.width(), image.height(), 3, bytes.data(), kJpegQuality) != 0;
}

}  // namespace

void writeImage(const std::filesystem::path& path, const Image& image) {
    // The match is exact, so ".JPG" or ".jpeg" would give a PNG.
    const bool written = path.extension() == ".jpg" ? writeJpeg(path, image) : writePng(path, image);
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
