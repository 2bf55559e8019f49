// The strip that every number label is cut from.

#include <algorithm>

#include "builder/Catalogue.h"
#include "kit/Kit.h"

namespace art {
namespace {

// A character's place here is its cell, and the order is that of the character codes: '7' comes 8
// after '/', so it takes cell 8, from x 128 to 144.
constexpr std::string_view kCharacters = "/0123456789:";
constexpr Size kCell{16, 28};
// Some labels cut only the top 26 rows.
constexpr double kMiddle = 13;
// The outline and weight add 2.2 on each side, so the widest glyph takes 11.4 + 4.4 = 15.8 of the
// 16 wide cell and stays clear of its neighbours.
constexpr double kWidestGlyph = 11.4;
constexpr double kOutline = 1.8;
constexpr double kWeight = 0.8;
constexpr TextStyle kFigures{.size = 25.5};

void drawGlyph(Canvas& c, const Path& glyph, int cell, const Paint& paint) {
    const Rect extent = glyph.bounds();
    // Each axis shrinks on its own and is never enlarged, so a narrow glyph such as the colon
    // keeps its width in the middle of the cell.
    const Path placed = glyph.moved(-extent.centre())
                            .transformed({.at = {(cell + 0.5) * kCell.width, kMiddle},
                                          .stretch = {std::min(1.0, kWidestGlyph / extent.width),
                                                      std::min(1.0, kFigures.capHeight() / extent.height)}});
    for (const double drop : {0.0, 1.3}) c.stroke(placed.moved({0, drop}), kWeight + 2 * kOutline);
    c.stroke(placed, kWeight, paint);
    c.fill(placed, paint);
}

void drawStrip(Canvas& c) {
    int cell = 0;
    for (const char character : kCharacters) {
        drawGlyph(c, textPath({&character, 1}, kFigures), cell++, linear({0, 10}, {0, 23}, kWhite, 0xffeab8));
    }
    // The cell of ";" is an arrow: "11 ; 14" reads "11 to 14".
    drawGlyph(c, "M0-2H5V-6.5L12 0L5 6.5V2H0Z", cell, kit::kSlime);
}

void addNumerals(Catalogue& catalogue) {
    const int cells = static_cast<int>(kCharacters.size()) + 1;
    catalogue.file("numeral.png", {cells * kCell.width, kCell.height}, drawStrip);
}

const Subject kNumerals("numerals", addNumerals);

}  // namespace
}  // namespace art
