// The slot machine. Its cabinet is drawn on a frame the size of the screen, over the reels.

#include <algorithm>

#include "hub/Hub.h"
#include "hub/SlotTables.h"

namespace art {
namespace {

using namespace kit;
using ghast::kReelCount;

constexpr Colour kLacquer = 0xd3263a;
constexpr Colour kBrass = 0xf3b632;
constexpr Colour kVelvet = 0x40195c;
constexpr Colour kPink = 0xff7ad9;
constexpr Colour kReelColours[kReelCount] = {kGreen, kOrange, kBlue};

constexpr Size kWindow{164, 164};
// The windows are 196 apart around kAxis, which is 4 to the right of the middle of the 960 wide
// frame. These and the colours above are listed by hand, so another reel would need an entry in
// both.
constexpr Point kWindowCentres[kReelCount] = {{288, 292}, {484, 292}, {680, 292}};
constexpr double kAxis = 484;

Rect windowOf(int reel) { return Rect::around(kWindowCentres[reel], kWindow.width, kWindow.height); }

/// A negative amount is in gems.
void drawCurrency(Canvas& c, Point centre, double radius, int amount) {
    // Zero counts as coins.
    if (amount < 0) {
        gem(c, centre, radius);
    } else {
        coin(c, centre, radius);
    }
}

/// The currency's sign and the number, centred together.
void drawAmount(Canvas& c, Point centre, int amount, const TextStyle& style) {
    // The minus sign is dropped because it only tells the currency, which the icon shows.
    const std::string number = hub::withCommas(std::abs(amount));
    const double radius = style.size * 0.52;
    // The pair is the icon's diameter, a gap of 5 and the number. At size 30 the radius is 15.6,
    // so the number starts 36.2 after the left edge.
    const double left = centre.x - (textWidth(number, style) + 2 * radius + 5) / 2;
    drawCurrency(c, {left + radius, centre.y + 1}, radius, amount);
    c.text(number, {left + 2 * radius + 5, centre.y}, style.aligned(Align::kLeft));
}

// Needs a count of at least 2, since the step divides by count - 1. Both ends get a bulb, and an
// odd count gives them the same colour.
void drawBulbs(Canvas& c, Point from, Point to, int count) {
    for (int i = 0; i < count; ++i) {
        hub::bulb(c, lerp(from, to, i / (count - 1.0)), 6, i % 2 == 0 ? Colour(0xffe27a) : kPink);
    }
}

// The gradient spans the shape's own bounds, so a thin strip and the whole body both run through
// the full range from light to dark.
void drawBrass(Canvas& c, const Path& shape, double ink = 3) {
    const Rect area = shape.bounds();
    c.flat(shape, linear(area.at(0, 0), area.at(0, 1), {{0, 0xfff2a8}, {0.3, kBrass}, {0.55, 0xffdf70}, {1, 0xb8661a}}),
           ink);
}

void drawBody(Canvas& c) {
    const Rect body{124, 66, 720, 540};
    drawBrass(c, box(body, 54), 4);
    const Rect shell = body.inset(8);
    c.flat(
        box(shell, 47),
        linear(shell.at(0, 0), shell.at(1, 0),
               {{0, kLacquer.darker(0.3)}, {0.06, kLacquer.lighter(0.2)}, {0.5, kLacquer}, {1, kLacquer.darker(0.42)}}),
        2);
    for (const double x : {156, 812}) {
        well(c, {x - 13, 160, 26, 262}, 13, kVelvet);
        drawBulbs(c, {x, 176}, {x, 404}, 9);
    }
    well(c, {160, 88, 596, 66}, 22, kVelvet);
    // This well lies inside the one before it, which would cover it if the two changed places.
    well(c, {480, 108, 180, 36}, 14);
}

void drawMarquee(Canvas& c) {
    const Path sign("M250 84Q236 30 290 22Q484-8 678 22Q732 30 718 84Z");
    drawBrass(c, sign);
    const Path glass("M268 76Q260 42 296 36Q484 9 672 36Q708 42 700 76Z");
    c.flat(glass, vertical({0, 20, 1, 56}, kPurple, kVelvet), 2);
    c.clip(glass, [&] { rays(c, {kAxis, 80}, 260, kPink.alpha(0.55), 30); });
    // The rim is three curves, and the test below takes points 14 to 28 as the middle one, along
    // the top. Each of those gets a bulb, while the sides get one at every seventh point. A change
    // to the 14 here must be carried into those numbers.
    const std::vector<Point> rim = Path("M258 70Q254 36 293 29Q484 0 675 29Q714 36 710 70").sample(14);
    for (int i = 0; i < std::ssize(rim); ++i) {
        const bool isOnTop = i >= 14 && i <= 28;
        if (isOnTop || i % 7 == 0) hub::bulb(c, rim[i], 4.5);
    }
    c.text("LUCKY SKULL", {kAxis, 53}, heading(42));
    for (const int side : {-1, 1}) skull(c, {kAxis + side * 172, 56}, 20);
}

void drawWindows(Canvas& c) {
    const Rect bay{180, 162, 608, 252};
    drawBrass(c, box(bay, 22));
    c.flat(box(bay.inset(6), 17), vertical(bay, kVelvet.lighter(0.08), kVelvet.darker(0.4)), 2);
    for (int reel = 0; reel < kReelCount; ++reel) {
        const Rect window = windowOf(reel);
        const auto& prizes = ghast::slotData[reel];
        // Amounts in gems are negative, so the largest gem prize is the minimum: of -3 and -10 it
        // is -10, shown as 10 beside a gem.
        const int best = ghast::slotBet[reel] < 0 ? std::ranges::min(prizes) : std::ranges::max(prizes);
        c.text("TOP PRIZE", {window.x + 36, 186}, label(14).coloured(kPink.lighter(0.5)));
        drawAmount(c, {window.x + 122, 186}, best, heading(19));
        drawBrass(c, box(window.inset(-6), 16), 2.5);
        c.flat(box(window, 11), kInk, 2);
        // This cuts a hole through the cabinet and the backdrop so that the reels show. It must
        // follow everything painted across the window, or that would hide them.
        c.erase(box(window, 11));
        for (const int side : {-1, 1}) {
            // The arrows sit on the window's side edges, 82 from its centre, and point inwards.
            // They come after the erase, which would otherwise cut off their inner halves.
            triangle(c, window.centre() + Point{side * 82, 0}, 12, side < 0 ? 0 : 180, kReelColours[reel]);
        }
    }
    drawBulbs(c, {214, 396}, {754, 396}, 19);
}

void drawDesk(Canvas& c) {
    const Path top = polygon({{150, 424}, {818, 424}, {858, 516}, {110, 516}}, 12);
    c.flat(top, vertical({0, 424, 1, 92}, kVelvet.darker(0.3), kVelvet.lighter(0.22)), 4);
    // The brass edge starts at 512 and so covers the foot of the desk top, which ends at 516.
    drawBrass(c, box({104, 512, 760, 20}, 10));
    for (const int x : {166, 804}) star(c, {x, 472}, 22);
}

void drawTray(Canvas& c) {
    well(c, {324, 538, 320, 40}, 14);
    coinHeap(c, {330, 534, 130, 66}, 5);
    coinHeap(c, {508, 534, 130, 66}, 5);
    gemHeap(c, {440, 534, 88, 64}, 3);
    // The front plate follows the heaps and hides their feet below 586, so the money seems to lie
    // behind it.
    drawBrass(c, polygon({{306, 586}, {662, 586}, {644, 620}, {324, 620}}, 9));
    c.text("EVERY SPIN PAYS!", {kAxis, 603}, print(23));
    for (const int x : {186, 682}) {
        for (const int y : {546, 560, 574}) well(c, {x, y, 100, 8}, 4);
    }
}

// The order matters: the backdrop fills the whole frame and the body stands on it, then
// drawWindows cuts through both. The desk and tray start below the windows, which end at 374, so
// they can follow the cut.
void drawCabinet(Canvas& c) {
    c.paint(kInk.alpha(0.86));
    rays(c, {kAxis, 320}, 640, kPink.alpha(0.5), 22);
    drawBody(c);
    drawMarquee(c);
    drawWindows(c);
    drawDesk(c);
    drawTray(c);
    for (const Point at : {Point{84, 130}, {890, 220}, {62, 420}, {904, 480}, {200, 36}}) sparkle(c, at, 16);
}

void drawDrum(Canvas& c) { c.paint(0xfff6e0); }

/// Rounds the drum off with shadow, and marks the row that pays.
void drawGlass(Canvas& c) {
    const Rect area = c.bounds();
    const Colour shadow = 0x2a1440;
    c.paint(linear(area.at(0, 0), area.at(0, 1),
                   {{0, shadow.alpha(0.92)},
                    {0.2, shadow.alpha(0.38)},
                    {0.3, shadow.alpha(0)},
                    {0.7, shadow.alpha(0)},
                    {0.8, shadow.alpha(0.38)},
                    {1, shadow.alpha(0.92)}}));
    // The lines are 2 thick and centred 41 above and below the middle, which leaves 80 clear
    // between them, the height of a prize picture.
    for (const int side : {-1, 1})
        c.fill(box(Rect::around(area.centre() + Point{0, side * 41}, area.width, 2)), kLacquer.alpha(0.7));
}

void drawPrize(Canvas& c, int amount) {
    const int gems = -amount;
    const bool isGems = amount < 0;
    // Each comparison adds 0 or 1, so gems give 1 to 3 rows and coins 1 to 4. An amount of -5
    // gives 2 rows, and 2000 gives 3, which also earns the rays and is passed to coinHeap as 4.
    const int rows =
        isGems ? 1 + (gems >= 3) + (gems >= 10) : 1 + (amount >= 500) + (amount >= 2000) + (amount >= 10000);
    const Colour shine = isGems ? kCyan : kGold;
    if (rows >= 3) rays(c, {70, 38}, 38, shine);
    if (rows == 1) {
        drawCurrency(c, {70, 28}, 23, amount);
    } else if (isGems) {
        gemHeap(c, {28, 3, 84, 54}, rows);
    } else {
        coinHeap(c, {20, 3, 100, 56}, rows + 1);
    }
    const std::string number = hub::withCommas(std::abs(amount));
    // The tag widens with its number. It is drawn last because it overlaps the foot of the coins
    // or gems above it.
    const Rect tag = Rect::around({70, 62}, textWidth(number, label(27)) + 22, 28);
    c.flat(box(tag, 12), shine.darker(isGems ? 0.6 : 0.45), 2);
    c.text(number, tag.centre() - Point{0, 1}, label(27));
}

void drawBetButton(Canvas& c, int reel, Press press) {
    button(c, c.bounds(), kReelColours[reel], press, [&](Rect face) {
        c.text("SPIN", face.at(0.5, 0.24), label(20));
        drawAmount(c, face.at(0.5, 0.68), ghast::slotBet[reel], label(30));
    });
}

/// Covers the bet on its button. The count is a picture of its own, centred 20 to the right.
void drawFreeBadge(Canvas& c) {
    plate(c, {4, 25, 164, 45}, kLacquer, 12);
    c.text("FREE", {62, 46}, heading(31));
}

/// The machine on the hub's map. Its touch rectangle lies 20 to the left of the frame's centre.
void drawMapIcon(Canvas& c) {
    c.at({58, 72}, [&] {
        // The lever comes before the cabinet, which hides the end at x 38 behind its side at 41.
        c.stroke(polyline({{38, 16}, {49, 12}, {49, -20}}), 9);
        c.stroke(polyline({{38, 16}, {49, 12}, {49, -20}}), 4, 0xdfe4f5);
        c.cel(circle({49, -24}, 7), kRed, {.ink = 2.5});
        c.cel(Path("M-41 40V-24C-41-62 41-62 41-24V40Z"), kLacquer);
        // Seven bulbs follow the arched top from 195 to 345 degrees. Taking x from a radius of 33
        // and y from one of 24 flattens the circle into an ellipse.
        for (int i = 0; i < 7; ++i)
            hub::bulb(c, Point{0, -22} + Point{polar(33, 195 + 25 * i).x, polar(24, 195 + 25 * i).y}, 3.2);
        skull(c, {0, -28}, 12);
        drawBrass(c, box({-37, -14, 74, 36}, 6), 2);
        for (const int x : {-23, 0, 23}) {
            c.flat(box(Rect::around({x, 4}, 19, 28), 3), 0xfff6e0, 1.2);
            c.text("7", {x, 4}, {.size = 25, .colour = kLacquer, .ink = 0, .weight = 0.06});
        }
        plate(c, {-49, 25, 98, 32}, kPurple, 8);
        c.text("SLOTS", {0, 40}, heading(22));
    });
}

/// It covers the icon's caption. Any higher, and it would show over the mission dialog's back button.
void drawFreeSpinSticker(Canvas& c) {
    // On the icon's frame the caption plate spans x 9 to 107 and y 97 to 129. The sticker passes
    // it by 6 at the sides and 3 above and below, so the two must move together.
    const Rect sticker{3, 94, 110, 38};
    c.group({.glow = 3}, [&] { plate(c, sticker, kGreen, 10); });
    fitted(c, "FREE SPIN", sticker.inset(6, 2).moved({0, -1}), label(22));
    for (const Point at : {Point{14, 40}, {100, 26}}) sparkle(c, at, 11);
}

void addSlotMachine(Catalogue& catalogue) {
    const std::string& atlas = hub::kCommonAtlas;
    // The drum is 3 larger than the window on every side, so when centred behind it no edge shows
    // in the hole.
    constexpr Size kDrum{kWindow.width + 6, kWindow.height + 6};
    catalogue.frame(atlas, "slot_back.png", {960, 640}, drawCabinet);
    catalogue.frame(atlas, "slot_bottom.png", kDrum, drawDrum);
    catalogue.frame(atlas, "slot_cover.png", kDrum, drawGlass);
    for (int reel = 0; reel < kReelCount; ++reel) {
        // The count comes from slotExpect but the amounts from slotData, so a reel's count must
        // not exceed its list of prizes.
        for (int picture = 0; picture < ghast::slotExpect[reel].count; ++picture) {
            // The inner call adds the reel and the outer one the picture, so picture 3 of reel 1
            // has a name that begins with roll_cell13.
            catalogue.frame(atlas, numbered(numbered("roll_cell", reel, ""), picture), {140, 80},
                            [=](Canvas& c) { drawPrize(c, ghast::slotData[reel][picture]); });
        }
        hub::addButton(catalogue, hub::kButtonAtlas, numbered("slot_button", reel, "0.png"),
                       numbered("slot_button", reel, "1.png"), {176, 80},
                       [reel](Canvas& c, Press press) { drawBetButton(c, reel, press); });
    }
    // The space before the dot is part of the name that the frame is filed under.
    catalogue.frame(atlas, "slot_button_free .png", {172, 74}, drawFreeBadge);
    for (const int count : {1, 2}) {
        // The count is drawn 25 right of and 9 below its picture's centre. With that centre 20 to
        // the right of the badge's, it lands at (131, 46), level with FREE at (62, 46).
        catalogue.frame(atlas, numbered("freeX", count), {110, 60}, [=](Canvas& c) {
            c.text(numbered("x", count, ""), {80, 39}, label(31));
        });
    }
    catalogue.frame(atlas, "slotbutton.png", {150, 170}, drawMapIcon);
    catalogue.frame(atlas, "slotbutton freespin.png", {150, 170}, drawFreeSpinSticker);
}

const Subject kSlotMachine("slot", addSlotMachine);

}  // namespace
}  // namespace art
