/*
 * Shows a region of a frame's texture in a box that may be larger than the region, offset by the
 * inset. setFrame and setTextureRect both set region, inset and content size together, so the
 * later call wins, and draw works from these copies.
 */
#include "engine/scene/Sprite.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// Anything narrower is cheaper as one quad that shares a draw call with its neighbours.
constexpr float kBackdropWidth = 700;

}  // namespace

std::unique_ptr<Sprite> Sprite::create(FramePtr frame) { return std::make_unique<Sprite>(std::move(frame)); }

std::unique_ptr<Sprite> Sprite::createFromFile(std::string_view name) {
    const TexturePtr texture = Engine::current().textures().load(name);
    // A failed load still yields a sprite, one without a frame that draws nothing.
    if (!texture) return create();
    const Size size = texture->size;
    return create(std::make_shared<SpriteFrame>(SpriteFrame{
        .name = texture->name, .texture = texture, .region = {0, 0, size.width, size.height}, .untrimmedSize = size}));
}

Sprite::Sprite(FramePtr frame) {
    setAnchor({0.5F, 0.5F});
    setFrame(std::move(frame));
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    region_ = frame_ ? frame_->region : Rect{};
    inset_ = frame_ ? frame_->inset : Vec2{};
    setContentSize(frame_ ? frame_->untrimmedSize : Size{});
}

void Sprite::setTextureRect(Rect rect) {
    region_ = rect;
    inset_ = {};
    setContentSize({rect.width, rect.height});
}

void Sprite::draw(DrawList& list, const Transform& toScreen) const {
    if (!frame_) return;
    Rect box{inset_.x, inset_.y, region_.width, region_.height};
    // Mirrors within the content box and uses a negative width to reverse the picture: in a
    // content width of 100, a box from 10 to 70 becomes one from 90 back to 30.
    if (isFlippedX_) box = {contentSize().width - box.x, box.y, -box.width, box.height};
    const Picture picture{frame_->texture.get(), region_, box, vertexColor(), frame_->isRotated};
    // The absolute value is needed because a flip makes the width negative. A 400 wide box at
    // scale 2 measures 800 and goes out in patches.
    if (std::abs(toScreen.xAxis.x * box.width) >= kBackdropWidth) {
        list.addInPatches(picture, toScreen);
    } else {
        list.add(picture, toScreen);
    }
}

}  // namespace engine
