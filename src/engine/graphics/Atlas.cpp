/*
 * Reads sprite frames from an XML property list. readAtlas finds the dictionary of frames and
 * hands each key to readFrame, which looks up its fields in the element after the key and checks
 * the result against the texture. A single bad frame makes the whole result nothing, so a caller
 * never gets part of an atlas.
 */
#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

/// In a property list's dictionary, a value is the element after its key.
pugi::xml_node valueOf(const pugi::xml_node& dictionary, std::string_view key) {
    // The first of two equal keys wins. A missing key gives an empty node, whose text is empty, so
    // numbersIn then fails on it.
    for (const pugi::xml_node& candidate : dictionary.children("key")) {
        if (key == candidate.child_value()) return candidate.next_sibling();
    }
    return {};
}

/// The numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersIn(const pugi::xml_node& value) {
    std::string text = value.child_value();
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    std::istringstream in(text);
    // The classic locale reads "1.5" with a point, whatever locale the program has set.
    in.imbue(std::locale::classic());
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    // Too few numbers fail here, while any beyond Count are ignored.
    if (!in) return std::nullopt;
    return numbers;
}

bool liesOnItsTexture(const SpriteFrame& frame) {
    const auto [x, y, width, height] = frame.region;
    const Rect texture{0, 0, frame.texture->size.width, frame.texture->size.height};
    // A rotated frame lies on its side: with a region 30 wide and 10 high, it covers 10 across and
    // 30 down.
    const Vec2 extent = frame.isRotated ? Vec2{height, width} : Vec2{width, height};
    return width >= 0 && height >= 0 && texture.contains({x, y}) && texture.contains(Vec2{x, y} + extent);
}

std::optional<SpriteFrame> readFrame(const pugi::xml_node& key, const TexturePtr& texture) {
    const pugi::xml_node fields = key.next_sibling();
    const auto region = numbersIn<4>(valueOf(fields, "frame"));
    const auto offset = numbersIn<2>(valueOf(fields, "offset"));
    const auto source = numbersIn<2>(valueOf(fields, "sourceSize"));
    if (!region || !offset || !source) return std::nullopt;

    // For example, a picture of 100 by 80 trimmed to 60 by 40 with the offset (5, -10) gets the
    // inset (20 + 5, 20 - 10), which is (25, 10).
    const auto [x, y, width, height] = *region;
    const auto [sourceWidth, sourceHeight] = *source;
    // The offset leads from the centre of the untrimmed picture to the centre of what is left of it.
    const Vec2 inset{(sourceWidth - width) / 2 + (*offset)[0], (sourceHeight - height) / 2 + (*offset)[1]};
    // A property list writes a boolean as an element called true or false, so the rotation is read
    // from the element's name, not its text. Without that key the frame counts as upright.
    SpriteFrame frame{.name = key.child_value(),
                      .texture = texture,
                      .region = {x, y, width, height},
                      .inset = inset,
                      .untrimmedSize = {sourceWidth, sourceHeight},
                      .isRotated = std::string_view(valueOf(fields, "rotated").name()) == "true"};
    if (!liesOnItsTexture(frame)) return std::nullopt;
    return frame;
}

}  // namespace

std::optional<std::vector<SpriteFrame>> readAtlas(const std::string& path, const TexturePtr& texture) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    const pugi::xml_node dictionary = valueOf(document.child("plist").child("dict"), "frames");
    if (!dictionary) return std::nullopt;

    std::vector<SpriteFrame> frames;
    for (const pugi::xml_node& key : dictionary.children("key")) {
        auto frame = readFrame(key, texture);
        if (!frame) return std::nullopt;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace engine
