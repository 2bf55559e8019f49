/*
 * Implements the canvas on a Cairo context. render makes the image, hands a canvas to the drawing
 * and checks for errors at the end. Paths enter Cairo through trace and colours through use; the
 * fill, stroke or clip that follows consumes the path, so none is left over for the next mark.
 * Transforms and clips set for a block end with it. Shading offsets are computed in pixels, so the
 * light stays at the picture's upper left however the canvas is turned.
 */
#include "draw/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "draw/Cairo.h"

namespace art {
namespace {

constexpr Point kAwayFromLight{0.6, 0.8};
// A shape's shadow and highlight, as fractions of its narrower side.
constexpr double kShadeDepth = 0.17;
constexpr double kLightWidth = 0.07;
// An inked line swells on the shadow side by this fraction of its width.
constexpr double kInkSwell = 0.22;
constexpr Rect kEverywhere{-10000, -10000, 20000, 20000};

Pattern patternOf(const Paint& paint) {
    const Point from = paint.from;
    Pattern pattern(paint.kind == Paint::Kind::kLinear
                        ? cairo_pattern_create_linear(from.x, from.y, paint.to.x, paint.to.y)
                        : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, paint.radius));
    for (const auto& [at, colour] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, colour.r, colour.g, colour.b, colour.a);
    }
    return pattern;
}

/// The translucent colour that turns `base` into `shade`, so that it shades details of other colours too.
Colour glazeBetween(Colour base, Colour shade) {
    // The least opacity at which black or white could carry a channel from one value to the other:
    // 0.8 to 0.6 needs 0.25.
    const auto needed = [](double from, double to) {
        return to < from ? (from - to) / from : to > from ? (to - from) / (1 - from) : 0;
    };
    // The largest need wins, or another channel's extrapolated colour would leave the range 0 to
    // 1. The floor of 0.01 avoids dividing by zero when both colours are equal.
    const double opacity = std::max({needed(base.r, shade.r), needed(base.g, shade.g), needed(base.b, shade.b), 0.01});
    return base.mix(shade, 1 / opacity).alpha(opacity * shade.a);
}

}  // namespace

Image Canvas::render(Size size, const Drawing& drawing, double zoom) {
    Image image({static_cast<int>(std::ceil(size.width * zoom)), static_cast<int>(std::ceil(size.height * zoom))});
    // Cairo keeps its own reference to the surface, which views the image's pixels directly, so
    // the drawing lands in the image without a copy.
    const Context context(cairo_create(surfaceOf(image).get()));
    cairo_scale(context.get(), zoom, zoom);
    Canvas canvas(context.get(), size);
    drawing(canvas);
    // A Cairo context keeps its first error and ignores later drawing calls, so one check at the
    // end is enough.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return image;
}

double Canvas::pixelScale() const {
    cairo_matrix_t m;
    cairo_get_matrix(m_context, &m);
    return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

void Canvas::trace(const Path& path, Point pixelShift) {
    cairo_device_to_user_distance(m_context, &pixelShift.x, &pixelShift.y);
    // Restoring drops the translation but not the path, which Cairo leaves out of its saved state.
    // A gradient set afterwards is therefore not shifted with the shape.
    const SavedState saved(m_context);
    cairo_translate(m_context, pixelShift.x, pixelShift.y);
    for (const Path::Contour& contour : path.contours()) {
        cairo_move_to(m_context, contour.start.x, contour.start.y);
        for (const auto& [a, b, end] : contour.curves) cairo_curve_to(m_context, a.x, a.y, b.x, b.y, end.x, end.y);
        if (contour.closed) cairo_close_path(m_context);
    }
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::kSolid) {
        const Colour colour = paint.stops.front().colour;
        cairo_set_source_rgba(m_context, colour.r, colour.g, colour.b, colour.a);
    } else {
        cairo_set_source(m_context, patternOf(paint).get());
    }
}

void Canvas::paint(const Paint& paint) {
    use(paint);
    cairo_paint(m_context);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    cairo_fill(m_context);
}

void Canvas::stroke(const Path& path, double width, const Paint& paint) {
    if (width <= 0) return;
    trace(path);
    use(paint);
    cairo_set_line_width(m_context, width);
    cairo_set_line_cap(m_context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_context);
}

void Canvas::brush(const std::vector<Knot>& knots, double width, const Paint& paint) {
    fill(brushStroke(knots, width), paint);
}

// The outline goes underneath, so that the fill hides it wherever the parts of a union overlap.
void Canvas::flat(const Path& path, const Paint& paint, double ink, Colour inkColour) {
    // Half of the stroke falls inside the edge, where the fill covers it, hence twice the ink.
    stroke(path, 2 * ink, inkColour);
    fill(path, paint);
}

