// The two ends of a medicine run: the cabinet, and the stubby ambulance that waits with its engine running.

#include "builder/Stage.h"
#include "props/Supplies.h"

namespace art::supplies {
namespace {

constexpr const char* kAtlas = "fight_stateheromode_ctrlbutton";

constexpr Colour kEnamel = 0xf6f0e2;
constexpr Colour kRed = 0xe5333b;
constexpr Colour kChrome = 0xb9c4d8;
constexpr Colour kRubber = 0x383349;
// The thinner outline shared by the small fittings; the big shapes set heavier ones of their own.
constexpr Cel kTrim{.ink = 2.2};

// The game hangs the wheels 46 to either side of the body's centre and 70 below it.
constexpr Size kCar{216, 200};
// Half the distance between the wheels, and their depth below the body's centre. The wheel arches
// and the review picture both take it from here, so they move together.
constexpr Point kAxle{46, 70};
// The tyre's outer radius. The dark of the wheel arch has a radius of 30, which leaves the tyre a
// gap of 4, and the wheel's frame of 56 leaves 2 on each side.
constexpr double kTyre = 26;

// Drawn before the shell, whose roof at about -62 then hides the lower edges of the load and the
// feet of the rack.
void drawRoofLoad(Canvas& canvas) {
    canvas.glow({-30, -77}, 23, Colour(0xff5040, 0.85));
    canvas.cel("M-41-66C-41-90-19-90-19-66Z", 0xff4a3c, kTrim, [&] { canvas.glow({-30, -74}, 10, 0xfff2b0); });
    canvas.cel(box({-45, -69, 30, 8}, 3), kChrome, kTrim);
    canvas.cel(box({6, -90, 42, 26}, 3).rotated(-3, {27, -70}), 0xc98a4a, kTrim, [&] {
        canvas.fill(medicalCross({26, -79}, 7), kEnamel);
    });
    canvas.cel(box({49, -83, 28, 19}, 9), 0x5f9a58, kTrim, [&] { canvas.fill(box({60, -85, 5, 24}), 0x51301f); });
    const Path rack = "M0-62V-70H82V-60";
    canvas.stroke(rack, 7);
    // The thin chrome over the stroke of 7 leaves a dark outline 2 wide on both sides of the rail.
    canvas.stroke(rack, 3, kChrome);
}

void drawCab(Canvas& canvas) {
    const Path window = polygon({{-50, -50}, {-10, -52}, {-10, -8}, {-68, -8}}, 7);
    canvas.flat(window, linear({0, -50}, {0, -8}, 0x9be4f2, 0x3f8fc4), 2.6);
    // The clip lets the shapes run past the window: the gleam, for one, starts at y = -58, above
    // the glass.
    canvas.clip(window, [&] {
        constexpr Colour kDriver = 0x22345c;
        // Head, shoulders and the peak of a cap join into one silhouette. The peak and the eyes
        // sit left of the head's centre, since the car faces left.
        canvas.fill(circle({-29, -27}, 12) + ellipse({-26, -4}, 17, 13) + ellipse({-41, -33}, 11, 3, -8), kDriver);
        canvas.fill(ellipse({-35.5, -27}, 2.6, 3.4) + ellipse({-29, -27}, 2.6, 3.4), kWhite);
        canvas.stroke(line({-56, -22}, {-49, -6}), 4, kDriver);
        canvas.stroke(line({-36, -58}, {-66, -14}), 6, kWhite.alpha(0.4));
    });
    canvas.stroke("M-2-54V40", 1.8, kInk.alpha(0.6));
    canvas.cel(box({-24, 0, 15, 4.5}, 2), kChrome, {.ink = 1.6});
}

// Paints from back to front: shadow, roof load, shell, cab, arches. The wheels are left out
// because they are a picture of their own that turns.
void drawCarBody(Canvas& canvas) {
    canvas.fill(ellipse({0, 91}, 96, 8), kInk.alpha(0.35));
    drawRoofLoad(canvas);
    const Path shell =
        "M-44-62Q20-68 74-62Q92-60 93-38L94 54Q94 68 82 68H-84Q-97 68-96 52L-95 20Q-93 2-78-3L-61-48"
        "Q-56-61-44-62Z";
    canvas.cel(shell, kEnamel, {.ink = 3.4, .shade = 9}, [&] {
        // The stripe and the dirt below it are cut wider than the shell, from -100 to 100, and
        // belong to its contents, so they need not follow its curves.
        canvas.fill("M-100 14Q0 8 100 14V29Q0 23-100 29Z", kRed);
        canvas.fill(box({-100, 54, 200, 20}), Colour(0x7a5a48, 0.45));
        for (const double x : {70, 77, 84}) canvas.brush({{x, -54}, {x - 3, -42}, {x - 9, -31}}, 2.6, 0x7c6a72);
    });
    drawCab(canvas);
    canvas.flat(circle({38, -23}, 23), kRed, 2);
    canvas.fill(medicalCross({38, -23}, 15), kWhite);
    for (const double x : {-kAxle.x, kAxle.x}) {
        canvas.cel(Path().arcTo({x, kAxle.y}, {37, 37}, 180, 360).close(), kRed, {.ink = 2.4, .shade = 0, .light = 3});
        // Centred 1 lower but 1 taller than it is wide, the dark half-disc tops out 30 above the
        // axle, inside the red arch at 37, so a rim 7 wide remains.
        canvas.fill(Path().arcTo({x, kAxle.y + 1}, {30, 31}, 180, 360).close(), kInk);
    }
    canvas.cel(ellipse({-94, 24}, 7, 11), 0xffe873, kTrim);
    canvas.cel(box({89, 14, 8, 18}, 3), 0xff8a2a, kTrim);
    // The bumpers are 21 wide, so starting at -103 and at 82 puts them symmetrically, ending at
    // -103 and 103 within the frame's 108.
    for (const double x : {-103, 82}) canvas.cel(box({x, 52, 21, 13}, 6), kChrome, kTrim);
}

// Unshaded, because it turns.
void drawWheel(Canvas& canvas) {
    // This picture is not wrapped in `centred`, so the hub is taken from the frame. It must stay
    // exactly in the middle, or the wheel would wobble as it turns.
    const Point hub = canvas.bounds().centre();
    canvas.flat(circle(hub, kTyre - 2), kRubber, 2.6);
    for (int angle = 0; angle < 360; angle += 30) {
        canvas.stroke(line(hub + polar(kTyre - 6, angle), hub + polar(kTyre - 1, angle + 5)), 2.6);
    }
    canvas.flat(circle(hub, 13), kChrome, 2);
    // Five bolts, 72 degrees apart. They cover 6.7 to 10.9 from the hub, between the red cap at
    // 3.6 and the edge of the chrome at 13.
    for (int angle = 0; angle < 360; angle += 72) canvas.fill(circle(hub + polar(8.8, angle), 2.1), kRubber);
    canvas.flat(circle(hub, 3.6), kRed, 1.4);
}

// `y` is the top of the board, from which the bottles grow upwards. The board is drawn last, over
// their feet.
void drawShelf(Canvas& canvas, double y, Random& random) {
    for (const double x : {25, 38, 52, 65}) {
        // With its cap a bottle is at most 22 tall. On the board at 88 it ends at 66, just below
        // the board above, which fills 62 to 64.5. Height and colour are drawn from `random` in
        // turn, so another draw here would change all later bottles.
        const double height = random.range(12, 18);
        const auto syrup = random.pick<Colour>({0xff5a4a, 0x6fe05a, 0xffc933, 0xb86cf0});
        canvas.flat(box({x - 2, y - height - 4, 4, 5}), kEnamel, 1);
        canvas.flat(box({x - 4.5, y - height, 9, height}, 2.5), syrup, 1.2);
        canvas.fill(box({x - 4.5, y - 8, 9, 4}), kWhite);
    }
    canvas.flat(box({15, y, 60, 2.5}), kEnamel, 1);
}

void drawCabinet(Canvas& canvas) {
    canvas.fill(ellipse({45, 138}, 44, 6), kInk.alpha(0.4));
    for (const double x : {14, 66}) canvas.cel(box({x, 126, 10, 12}, 3), kChrome.darker(), kTrim);
    canvas.cel(box({9, 26, 72, 104}, 5), kEnamel, {.ink = 2.6, .shade = 5});

    const Path glass = box({17, 37, 56, 54}, 3);
    canvas.flat(glass, linear({0, 37}, {0, 91}, 0xb5fff0, 0x36b0b4), 1.8);
    canvas.clip(glass, [&] {
        // The fixed seed gives the same bottles on every run, and sharing one generator between
        // the shelves keeps the two rows from being alike.
        Random random(4);
        for (const double y : {62, 88}) drawShelf(canvas, y, random);
        canvas.stroke(line({44, 32}, {12, 76}), 7, kWhite.alpha(0.35));
    });
    // Two drawers, 11 high and 15 apart, below the glass, which ends at 91.
    for (const double y : {97, 112}) {
        canvas.flat(box({17, y, 56, 11}, 2), kEnamel.darker(0.1), 1.3);
        canvas.flat(box({38, y + 4, 14, 3}, 1.5), kRed, 1);
    }
    canvas.cel(box({5, 23, 80, 9}, 4), kRed, kTrim);
    canvas.cel(circle({45, 18}, 14.5), kRed, {.ink = 2.4, .shade = 3});
    canvas.fill(medicalCross({45, 18}, 9.5), kWhite);
}

void addMedicineRun(Catalogue& catalogue) {
    catalogue.frame(kAtlas, "car.png", kCar, centred(drawCarBody));
    catalogue.frame(kAtlas, "carwheel.png", {56, 56}, drawWheel);
    catalogue.frame(kAtlas, "medicine.png", {90, 144}, drawCabinet);

    // Puts the frames added above together as they are meant to be seen. It finds them by name and
    // holds the catalogue by reference, so the catalogue must still exist when this is drawn.
    catalogue.review("medicine-run", {400, 240}, [&catalogue](Canvas& canvas) {
        constexpr Point kParked{120, 120};
        Stage stage(canvas, catalogue);
        stage.put("car.png", {.at = kParked});
        // The stage measures height upwards while drawings measure it downwards, hence the minus:
        // the axles come to (74, 50) and (166, 50). The wheels are put after the car to lie over
        // the arches.
        for (const double x : {-kAxle.x, kAxle.x}) stage.put("carwheel.png", {.at = kParked + Point{x, -kAxle.y}});
        stage.put("medicine.png", {.at = {260, 0}, .anchor = {0, 0}, .scale = 1.3});
    });
}

const Subject kMedicineRun("medicine-run", addMedicineRun);

}  // namespace
}  // namespace art::supplies
