// The six kinds of mission: each has a pin for the map and a briefing for the dialog.

#include "bosses/Portraits.h"
#include "heroes/Portraits.h"
#include "hub/Hub.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;

constexpr Size kPlace{100, 130};
/// A pin hovers this far above the foot of its place.
constexpr int kHover = 30;
constexpr Size kBriefing{560, 210};
// Serves both as the width of the scene and as the test for its side: a number further right than
// this has room for the scene on its left.
constexpr double kSceneWidth = 176;
// Shared by the briefing's sentence and by unit(), so the words before and after the number match
// in size.
constexpr double kSentenceSize = 26;

// The figure looks left when unflipped, so facesRight mirrors it about its foot.
void drawWalker(Canvas& c, int type, Point foot, double scale, bool facesRight = false) {
    c.with({.at = foot, .scale = scale, .flipX = facesRight}, [&] { walkers::drawFigure(c, type, false, type); });
}

/// A gun sight fine enough to show the face behind it.
void drawSight(Canvas& c, Point centre, double radius, double width) {
    Path sight = circle(centre, radius);
    for (const int heading : {0, 90, 180, 270}) {
        // Ring and ticks go into one path. With a radius of 48 a tick runs from 33.6 to about
        // 55.7, crossing the ring.
        sight += line(centre + polar(radius * 0.7, heading), centre + polar(radius * 1.16, heading));
    }
    // The wider stroke has to come first: the gold then covers its middle and leaves a rim of 2 on
    // either side.
    c.stroke(sight, width + 4);
    c.stroke(sight, width, kGold);
}

// The emblems, within 50 of the origin.

void drawHuntEmblem(Canvas& c) {
    c.with({.at = {2, 6}, .scale = 0.8}, [&] { walkers::drawHead(c, walkers::kClerk); });
    drawSight(c, {0, 6}, 48, 5);
}
void drawSurviveEmblem(Canvas& c) { stopwatch(c, {}, 50); }
void drawBossEmblem(Canvas& c) {
    c.with({.scale = 0.78}, [&] { bosses::drawHead(c, bosses::kBrute); });
}
void drawRaidEmblem(Canvas& c) {
    c.with({.scale = 1.12}, [&] { supplies::drawMedicineBag(c); });
}

// The scenes of the briefings stand on the origin.

void drawBattleScene(Canvas& c) {
    // Only the left walker is flipped, so the two face each other across the middle.
    drawWalker(c, walkers::kButcher, {-58, -6}, 0.55, true);
    drawWalker(c, walkers::kPunk, {58, -6}, 0.55);
    c.with({.at = {0, -136}, .scale = 0.72}, [&] { hub::drawCrossedBats(c); });
}

void drawRunScene(Canvas& c) {
    c.with({.at = {28, -104}, .scale = 1.05}, [&] { hub::drawFinishFlag(c); });
    c.with({.at = {-40, 8}, .scale = 0.66}, [&] { heroes::drawFigure(c, heroes::kMan, 0); });
}

void drawHuntScene(Canvas& c) {
    // Drawn first, smaller and with a higher foot, she seems to stand further back than the
    // target.
    drawWalker(c, walkers::kGranny, {62, -12}, 0.55);
    drawWalker(c, walkers::kClerk, {-4, 6}, 0.84);
    drawSight(c, {-8, -108}, 48, 3.5);
}

void drawSurviveScene(Canvas& c) {
    stopwatch(c, {0, -116}, 54);
    drawWalker(c, walkers::kGranny, {-56, 8}, 0.55, true);
    drawWalker(c, walkers::kBuilder, {56, 8}, 0.55);
}

void drawBossScene(Canvas& c) {
    // Which boss it will be is left to chance, so all three are shown.
    c.with({.at = {-44, -126}, .scale = 0.6, .flipX = true}, [&] { bosses::drawHead(c, bosses::kSpitter); });
    c.with({.at = {44, -126}, .scale = 0.6}, [&] { bosses::drawHead(c, bosses::kLeaper); });
    // Drawn last, since this larger head overlaps the other two.
    c.with({.at = {0, -48}, .scale = 0.88}, [&] { bosses::drawHead(c, bosses::kBrute); });
}

void drawRaidScene(Canvas& c) {
    drawWalker(c, walkers::kPunk, {52, -14}, 0.68);
    // The rays come after the walker and before the bag, so they shine over the one and behind the
    // other.
    rays(c, {-26, -44}, 80);
    c.with({.at = {-26, -42}, .scale = 1.15}, [&] { supplies::drawMedicineBag(c); });
}