void Canvas::cel(const Path& path, Colour base, const Cel& style, const Block& details) {
    const double girth = path.girth();
    // A narrower side of 50 gives a shadow of 8.5 and a light of 3.5; the caps take over from
    // about 94 and 71.
    const double shade = style.shade >= 0 ? style.shade : std::min(girth * kShadeDepth, 16.0);
    const double light = style.light >= 0 ? style.light : std::min(girth * kLightWidth, 5.0);

    // Worked out in pixels and turned back into units, so that the heavier side stays at the
    // picture's lower right. An ink of 3 at an even scale is moved by 0.66.
    Point swell = kAwayFromLight * (style.ink * kInkSwell * pixelScale());
    cairo_device_to_user_distance(m_context, &swell.x, &swell.y);
    stroke(path.moved(swell), 2 * style.ink, style.inkColour);
    fill(path, base);
    // The highlight lies beneath the details. The shadow comes last and is translucent, so it
    // darkens them too.
    clip(path, [&] {
        if (light > 0)
            fillCrescent(path, light * 0.5, light, style.lightColour.a > 0 ? style.lightColour : base.lighter());
        if (details) with({}, details);
        const Colour shadow = style.shadeColour.a > 0 ? style.shadeColour : base.darker();
        if (shade > 0) fillCrescent(path, 0, -shade, glazeBetween(base, shadow));
    });
}

// The shape moved `inset` away from the light, less the same shape moved `width` further.
void Canvas::fillCrescent(const Path& path, double inset, double width, Colour colour) {
    const Point step = kAwayFromLight * pixelScale();
    // The group keeps CLEAR from cutting into the picture itself, and popping it also restores the
    // operator.
    cairo_push_group(m_context);
    if (inset > 0) {
        use(colour);
        trace(path, step * inset);
        cairo_fill(m_context);
    } else {
        // With no inset, the clip that cel has set gives the outer edge. A negative width then
        // leaves the crescent on the shadow side.
        paint(colour);
    }
    cairo_set_operator(m_context, CAIRO_OPERATOR_CLEAR);
    trace(path, step * (inset + width));
    cairo_fill(m_context);
    cairo_pop_group_to_source(m_context);
    cairo_paint(m_context);
}

void Canvas::glow(Point centre, double radius, Colour colour) {
    const auto faded = [&](double share) { return colour.alpha(colour.a * share); };
    fill(circle(centre, radius),
         radial(centre, radius,
                {{0, colour}, {0.25, faded(0.75)}, {0.5, faded(0.35)}, {0.75, faded(0.1)}, {1, faded(0)}}));
}

void Canvas::erase(const Path& path) {
    const SavedState saved(m_context);
    cairo_set_operator(m_context, CAIRO_OPERATOR_CLEAR);
    fill(path, kBlack);
}

void Canvas::fade(const Paint& mask) {
    const SavedState saved(m_context);
    cairo_set_operator(m_context, CAIRO_OPERATOR_DEST_IN);
    paint(mask);
}

void Canvas::image(const Image& image, Rect area, double opacity) {
    if (image.pixels().empty()) return;
    const SavedState saved(m_context);
    cairo_translate(m_context, area.x, area.y);
    cairo_scale(m_context, area.width / image.width(), area.height / image.height());
    cairo_rectangle(m_context, 0, 0, image.width(), image.height());
    cairo_clip(m_context);
    cairo_set_source_surface(m_context, surfaceOf(image).get(), 0, 0);
    // Padding stops the stretched edge pixels from blending with transparency, and the clip above
    // keeps them within the area. It changes the current source, so it must come after the surface
    // is set.
    cairo_pattern_set_extend(cairo_get_source(m_context), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(m_context, opacity);
}

void Canvas::with(const Transform& transform, const Block& block) {
    const Point origin = transform({0, 0});
    const Point across = transform({1, 0}) - origin;
    const Point down = transform({0, 1}) - origin;
    // Scaled to nothing, the block would draw nothing; Cairo calls that an error.
    if (std::abs(across.x * down.y - across.y * down.x) < 1e-9) return;
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
    const SavedState saved(m_context);
    cairo_transform(m_context, &matrix);
    block();
}

void Canvas::clip(const Path& path, const Block& block) {
    const SavedState saved(m_context);
    trace(path);
    cairo_clip(m_context);
    block();
}

// The hole is cut from a finite box, so nothing beyond 10000 units from the current origin is
// drawn.
void Canvas::clipOut(const Path& path, const Block& block) { clip(box(kEverywhere) - path, block); }

Drawing centred(Drawing draw) {
    return [draw = std::move(draw)](Canvas& canvas) { canvas.at(canvas.bounds().centre(), [&] { draw(canvas); }); };
}

}  // namespace art
