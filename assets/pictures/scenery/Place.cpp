/*
 * Registers and draws the pictures of three places: two tiles each for the far and the near row,
 * and one reduced strip of foreground silhouettes. addPlaces numbers the places, and addPlace
 * gives the catalogue a drawing for each picture, plus review screens that put those pictures
 * together by name. Both rows go through drawLayer, which repeats a layer one lap away so that the
 * two tiles join at either end.
 */
#include "scenery/Place.h"

#include "builder/Stage.h"
#include "scenery/Dusk.h"

namespace art::scenery {
namespace {

constexpr Size kTile{kPanorama / 2, kTileHeight};
constexpr Size kFrontStrip{854, 68};
// 2048 / 854 is about 2.4, so the strip's 68 rows stand for 163 rows of the panorama: 160 for the
// tallest silhouette and 3 for the shift of its rim.
constexpr double kFrontStretch = 1.0 * kPanorama / kFrontStrip.width;

constexpr Colour kFrontShadow = 0x0e0b26;

Image renderWithMargins(const Layer& layer, int left) {
    return Canvas::render({kTile.width + 2 * kLightReach, kTile.height},
                          [&](Canvas& canvas) { drawLayer(canvas, layer, left - kLightReach); });
}

void drawFrontStrip(Canvas& canvas, const Place& place) {
    const auto silhouettes = [&](Point shift, Colour colour) {
        canvas.group({.tint = colour}, [&] {
            for (const int lap : {-kPanorama, 0, kPanorama}) {
                canvas.at(shift + Point{lap, 0}, [&] { place.front(canvas); });
            }
        });
    };
    canvas.with({.at = {0, kFrontStrip.height}, .scale = 1 / kFrontStretch}, [&] {
        // The rim copy goes first, up and to the left, so that the dark copy leaves a thin edge of
        // it showing.
        silhouettes({-2, -3}, kFrontShadow.mix(place.rim, 0.3));
        silhouettes({}, kFrontShadow.alpha(0.8));
    });
}

/// It is left clear behind the near row's ground, where the game would fill pixels that nobody sees.
void drawFarRow(Canvas& canvas, const Place& place, int left) {
    drawLayer(canvas, place.far, left);
    canvas.erase(box(band(kWallFoot + 11, kTileHeight)));
}

/// The screen as the battle composes it, after walking `scroll` units to the right.
void drawScreen(Canvas& canvas, const Catalogue& catalogue, int index, double scroll) {
    Stage stage(canvas, catalogue);
    // The offset stays above -2080, so three tiles of 1024 still reach column 992, past the 960
    // wide review screen.
    const auto leftOf = [&](double parallax) { return -32 - std::fmod(scroll * parallax, kPanorama); };
    for (const auto& [stem, parallax] : {std::pair{"backback", 0.5}, {"backfront", 1.0}}) {
        for (int tile = 0; tile < 3; ++tile) {
            const double x = leftOf(parallax) + tile * kTile.width;
            if (x <= -kTile.width || x >= canvas.bounds().width) continue;
            stage.put(numbered(stem + std::to_string(index), tile % 2), {.at = {x, -kScreenTop}, .anchor = {0, 0}});
        }
    }
    for (const int lap : {0, kPanorama}) {
        stage.put(numbered("front", index), {.at = {leftOf(1.5) + lap, 0}, .anchor = {0, 0}, .scale = kFrontStretch});
    }
}

// The drawings copy `place`, which is a temporary in addPlaces, but hold the catalogue by
// reference. The names must match those in drawScreen.
void addPlace(Catalogue& catalogue, int index, const Place& place) {
    const std::string digit = std::to_string(index);
    for (int tile = 0; tile < 2; ++tile) {
        const int left = tile * kTile.width;
        catalogue.file(numbered("backback" + digit, tile), kTile,
                       [=](Canvas& canvas) { drawFarRow(canvas, place, left); });
        catalogue.file(numbered("backfront" + digit, tile), kTile,
                       [=](Canvas& canvas) { drawNearRow(canvas, place, left); });
    }
    catalogue.file(numbered("front", index), kFrontStrip, [=](Canvas& canvas) { drawFrontStrip(canvas, place); });
    for (const int scroll : {0, 900, 1600}) {
        catalogue.review("place" + digit + '-' + std::to_string(scroll), {960, 640},
                         [=, &catalogue](Canvas& canvas) { drawScreen(canvas, catalogue, index, scroll); });
    }
}

void addPlaces(Catalogue& catalogue) {
    int index = 0;
    for (const Place& place : {mainStreet(), graveyard(), factoryYard()}) addPlace(catalogue, index++, place);
}

const Subject kPlaces("places", addPlaces);

}  // namespace

void drawLayer(Canvas& canvas, const Layer& layer, int left) {
    // The tile at 0 needs the lap before it, the tile at 1024 the lap after. The lower lap is
    // drawn first in both cases, so that things overlap alike at the seam.
    const int otherLap = left < kPanorama / 4 ? -kPanorama : kPanorama;
    for (const Pass& pass : layer) {
        canvas.group(pass.effects, [&] {
            for (const int lap : {std::min(otherLap, 0), std::max(otherLap, 0)}) {
                canvas.at({lap - left, 0}, [&] { pass.draw(canvas); });
            }
        });
    }
}

void drawNearRow(Canvas& canvas, const Place& place, int left) {
    // The margins give relight the columns beyond the tile's edges, and fall outside the tile once
    // the image is put back at -kLightReach.
    const Image daylit = weather(renderWithMargins(place.near, left), left - kLightReach);
    const Image lit = relight(daylit, renderWithMargins(place.light, left), place.rim);
    canvas.image(lit, {-kLightReach, 0, lit.width(), lit.height()});
    drawLayer(canvas, place.air, left);
}

}  // namespace art::scenery
