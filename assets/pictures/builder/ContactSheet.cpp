/*
 * Lays frames out on labelled pages for judging by eye, and marks those that seem to run past
 * their box. paginate places the cells in rows, drawPage sizes a canvas to them, and drawCell
 * draws each box, picture and label, asking looksCutOff whether to warn. Cells only point at their
 * frames, so the frames must outlive the pages.
 */
#include "builder/ContactSheet.h"

#include <algorithm>

#include "draw/Canvas.h"

namespace art {
namespace {

constexpr Size kPage{1600, 1250};
constexpr int kGap = 10;
constexpr int kLabelHeight = 30;
constexpr Colour kBackdrop = 0x6d7286;
constexpr Colour kBoxColour = 0x7b8094;
constexpr Colour kWarning = 0xff5a4a;
constexpr TextStyle kLabel{.size = 13, .ink = 0, .align = Align::kLeft, .weight = 0, .leading = 1};
// An outline that only touches the edge leaves it in ink; a cut shows the colours inside.
constexpr std::uint32_t kBrightestInk = 0x50;
// Fainter pixels, out of 255, are taken for soft edges and not for a cut.
constexpr int kLeastCutAlpha = 60;
constexpr int kShortestCut = 3;

struct Cell {
    const Frame* frame;
    Rect area;
};

using Page = std::vector<Cell>;

bool showsInside(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t brightest = std::max({pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff});
    // Colours are stored multiplied by alpha, so the limit is scaled by alpha instead of dividing.
    // At alpha 128 the limit is 80 * 128 = 10240: a brightest channel of 50 gives 12750 and
    // passes, while 40 gives 10200 and does not.
    return alpha >= kLeastCutAlpha && brightest * 255 > kBrightestInk * alpha;
}

bool isCut(const Image& edge) {
    const auto count = std::ranges::count_if(edge.pixels(), showsInside);
    // A picture that fills its whole edge is meant to.
    return count >= kShortestCut && count < std::ssize(edge.pixels()) * 9 / 10;
}

std::vector<Page> paginate(const std::vector<Frame>& frames) {
    std::vector<Page> pages(1);
    Point pen{kGap, kGap};
    double rowHeight = 0;
    for (const Frame& frame : frames) {
        const double width =
            std::ceil(std::max<double>({textWidth(frame.name, kLabel), 90, 1.0 * frame.image.width()}));
        const double height = frame.image.height() + kLabelHeight;
        // The test on pen.x lets a frame wider than the page stand alone in a row instead of
        // wrapping for ever onto empty ones. With frames 780 wide, the second starts at 800 and
        // ends at 1580; the third would start at 1590 and wraps.
        if (pen.x > kGap && pen.x + width > kPage.width) {
            pen = {kGap, pen.y + rowHeight + kGap};
            rowHeight = 0;
        }
        // Tested after the row break, so a new row can open a new page, and so can a tall cell in
        // mid-row. A frame taller than the page goes at the top of one.
        if (pen.y > kGap && pen.y + height > kPage.height) {
            pages.emplace_back();
            pen = {kGap, kGap};
            rowHeight = 0;
        }
        pages.back().push_back({&frame, {pen.x, pen.y, width, height}});
        pen.x += width + kGap;
        rowHeight = std::max(rowHeight, height);
    }
    return pages;
}

void drawCell(Canvas& canvas, const Cell& cell, double zoom) {
    const Image& image = cell.frame->image;
    // The box has the picture's size, not the cell's, which may be wider for the label's sake.
    const Rect area{cell.area.x, cell.area.y, image.width(), image.height()};
    const bool cut = looksCutOff(image);
    canvas.flat(box(area), kBoxColour, cut ? 2 : 0, kWarning);
    canvas.image(image, area);
    // Dividing by the zoom gives back the declared size: 300 pixels drawn at zoom 2 are labelled
    // 150.
    const std::string size = std::to_string(static_cast<int>(area.width / zoom)) + " x " +
                             std::to_string(static_cast<int>(area.height / zoom));
    canvas.text(cell.frame->name + '\n' + size + (cut ? " *cut off?*" : ""),
                area.at(0, 1) + Point{0, kLabelHeight / 2 + 1}, kLabel);
}

Image drawPage(const Page& page, double zoom) {
    Size size;
    for (const Cell& cell : page) {
        // The page is as large as its cells and a gap, so a short last page is small and an
        // outsized frame can push it past kPage.
        size.width = std::max(size.width, static_cast<int>(cell.area.right()) + kGap);
        size.height = std::max(size.height, static_cast<int>(cell.area.bottom()) + kGap);
    }
    return Canvas::render(size, [&](Canvas& canvas) {
        canvas.paint(kBackdrop);
        for (const Cell& cell : page) drawCell(canvas, cell, zoom);
    });
}

}  // namespace

bool looksCutOff(const Image& image) {
    const auto [width, height] = image.size();
    const Region edges[] = {{0, 0, width, 1}, {0, height - 1, width, 1}, {0, 0, 1, height}, {width - 1, 0, 1, height}};
    // An opaque picture fills its box on purpose. For the rest, each side is tested by itself as a
    // strip one pixel thick.
    return !image.isOpaque() && std::ranges::any_of(edges, [&](Region edge) { return isCut(image.cropped(edge)); });
}

std::vector<Image> contactSheets(const std::vector<Frame>& frames, double zoom) {
    std::vector<Image> sheets;
    for (const Page& page : paginate(frames)) sheets.push_back(drawPage(page, zoom));
    return sheets;
}

Image onBackdrop(const Image& image) {
    return Canvas::render(image.size(), [&](Canvas& canvas) {
        canvas.paint(kBackdrop);
        canvas.image(image, canvas.bounds());
    });
}

}  // namespace art
