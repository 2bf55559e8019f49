/*
 * Loads and measures pictures with stb_image, whose implementation is compiled here through the
 * define below.
 */
#include "engine/graphics/Image.h"

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_LINEAR
// stb_image refuses a picture that is wider or higher than this, and load then returns nothing.
#define STBI_MAX_DIMENSIONS 4096
#include <stb/stb_image.h>

namespace engine {

std::optional<Image> Image::load(const std::string& path) {
    Image image;
    // Four channels are requested whatever the file holds; a picture without alpha gets 255.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(path.c_str(), &image.width, &image.height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes) return std::nullopt;

    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const stbi_uc* source = bytes.get();
    for (Rgba& pixel : image.pixels) {
        // The renderer blends with GL_ONE for the source, which expects colours already multiplied
        // by their alpha.
        pixel = premultiplied({source[0], source[1], source[2]}, source[3]);
        source += STBI_rgb_alpha;
    }
    return image;
}

std::optional<Size> Image::measure(const std::string& path) {
    int width = 0;
    int height = 0;
    if (stbi_info(path.c_str(), &width, &height, nullptr) == 0) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
