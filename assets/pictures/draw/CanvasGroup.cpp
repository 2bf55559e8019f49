/*
 * Paints a block of canvas calls as one picture, with effects that need its finished outline.
 * Canvas::group sizes a pixel region with room for the effects, has renderLayer run the block into
 * an offscreen image, crops that, passes it through applyEffects and composes it back onto the
 * canvas. The helpers change the layer in place, so each effect works on what the ones before it
 * left. Regions are in device pixels, while effect sizes are in canvas units until multiplied by
 * the scale.
 */
#include <algorithm>
#include <utility>

#include "draw/Cairo.h"
#include "draw/Canvas.h"

namespace art {
namespace {

constexpr Colour kGroupShade = Colour(0x24124a, 0.3);
constexpr double kGlowCore = 0.25;

void setColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

/// Paints `colour` through `stencil` onto `target`.
void stencilOnto(Image& target, const Image& stencil, Colour colour, cairo_operator_t blend, Point shift = {}) {
    const Context context(cairo_create(surfaceOf(target).get()));
    cairo_set_operator(context.get(), blend);
    setColour(context.get(), colour);
    cairo_mask_surface(context.get(), surfaceOf(stencil).get(), shift.x, shift.y);
}

void tint(Image& layer, Colour colour) {
    const Context context(cairo_create(surfaceOf(layer).get()));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_ATOP);
    setColour(context.get(), colour);
    cairo_paint(context.get());
}

// Colour(pixel) reads only the low 24 bits, so the premultiplied channels are weighed as they
// stand, and the alpha is put back untouched.
void drain(Image& layer, double amount) {
    for (std::uint32_t& pixel : layer.pixels()) {
        const Colour grey = Colour(pixel).greyer(amount);
        const auto byte = [](double channel) { return static_cast<std::uint32_t>(channel * 255); };
        pixel = (pixel & 0xff000000) | byte(grey.r) << 16 | byte(grey.g) << 8 | byte(grey.b);
    }
}

// Cuts the layer's silhouette, moved up and left, out of a solid sheet, which leaves a band along
// the lower right edges. The offset (0.6, 0.8) has length 1, so a depth of 10 moves it by 6 and 8
// pixels. ATOP then keeps the band inside the drawing.
void shade(Image& layer, double depth) {
    Image crescent(layer.size());
    std::ranges::fill(crescent.pixels(), 0xff000000);
    stencilOnto(crescent, layer, kBlack, CAIRO_OPERATOR_DEST_OUT, Point{-0.6, -0.8} * depth);
    stencilOnto(layer, crescent, kGroupShade, CAIRO_OPERATOR_ATOP);
}

void underlay(Image& layer, double spread, double blur, Colour colour, Point shift = {}) {
    Image silhouette = layer.spread(spread);
    silhouette.blur(blur);
    stencilOnto(layer, silhouette, colour, CAIRO_OPERATOR_DEST_OVER, shift);
}

// The order matters: draining first spares the tint, the ink goes on after the shading so it stays
// unshaded, and the glow and shadow take their silhouettes from a layer that already has its
// outline.
void applyEffects(Image& layer, const Effects& effects, double scale) {
    if (effects.grey > 0) drain(layer, effects.grey);
    if (effects.shade > 0) shade(layer, effects.shade * scale);
    if (effects.tint.a > 0) tint(layer, effects.tint);
    if (effects.ink > 0) underlay(layer, effects.ink * scale, 0, effects.inkColour);
    if (effects.blur > 0) layer.blur(effects.blur * scale);
    if (const double reach = effects.glow * scale; reach > 0) {
        // A reach of 20 gives a solid core of 5 and a blur of 15; at 40 the core stops at 8 while
        // the blur grows to 30.
        underlay(layer, std::min(reach * kGlowCore, 8.0), reach * (1 - kGlowCore), effects.glowColour);
    }
    if (effects.shadow.length() > 0) {
        underlay(layer, 0, effects.shadowBlur * scale, effects.shadowColour, effects.shadow * scale);
    }
}

/// How far the effects reach beyond what is drawn.
double reachOf(const Effects& effects) {
    // The reaches are added, not compared, because effects stack: a shadow is also cast by the
    // glow.
    const double shadow = effects.shadow.length() > 0 ? effects.shadow.length() + effects.shadowBlur : 0;
    return effects.ink + effects.blur + effects.glow + effects.shade + shadow;
}

Region grown(Region region, int margin) {
    return {region.x - margin, region.y - margin, region.width + 2 * margin, region.height + 2 * margin};
}

Region clipInPixels(cairo_t* context) {
    const SavedState saved(context);
    cairo_identity_matrix(context);
    Point low;
    Point high;
    cairo_clip_extents(context, &low.x, &low.y, &high.x, &high.y);
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x - low.x)), static_cast<int>(std::ceil(high.y - low.y))};
}

}  // namespace

Image Canvas::renderLayer(Region region, const Block& block) {
    Image layer({region.width, region.height});
    const Context context(cairo_create(surfaceOf(layer).get()));
    cairo_matrix_t matrix;
    cairo_get_matrix(m_context, &matrix);
    // The translation of a Cairo matrix is in device pixels, so this puts the region's corner at
    // the layer's (0, 0) under any scale or turn.
    matrix.x0 -= region.x;
    matrix.y0 -= region.y;
    cairo_set_matrix(context.get(), &matrix);

    struct Diversion {
        cairo_t*& current;
        cairo_t* outer;
        ~Diversion() { current = outer; }
    };
    // The destructor puts the outer context back even if the block throws, and before the layer's
    // own context is released. Nested groups unwind the same way.
    const Diversion diversion{m_context, std::exchange(m_context, context.get())};
    block();
    return layer;
}

void Canvas::group(const Effects& effects, const Block& block) {
    const double scale = pixelScale();
    const int margin = static_cast<int>(std::ceil(reachOf(effects) * scale)) + 2;
    // What lies just outside the picture still casts its blur and outline into it, so tiles join.
    const Region visible = grown(clipInPixels(m_context), margin);
    Image layer = renderLayer(visible, block);
    if (layer.drawnRegion().width == 0) return;

    // This region is relative to the layer and may stick out of it; cropping fills the excess with
    // clear pixels.
    const Region drawn = grown(layer.drawnRegion(), margin);
    layer = layer.cropped(drawn);
    applyEffects(layer, effects, scale);

    const SavedState saved(m_context);
    cairo_identity_matrix(m_context);
    if (effects.additive) cairo_set_operator(m_context, CAIRO_OPERATOR_ADD);
    // Adds both offsets to get back to device pixels: -9 for the layer and 4 within it paint at
    // -5.
    cairo_set_source_surface(m_context, surfaceOf(layer).get(), visible.x + drawn.x, visible.y + drawn.y);
    // Opacity is applied once to the whole, so overlapping shapes in the block don't show through
    // each other.
    cairo_paint_with_alpha(m_context, effects.opacity);
}

}  // namespace art
