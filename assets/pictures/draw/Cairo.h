#pragma once

// For the drawing library's own sources: subjects never see Cairo.

#include <cairo.h>

#include <memory>

#include "draw/Image.h"

namespace art {

/// Frees a C library's object with the library's own function.
template <auto Function>
struct Release {
    void operator()(auto* object) const { Function(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Release<cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, Release<cairo_pattern_destroy>>;

/// A view of the image's pixels, which must outlive it. Draw into it only if the image may be changed.
inline Surface surfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels().data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                       4 * image.width()));
}

/// Undoes, at the end of its scope, every change to the transform, the clip and the source.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : m_context(context) { cairo_save(context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(m_context); }

private:
    cairo_t* m_context;
};

}  // namespace art
