/*
 * Lays words out as outlines and draws them on a `Canvas`. `layOut` cuts the text into lines, and
 * each line into runs of one colour, placed from x = 0 on a baseline at y = 0; `textWidth`
 * measures that layout and `Canvas::text` draws it. For words in a box, `Canvas::textIn` wraps and
 * measures first, then either throws or squeezes them and calls `text`. Measured sizes leave out
 * the ink, so `textIn` takes it off the box instead.
 */
#include "draw/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "draw/Canvas.h"
#include "draw/Font.h"

namespace art {
namespace {

constexpr char kAccentMark = '*';
/// How narrow a line may be squeezed to fit a box before that is an error.
constexpr double kNarrowestSqueeze = 0.8;

/// A stretch of a line in one colour.
struct Run {
    Path outline;
    bool accented;
};

struct Line {
    std::vector<Run> runs;
    double width = 0;
};

// Keeps empty pieces and returns at least one, even for empty input. `textWidth` needs that for
// its maximum, `blockHeight` for its unsigned `lines - 1`, and `wrapToWidth` for the newline it
// takes off the end.
std::vector<std::string_view> split(std::string_view words, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= words.size();) {
        const std::size_t end = std::min(words.find(separator, start), words.size());
        pieces.push_back(words.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Path slanted(const Path& upright, double slant) {
    // Up is negative y, so the tops lean right while the baseline stays put: at slant 0.2 a point
    // 10 up moves by 2.
    const auto lean = [&](Point p) { return Point{p.x - p.y * slant, p.y}; };
    Path path;
    for (const Path::Contour& contour : upright.contours()) {
        path.moveTo(lean(contour.start));
        for (const auto& [a, b, end] : contour.curves) path.curveTo(lean(a), lean(b), lean(end));
        path.close();
    }
    return path;
}

/// `accented` carries an open accent on to the next line.
Line layOutLine(std::string_view words, const TextStyle& style, bool& accented) {
    Line line;
    for (const std::string_view piece : split(words, kAccentMark)) {
        if (!piece.empty()) {
            const auto [outline, advance] = setLine(piece, style.tracking);
            const Path placed = outline.transformed({.at = {line.width, 0}, .scale = style.size});
            line.runs.push_back({slanted(placed, style.slant), accented});
            line.width += (advance + style.tracking) * style.size;
        }
        // Empty pieces still flip the colour: `*GO*` splits into nothing, GO and nothing, and GO
        // is accented. The flip after the last piece has no asterisk behind it, and is undone
        // after the loop.
        accented = !accented;
    }
    accented = !accented;
    // Tracking was added after each run to space it from the next, and the last has no next.
    if (!line.runs.empty()) line.width -= style.tracking * style.size;
    return line;
}

std::vector<Line> layOut(std::string_view words, const TextStyle& style) {
    std::vector<Line> lines;
    bool accented = false;
    for (const std::string_view row : split(words, '\n')) lines.push_back(layOutLine(row, style, accented));
    return lines;
}

std::string wrapToWidth(std::string_view words, const TextStyle& style, double width) {
    std::string wrapped;
    for (const std::string_view paragraph : split(words, '\n')) {
        std::string row;
        for (const std::string_view word : split(paragraph, ' ')) {
            // An empty row is not broken, so a word wider than the box is still placed. Measuring
            // goes through the layout, so asterisks take up no width.
            if (!row.empty() && textWidth(row + ' ' + std::string(word), style) > width) {
                wrapped += row + '\n';
                row.clear();
            }
            if (!row.empty()) row += ' ';
            row += word;
        }
        wrapped += row + '\n';
    }
    wrapped.pop_back();
    return wrapped;
}

double blockHeight(std::size_t lines, const TextStyle& style) {
    return style.capHeight() + static_cast<double>(lines - 1) * style.leading * style.size;
}

double shareLeftOfAnchor(Align align) { return align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5 : 1; }

void drawOutline(Canvas& canvas, const Run& run, const TextStyle& style) {
    if (style.inkWidth() <= 0) return;
    const double width = style.weight * style.size + 2 * style.inkWidth();
    // Enough layers that neighbours lie no more than one ink width apart. At size 24 the defaults
    // give a drop of 1.44 against ink of 2.46, so one step. With no drop `steps` is 0, and the
    // test for step 0 avoids dividing by it.
    const int steps = static_cast<int>(std::ceil(style.dropDepth() / style.inkWidth()));
    for (int step = 0; step <= steps; ++step) {
        const Path layer = run.outline.moved({0, step == 0 ? 0 : style.dropDepth() * step / steps});
        canvas.flat(layer, style.inkColour, width / 2, style.inkColour);
    }
}

void drawFace(Canvas& canvas, const Run& run, const TextStyle& style) {
    const Paint paint = run.accented         ? Paint(style.accent)
                        : style.bottom.a > 0 ? linear({0, -style.capHeight() * 0.8}, {0, 0}, style.colour, style.bottom)
                                             : Paint(style.colour);
    canvas.stroke(run.outline, style.weight * style.size, paint);
    canvas.fill(run.outline, paint);
}

}  // namespace

// A negative `ink` or `drop` is copied as it is, and so follows the new size; a fixed one keeps
// its width.
TextStyle TextStyle::sized(double newSize) const {
    TextStyle style = *this;
    style.size = newSize;
    return style;
}

TextStyle TextStyle::aligned(Align newAlign) const {
    TextStyle style = *this;
    style.align = newAlign;
    return style;
}

TextStyle TextStyle::coloured(Colour top, Colour newBottom) const {
    TextStyle style = *this;
    style.colour = top;
    style.bottom = newBottom;
    return style;
}

TextStyle TextStyle::wrapped() const {
    TextStyle style = *this;
    style.wrap = true;
    return style;
}

double TextStyle::capHeight() const { return size * kCapHeight; }

double textWidth(std::string_view words, const TextStyle& style) {
    return std::ranges::max(layOut(words, style), {}, &Line::width).width;
}

Path textPath(std::string_view words, const TextStyle& style) {
    // The words are not split here, so asterisks do not switch colours and "\n" does not start a
    // line.
    return slanted(setLine(words, style.tracking).outline.scaled(style.size), style.slant);
}

void Canvas::text(std::string_view words, Point anchor, const TextStyle& style) {
    const std::vector<Line> lines = layOut(words, style);
    // Every outline goes down before any face, so that none cuts into a neighbour.
    for (const auto pass : {drawOutline, drawFace}) {
        // Centres the block on the anchor: a single line has its baseline half a capital's height
        // below it.
        double baseline = anchor.y - blockHeight(lines.size(), style) / 2 + style.capHeight();
        for (const Line& line : lines) {
            at({anchor.x - line.width * shareLeftOfAnchor(style.align), baseline}, [&] {
                for (const Run& run : line.runs) pass(*this, run, style);
            });
            baseline += style.leading * style.size;
        }
    }
}

void Canvas::textIn(std::string_view words, Rect area, const TextStyle& style) {
    const Rect room = area.inset(style.inkWidth());
    const std::string rows = style.wrap ? wrapToWidth(words, style, room.width) : std::string(words);
    const double width = textWidth(rows, style);
    const double height = blockHeight(split(rows, '\n').size(), style);
    // Width may shrink to 0.8 but height not at all: a room 100 wide takes words up to 125 wide.
    if (width * kNarrowestSqueeze > room.width || height > room.height) {
        const auto dimensions = [](double wide, double high) {
            return std::to_string(std::lround(wide)) + " x " + std::to_string(std::lround(high));
        };
        throw std::runtime_error('"' + std::string(words) + "\" needs " + dimensions(width, height) +
                                 " and overflows its room of " + dimensions(room.width, room.height));
    }
    // The words are drawn at this transform's origin, so squeezing keeps their aligned edge or
    // centre in place. Narrow words are not stretched, and the floor of 1 avoids dividing by zero
    // for empty text.
    const Transform fitted{.at = room.at(shareLeftOfAnchor(style.align), 0.5),
                           .stretch = {std::min(1.0, room.width / std::max(width, 1.0)), 1}};
    with(fitted, [&] { text(rows, {}, style); });
}

}  // namespace art
