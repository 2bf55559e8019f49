// The pictures that the battle puts a hero together from.

#include "heroes/Holds.h"
#include "heroes/Limbs.h"
#include "heroes/Rig.h"
#include "props/Supplies.h"

namespace art::heroes {
namespace {

constexpr int kLegsHeight = 64;
constexpr Size kHeadBox{110, 120};
// The anchor lies near the left edge, and it takes this width to leave room for a shoulder behind it.
constexpr Size kGunArmBox{600, 200};

/// One foot through the walk: heel strike, two frames of bearing the weight, push off, and two of swinging through.
constexpr std::array<Foot, 6> kGait{
    {{1, 1.5, -16}, {0.3, 0, 0}, {-0.5, 0, 0}, {-1.05, 5, 30}, {-0.7, 10, 48}, {0.55, 8, 4}}};

/// After the standing legs come those of the stick swing: rocking back, then lunging.
const std::vector<Stance> kStances[2] = {
    {kStanding,
     {.near = {-0.6}, .far = {0.6, 2, -14}, .shift = {-3, 0}},
     {.near = {-1.1, 3, 20}, .far = {0.9}, .shift = {3, 1}}},
    {kStanding,
     {.near = {-0.6}, .far = {0.4}},
     {.near = {-0.8}, .far = {0.4, 4, -18}, .shift = {-3, 0}},
     {.near = {-1.0, 2, 18}, .far = {0.55}, .shift = {2, 0}},
     {.near = {-0.9, 6, 30}, .far = {0.6}, .shift = {3, 0}}},
};

void addLegs(Catalogue& catalogue, int hero) {
    // The legs flip inside their box, which has to be this wide for the body to stay on the hips.
    const ghast::PartPosition& body = poses::heroPartPosition[hero][poses::kBody];
    const Size size{static_cast<int>(body.rightX + body.leftX), kLegsHeight};
    const auto add = [&](const std::string& name, const Stance& stance) {
        addPart(catalogue, hero, name, poses::kLeg, size,
                [=](Canvas& c) { drawLegs(c, characterOf(hero).legs, stance); });
    };
    for (int i = 0; i < std::ssize(kStances[hero]); ++i) add(frameOf("leg", hero, i), kStances[hero][i]);
    for (int step = 0; step < std::ssize(kGait); ++step) {
        add(frameOf("walkleg", hero, step), {.near = kGait[step],
                                             .far = kGait[(step + kGait.size() / 2) % kGait.size()],
                                             .shift = offsetOf(poses::heroWalkFrameBody[hero][0][step]),
                                             .openness = 0.25});
    }
}

void addHeadAndBody(Catalogue& catalogue, int hero) {
    const Character& character = characterOf(hero);
    for (const auto& [ending, mood] :
         {std::pair{".png", Mood::kNormal}, {"hurt.png", Mood::kHurt}, {"nu.png", Mood::kRaging}}) {
        addPart(catalogue, hero, numbered("head", hero, ending), poses::kHead, kHeadBox,
                [character, mood = mood](Canvas& c) { character.head(c, mood); });
    }
    addPart(catalogue, hero, numbered("hair", hero), poses::kHair, {96, 90}, character.hair);
    addPart(catalogue, hero, numbered("body", hero), poses::kBody, {80, 110},
            [=](Canvas& c) { c.at(-jointOf(hero, poses::kBody), [&] { character.trunk(c); }); });
}

/// The battle swings a handgun's arm up as it fires. Its picture is that arm swung back down, so that it waits at the
/// low ready and is level with the flash at the shot.
void drawGunArmAtRest(Canvas& c, int hero, int slot) {
    const ghast::PartPose shot = slot == 0 ? poses::heroShootFrameHandBack[hero][slot][0] : ghast::PartPose{};
    const Point pivot = jointOf(hero, poses::kHandBack) + offsetOf(poses::heroGunPosition[hero][slot]) + offsetOf(shot);
    c.with({.at = -pivot, .rotate = -shot.rotation, .pivot = pivot}, [&] { drawGunArm(c, hero, slot); });
}

void addArms(Catalogue& catalogue, int hero) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        addPart(catalogue, hero, frameOf("handback", hero, slot), poses::kHandBack, kGunArmBox,
                [=](Canvas& c) { drawGunArmAtRest(c, hero, slot); });
    }
    for (const int variant : {0, 1}) {
        addPart(catalogue, hero, frameOf("handfront", hero, variant), poses::kHandFront, {100, 240},
                [=](Canvas& c) { drawNearArm(c, hero, variant == 1); });
        catalogue.frame(atlasOf(hero), frameOf("handbackstick", hero, variant), {240, 160},
                        centred([=](Canvas& c) { drawStickArm(c, hero, variant == 1); }));
    }
}

/// Keeled over in its own medicine, so that nobody takes it for one that is still carried or can be picked up.
void drawSpiltBag(Canvas& c) {
    constexpr Colour kMedicine = 0x7fe04a;
    constexpr Colour kGlass = 0xcdeeff;
    c.cel(ellipse({80, 67}, 62, 8) + ellipse({116, 63}, 28, 7), kMedicine, {.ink = 2.5, .shade = 3});
    c.with({.at = {48, 42}, .rotate = 68, .scale = 0.72}, [&] { supplies::drawMedicineBag(c); });
    c.cel("M92 54L110 50L106 57L114 60L108 64L112 68L94 69Q88 62 92 54Z", kGlass, {.ink = 2.2, .shade = 2});
    for (const char* shard : {"M122 62L128 50L134 63Z", "M112 40L122 34L120 45Z"}) c.flat(shard, kGlass, 2);
}

void addMedicineBag(Catalogue& catalogue) {
    // Slung on the back, and well out from it, or the body would hide the cross.
    catalogue.frame(kCommonAtlas, "medicinebag.png", {150, 110}, [](Canvas& c) {
        c.with({.at = c.bounds().centre() + Point{-24, 6}, .rotate = 14, .scale = 0.85},
               [&] { supplies::drawMedicineBag(c); });
    });
    catalogue.frame(kCommonAtlas, "medicinebagdrop.png", {150, 80}, drawSpiltBag);
}

/// Her ponytail hangs closer than in battle, since the panel is at the screen's edge.
void drawStatusPortrait(Canvas& c) {
    const Character& her = vuzoda();
    c.with({.at = c.bounds().centre() + Point{4, 13}, .scale = 0.92}, [&] {
        c.with({.at = jointOf(kVuzoda, poses::kHair) - jointOf(kVuzoda, poses::kHead),
                .rotate = -28,
                .scale = 0.7,
                .pivot = her.hairRoot},
               [&] { her.hair(c); });
        her.head(c, Mood::kNormal);
    });
}

void drawLineUp(Canvas& c) {
    for (const int hero : {kMan, kVuzoda}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            c.at({95 + 190 * slot, 185 + 175 * hero}, [&] { drawFigure(c, hero, slot); });
        }
    }
}

void addHeroes(Catalogue& catalogue) {
    for (const int hero : {kMan, kVuzoda}) {
        addLegs(catalogue, hero);
        addHeadAndBody(catalogue, hero);
        addArms(catalogue, hero);
    }
    addMedicineBag(catalogue);
    catalogue.frame("fight_stateheromode_ctrlbutton", "headstate1.png", {140, 120}, drawStatusPortrait);
    catalogue.review("heroes-line-up", {990, 375}, drawLineUp);
}

const Subject kHeroes("heroes", addHeroes);

}  // namespace
}  // namespace art::heroes