// All that differs between the missions. The texts are pointers to literals and the drawings plain
// functions, which lets the table be constexpr and makes a Mode cheap to copy.
struct Mode {
    const char* briefing;
    const char* name;
    Colour colour;
    void (*drawEmblem)(Canvas&);
    // Its origin is put 18 above the bottom edge of the vignette, on the strip of ground.
    void (*drawScene)(Canvas&);
    /// The left end of the dialog's number, at half its height. The sentence leads up to it.
    Point number;
    // Written at a height of 76. The raid leaves it empty because its number, at 75, already takes
    // that line.
    const char* above;
    // Written on the number's line and ending 9 before it. Its width sets the left edge of the
    // whole text. Use "" for none, not null, because the first character is read.
    const char* lead;
    // Written at a fixed height of 116, wherever the number stands.
    const char* below;
    const char* advice;
};

/// By fight mode.
constexpr Mode kModes[] = {
    {"e_taskbattle.png",
     "BATTLE",
     kOrange,
     hub::drawCrossedBats,
     drawBattleScene,
     {30, 112},
     "Stand your ground for",
     "",
     "",
     "They come from both sides,\nand there is nowhere to run!"},
    {"b_taskdistance.png",
     "RUN",
     kGreen,
     hub::drawFinishFlag,
     drawRunScene,
     {257, 116},
     "Break through the horde!",
     "Run",
     "",
     "Keep heading right\nuntil you reach the finish."},
    {"e_taskkill.png",
     "HUNT",
     kRed,
     drawHuntEmblem,
     drawHuntScene,
     {266, 119},
     "Clean up the streets!",
     "Slay",
     "",
     "Any weapon will do,\nand there is no time limit."},
    {"e_tasktime.png",
     "SURVIVE",
     kBlue,
     drawSurviveEmblem,
     drawSurviveScene,
     {114, 120},
     "Outlast the clock!",
     "Survive",
     "",
     "Run or fight as you please,\nbut stay alive."},
    {"e_taskboss.png",
     "BOSS",
     kPurple,
     drawBossEmblem,
     drawBossScene,
     {200, 118},
     "A monster is on the loose.",
     "",
     "*Take it down!*",
     "Dodge its blows,\nand bring plenty of bullets."},
    {"e_taskrob.png",
     "RAID",
     0x22c4b0,
     drawRaidEmblem,
     drawRaidScene,
     {261, 75},
     "",
     "Steal",
     "of the medicine bags",
     "Carry them back to the car,\none at a time."},
};

/// The spotlight in which a pin, the slot machine or the free coins stand.
void drawSpotlight(Canvas& c) {
    constexpr Point kFoot{50, 110};
    const Colour light = 0xffe98a;
    // The beam is 72 wide at the foot and 92 at the top, where it has faded to nothing.
    c.fill(polygon({{14, kFoot.y}, {4, 10}, {96, 10}, {86, kFoot.y}}),
           linear(kFoot, {50, 10}, light.alpha(0.6), light.alpha(0)));
    c.glow({50, 50}, 50, light);
    // The stretch flattens a round glow into a pool of light on the ground.
    c.with({.at = kFoot, .stretch = {1, 0.38}}, [&] { c.glow({}, 50, light); });
    c.stroke(ellipse(kFoot, 36, 13), 7, kInk.alpha(0.75));
    c.stroke(ellipse(kFoot, 36, 13), 3.5, light);
    c.stroke(ellipse(kFoot, 18, 6), 2.5, kWhite);
}

// Painted from back to front: the tip starts at 76, inside the white disc that reaches down to 81,
// and the name plate then covers the joint between them.
void drawPin(Canvas& c, const Mode& mode) {
    constexpr Point kHead{50, 42};
    c.cel(polygon({{32, 76}, {68, 76}, {50, 103}}, 2), kWhite, {.light = 0});
    c.cel(circle(kHead, 39), kWhite, {.shade = 3, .light = 0});
    c.flat(circle(kHead, 33), radial(kHead - Point{6, 10}, 44, mode.colour.lighter(0.35), mode.colour.darker(0.25)), 2);
    // At this scale an emblem that reaches 50 from its origin shrinks to 30, to suit the coloured
    // disc of radius 33.
    c.with({.at = kHead - Point{0, 4}, .scale = 0.6}, [&] { mode.drawEmblem(c); });
    plate(c, {8, 64, 84, 27}, mode.colour.darker(0.2), 7);
    fitted(c, mode.name, {13, 64, 74, 26}, label(19));
}

