/*
 * Draws text as a row of equal cells, each mapped by character code to a cell of the strip
 * texture. Setting the text also sets the content size, so the anchor and hit box follow its
 * length.
 */
#include "engine/scene/NumberLabel.h"

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"

namespace engine {

std::unique_ptr<NumberLabel> NumberLabel::create(std::string_view text, std::string_view stripFile, Size cell,
                                                 char firstCharacter) {
    auto label = std::make_unique<NumberLabel>(Engine::current().textures().load(stripFile), cell, firstCharacter);
    label->setText(text);
    return label;
}

NumberLabel::NumberLabel(TexturePtr strip, Size cell, char firstCharacter)
    : strip_(std::move(strip)), cell_(cell), firstCharacter_(firstCharacter) {}

void NumberLabel::setText(std::string_view text) {
    text_ = text;
    setContentSize({static_cast<float>(text_.size()) * cell_.width, cell_.height});
}

void NumberLabel::draw(DrawList& list, const Transform& toScreen) const {
    if (!strip_) return;
    Rect box{0, 0, cell_.width, cell_.height};
    for (const char character : text_) {
        // With '0' first and cells 20 wide, '7' starts at 140, while '-' gives -60 and fails the
        // test below.
        const Rect region{static_cast<float>(character - firstCharacter_) * cell_.width, 0, cell_.width, cell_.height};
        if (region.x >= 0 && region.x + region.width <= strip_->size.width) {
            list.add({strip_.get(), region, box, vertexColor()}, toScreen);
        }
        // Advancing outside the test keeps a gap for a character that is not in the strip.
        box.x += cell_.width;
    }
}

}  // namespace engine
