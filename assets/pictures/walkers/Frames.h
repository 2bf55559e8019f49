#pragma once

#include "builder/Catalogue.h"
#include "walkers/Figure.h"

namespace art::walkers {

using FigureDrawing = std::function<void(Canvas&, const Figure&)>;

/// A frame's box, and the place in figure space at which the game puts its anchor. Atlases trim their frames, so a
/// box may be roomy: only where its anchor falls matters.
struct Mount {
    Size size;
    Point anchor;
    Point place;
};

/// Adds a frame that is drawn in figure space.
inline void addFigureFrame(Catalogue& catalogue, const std::string& atlas, const std::string& name, int type,
                           const Mount& mount, const FigureDrawing& draw) {
    const Point origin =
        Point{mount.anchor.x * mount.size.width, (1 - mount.anchor.y) * mount.size.height} - mount.place;
    catalogue.frame(atlas, name, mount.size, [=](Canvas& c) { c.at(origin, [&] { draw(c, Figure(type)); }); });
}

/// For a picture that stands in for the whole walker. Its two places do not always mirror about the middle of the
/// legs, so it is drawn off by half the difference, which is then as small for one facing as for the other.
inline Point standInPlace(int type, const ghast::walker_types::Offset& offset) {
    const double error = (offset.xFacingLeft + offset.xFacingRight - Figure(type).legBoxWidth()) / 2.0;
    return Figure::place(offset) - Point{error, 0};
}

}  // namespace art::walkers