// Everything inside the clip is painted from far to near: sky, rays, skyline, ground, then the
// figures.
void drawVignette(Canvas& c, Rect area, const Mode& mode) {
    const Path frame = box(area.inset(5), 14);
    c.flat(frame, kBone, 5, kInk);
    c.clip(frame, [&] {
        c.paint(vertical(area, mode.colour.darker(0.6), mode.colour.lighter(0.5)));
        rays(c, area.at(0.5, 0.5), 150, mode.colour.lighter(0.7).alpha(0.5));
        // A fixed seed gives a mission the same skyline on every run. It comes from the number's
        // position, so moving the number also changes the houses.
        Random random(static_cast<int>(mode.number.x));
        // Houses are 23 wide at steps of 22, so neighbours overlap by 1 and no sky shows between
        // them. Their tops lie 56 to 100 above the bottom, of which the ground hides the lowest
        // 40.
        for (double x = area.x; x < area.right(); x += 22) {
            c.fill(box({x, area.bottom() - random.range(56, 100), 23, 100}), mode.colour.darker(0.55));
        }
        c.fill(box({area.x, area.bottom() - 40, area.width, 40}), kPanel);
        c.at(area.at(0.5, 1) - Point{0, 18}, [&] { mode.drawScene(c); });
    });
    // Comes after the clip so that the line lies on top of the picture's edge.
    c.stroke(frame, 3, kBone);
}

void drawBriefing(Canvas& c, const Mode& mode) {
    // Battle (30) and survive (114) get the scene on the right, starting at 384; the other four
    // have it on the left.
    const bool isSceneOnLeft = mode.number.x > kSceneWidth;
    drawVignette(c, {isSceneOnLeft ? 0 : kBriefing.width - kSceneWidth, 0, kSceneWidth, 204}, mode);

    const TextStyle sentence = label(kSentenceSize).aligned(Align::kLeft);
    // Works back from the number, whose place is fixed, to where the sentence must begin. Without
    // a lead the text starts at the number itself, as in battle, where left is 30.
    const double left = mode.number.x - (*mode.lead ? textWidth(mode.lead, sentence) + 9 : 0);
    c.text(mode.name, {left, 26}, label(44).coloured(mode.colour.lighter(0.75), mode.colour).aligned(Align::kLeft));
    c.text(mode.above, {left, 76}, sentence);
    c.text(mode.lead, {left, mode.number.y}, sentence);
    c.text(mode.below, {left, 116}, sentence);
    // With the scene on the right, this box must end before 384: in battle it runs from 30 to 370.
    c.textIn(mode.advice, {left, 144, 340, 58}, body(20).coloured(0xc4bde6).aligned(Align::kLeft));
}

// The closure keeps only the pointer, so the word must outlive the drawing, as a literal does.
Drawing unit(const char* word) {
    return [=](Canvas& c) { c.text(word, {7, 19}, label(kSentenceSize).aligned(Align::kLeft)); };
}

void addPins(Catalogue& catalogue) {
    // The raid's index in kModes; it must follow if the table is reordered.
    constexpr int kRaid = 5;
    catalogue.frame(hub::kCommonAtlas, "modeback.png", kPlace, drawSpotlight);
    for (int index = 0; index < std::ssize(kModes); ++index) {
        // The hub puts the raid's pin 4 to the left of its place and 30 above it.
        const Point shift = index == kRaid ? Point{4, 0} : Point{};
        // The raid's frame is 4 wider to hold the shift, and 30 shorter because the hub already
        // places it that much higher: 104 by 107 instead of 100 by 137. The pin's tip, at 103,
        // still fits.
        const Size size{kPlace.width + static_cast<int>(shift.x), kPlace.height + 7 - (index == kRaid ? kHover : 0)};
        // The index becomes part of the frame's name, so the order of kModes decides which pin
        // gets which name.
        catalogue.frame(hub::kCommonAtlas, numbered("mode", index), size,
                        [=](Canvas& c) { c.at(shift, [&] { drawPin(c, kModes[index]); }); });
    }
}

void addMissions(Catalogue& catalogue) {
    const std::string& atlas = hub::kButtonAtlas;
    addPins(catalogue);
    // Each closure takes its own copy of the mode, as the loop variable is only a reference.
    for (const Mode& mode : kModes)
        catalogue.frame(atlas, mode.briefing, kBriefing, [mode](Canvas& c) { drawBriefing(c, mode); });
    catalogue.frame(atlas, "second.png", {124, 32}, unit("seconds"));
    catalogue.frame(atlas, "metter.png", {124, 32}, unit("meters"));
    catalogue.frame(atlas, "zombie.png", {124, 32}, unit("zombies"));
    catalogue.frame(atlas, "missiontitle.png", {400, 92}, [](Canvas& c) { ribbon(c, c.bounds(), "MISSION"); });
    hub::addButton(catalogue, atlas, "missionback.png", "missionbackon.png", {190, 76},
                   [](Canvas& c, Press press) { textButton(c, c.bounds(), "BACK", kOrange, press); });
    hub::addButton(catalogue, atlas, "missiongo.png", "missiongoon.png", {190, 76},
                   [](Canvas& c, Press press) { textButton(c, c.bounds(), "GO!", kGreen, press); });
}

// Nothing calls addMissions directly; this object receives it when it is constructed, during
// static initialisation.
const Subject kMissions("missions", addMissions);

}  // namespace
}  // namespace art
