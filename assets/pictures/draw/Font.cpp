/*
 * Turns a line of text into a vector outline and an advance width, both at font size 1. The first
 * call to setLine builds a Pango layout from the bundled font alone; later calls reuse it,
 * changing its tracking and text. The outline is traced through Cairo at a large setting size, and
 * the results are divided by that size. A mutex guards the shared layout for the whole of each
 * call.
 */
#include "draw/Font.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "draw/Cairo.h"

namespace art {
namespace {

// Lines are set large and scaled down, so that nothing is rounded to the pixel grid.
constexpr double kSettingSize = 128;

template <class T>
using Object = std::unique_ptr<T, Release<g_object_unref>>;

/// A font map that knows the game's font and no other, whatever is installed or configured on this computer.
Object<PangoFontMap> loadFont() {
    const std::unique_ptr<FcConfig, Release<FcConfigDestroy>> config(FcConfigCreate());
    if (FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(GHAST_FONT)) == FcFalse) {
        throw std::runtime_error("cannot read the font " GHAST_FONT);
    }
    // This sets Fontconfig's current configuration for the whole process, and has to come before
    // the font map is made.
    FcConfigSetCurrent(config.get());
    // The FreeType backend is named because it finds fonts through Fontconfig, while a platform's
    // default backend may not.
    return Object<PangoFontMap>(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
}

Object<PangoLayout> makeLayout() {
    const Object<PangoContext> context(pango_font_map_create_context(loadFont().get()));
    const std::unique_ptr<cairo_font_options_t, Release<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    // Hinting would bend outlines and widths to the pixel grid at the setting size, and the error
    // would stay after scaling.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_cairo_context_set_font_options(context.get(), options.get());

    const std::unique_ptr<PangoFontDescription, Release<pango_font_description_free>> font(
        pango_font_description_from_string("Dosis Ultra-Bold"));
    pango_font_description_set_absolute_size(font.get(), kSettingSize * PANGO_SCALE);
    Object<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    return layout;
}

void setTracking(PangoLayout* layout, double tracking) {
    const std::unique_ptr<PangoAttrList, Release<pango_attr_list_unref>> attributes(pango_attr_list_new());
    // Tracking is a fraction of the font size: 0.5 becomes 64 units at size 128, times
    // PANGO_SCALE. The new list replaces the last one, so no tracking carries over between lines.
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(static_cast<int>(tracking * kSettingSize * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes.get());
}

Path outlineOf(PangoLayout* layout) {
    // Cairo drops glyphs that lie far off a surface; this one has no edges.
    const Surface endless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context context(cairo_create(endless.get()));
    // Only the first line of the layout is traced, so a line break in the words would lose what
    // follows it.
    pango_cairo_layout_line_path(context.get(), pango_layout_get_line_readonly(layout, 0));
    const std::unique_ptr<cairo_path_t, Release<cairo_path_destroy>> traced(cairo_copy_path(context.get()));

    Path path;
    // Each step is a header followed by its points, and its length counts both: 2 for a move, 4
    // for a curve.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const cairo_path_data_t* step = &traced->data[i];
        const auto point = [&](int n) { return Point{step[n].point.x, step[n].point.y} / kSettingSize; };
        // Cairo adds a move after each closed contour. A move with no drawing after it is skipped,
        // or it would leave an empty contour in the path.
        const bool startsContour =
            i + step->header.length < traced->num_data && step[step->header.length].header.type != CAIRO_PATH_MOVE_TO;
        switch (step->header.type) {
            case CAIRO_PATH_MOVE_TO:
                if (startsContour) path.moveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

}  // namespace

Lettering setLine(std::string_view words, double tracking) {
    static std::mutex mutex;
    // Taken before the layout is first built and held until the outline and width have been read.
    // If building throws, the next call tries again.
    const std::scoped_lock lock(mutex);
    static const Object<PangoLayout> layout = makeLayout();

    setTracking(layout.get(), tracking);
    // The font's zero has a dot that clogs at small sizes; its narrow capital O makes a clean one.
    std::string characters(words);
    std::ranges::replace(characters, '0', 'O');
    pango_layout_set_text(layout.get(), characters.c_str(), -1);
    // Pango would draw a box for a missing character, so this check turns that into an error,
    // quoting the words as given.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error("the font lacks a character of \"" + std::string(words) + '"');
    }
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    // Pango measures in 1/1024 units, so a width of 65536 at size 128 is an advance of 0.5.
    return {outlineOf(layout.get()), width / (kSettingSize * PANGO_SCALE)};
}

}  // namespace art
