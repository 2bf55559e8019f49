#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tint.h"

namespace engine {

/// A line of text cut from the top of a picture that holds a strip of equal cells, one for each character from
/// `firstCharacter` on. A character outside the strip draws nothing and takes one cell.
class NumberLabel : public Node, public Tint {
public:
    static std::unique_ptr<NumberLabel> create(std::string_view text, std::string_view stripFile, Size cell,
                                               char firstCharacter);

    NumberLabel(TexturePtr strip, Size cell, char firstCharacter);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    TexturePtr strip_;
    Size cell_;
    char firstCharacter_;
    std::string text_;
};

}  // namespace engine
