// The parts of the living walkers, and the overlays that stand in for them.

#include "walkers/Elements.h"
#include "walkers/Frames.h"
#include "walkers/Gore.h"
#include "walkers/Portraits.h"

namespace art::walkers {
namespace {

namespace game = ghast::walker_types;

constexpr Size kPartBox{200, 200};
// Larger than the part box because an overlay shows the whole figure in one frame, not a single
// limb or head.
constexpr Size kOverlayBox{260, 360};
constexpr int kLegBoxHeight = 70;

std::string atlasOf(int type) { return type < kGranny ? "walker" : "fight_walker_3"; }

// The anchor and offset come from the game's own joint table, so a picture lines up with where the
// game attaches the part. A change to that table moves the frames too.
void addPart(Catalogue& catalogue, const std::string& name, int type, const game::Joint& joint,
             const FigureDrawing& draw) {
    const Mount mount{kPartBox, {joint.anchorX, joint.anchorY}, Figure::place(joint.offset)};
    addFigureFrame(catalogue, atlasOf(type), name, type, mount, draw);
}

// Overlays are anchored at their centre, and standInPlace works out the mount from the type and
// offset. The atlas is a parameter because ice goes with the type's own parts, while fire and
// laser share one atlas.
void addOverlay(Catalogue& catalogue, const std::string& atlas, const std::string& name, int type,
                const game::Offset& offset, const FigureDrawing& draw) {
    addFigureFrame(catalogue, atlas, name, type, {kOverlayBox, {0.5, 0.5}, standInPlace(type, offset)}, draw);
}

void addLegs(Catalogue& catalogue, int type) {
    const Figure figure(type);
    const auto add = [&](const std::string& name, const Stance& stance) {
        // The stance is captured by value, as it is a temporary of the calling loop and the
        // drawing may run after this function returns.
        addFigureFrame(catalogue, atlasOf(type), name, type, {.size = {figure.legBoxWidth(), kLegBoxHeight}},
                       [=](Canvas& c, const Figure& f) { drawLegs(c, f.who, stance); });
    };
    for (int step = 0; step < game::kWalkFrames; ++step) {
        add(numbered("w_leg" + std::to_string(type), step), shamble(figure.who.legs, step));
    }
    add(numbered("w_legstop", type), braced(figure.who.legs));
}

// Runs twice for each type, plain and elite. Only the ending of the name and the elite flag
// differ: the first chomping head ends in \"0.png\" or \"0r.png\".
void addHeads(Catalogue& catalogue, int type, bool elite) {
    const std::string ending = elite ? "r.png" : ".png";
    const game::PartPositions& rig = game::walkerPartPosition[type];
    const auto add = [&](const std::string& name, Mood mood) {
        addPart(catalogue, name, type, rig.head,
                [=](Canvas& c, const Figure& f) { f.drawHead(c, f.face(mood, elite)); });
    };
    add(numbered("w_head", type, "0" + ending), Mood::kChomp);
    add(numbered("w_head", type, "1" + ending), Mood::kGroan);
    add(numbered("w_headhurt", type, ending), Mood::kHurt);

    addOverlay(catalogue, atlasOf(type), numbered("w_ice0", type, ending), type, rig.ice,
               [=](Canvas& c, const Figure& f) {
                   const Rect extent = f.who.extent;
                   const double horns = elite ? 24 : 0;
                   // The ice box is the extent with 4 more on the left, 8 on the right and 8
                   // above, plus 24 for elite horns. The height grows by as much as the top rises,
                   // so the bottom edge stays put. For the elite punk, {-46, -204, 142, 204}
                   // becomes {-50, -236, 154, 236}.
                   drawFrozen(c, {extent.x - 4, extent.y - 8 - horns, extent.width + 12, extent.height + 8 + horns},
                              [&] { f.draw(c, {.stance = braced(f.who.legs)}, f.face(Mood::kHurt, elite)); });
               });
}

// Gives the pose for one element frame, which must be below kElementFrames. The two arm values add
// up to 22, so one arm rises as the other falls: 26 and -4, then -14 and 36, then 8 and 14.
Figure::Pose thrashing(const Figure& figure, int frame) {
    constexpr double kLean[kElementFrames] = {5, -3, 1};
    constexpr double kArm[kElementFrames] = {26, -14, 8};
    return {frame == 1 ? shamble(figure.who.legs, 6) : braced(figure.who.legs), kLean[frame], kArm[frame],
            22 - kArm[frame]};
}

void drawStaringEyes(Canvas& c, int frame) {
    // The gaze turns by 120 degrees a frame, so three frames make a full circle. The other eye
    // gets the opposite direction.
    const Point gaze = polar(0.25, 120.0 * frame);
    drawEyeball(c, {-23, -7}, 10, gaze);
    drawEyeball(c, {5, -6}, 12.5, -gaze);
}

void addBurning(Catalogue& catalogue, int type, int frame) {
    const std::string name = numbered("w_fire0" + std::to_string(type), frame);
    addOverlay(
        catalogue, "walkerfire", name, type, game::walkerPartPosition[type].fire, [=](Canvas& c, const Figure& f) {
            // Both callbacks share this one pose. The eyes are drawn apart from the figure, so
            // they need the same lean and head centre to land on the face.
            const Figure::Pose pose = thrashing(f, frame);
            drawBurning(
                c, f.who.extent.moved({8, 0}), frame, [&] { f.draw(c, pose, f.face(Mood::kHurt)); },
                [&] { f.leaning(c, pose, [&] { c.at(f.who.headCentre, [&] { drawStaringEyes(c, frame); }); }); });
        });
}

void addShocked(Catalogue& catalogue, int type, int frame) {
    const std::string name = numbered("w_laser0" + std::to_string(type), frame);
    addOverlay(catalogue, "walkerfire", name, type, game::walkerPartPosition[type].laser,
               [=](Canvas& c, const Figure& f) {
                   // The body and the skeleton take the same pose, which keeps the bones inside
                   // the outline as the two are shown.
                   const Figure::Pose pose = thrashing(f, frame);
                   drawShocked(
                       c, f.who.extent, frame, [&] { f.draw(c, pose, f.face(Mood::kHurt)); },
                       [&] { f.drawSkeleton(c, pose); });
               });
}

// Adds the frames of every type, then one review sheet. The game's position table needs an entry
// for each type below kTypeCount.
void addWalkers(Catalogue& catalogue) {
    for (int type = 0; type < kTypeCount; ++type) {
        const game::PartPositions& rig = game::walkerPartPosition[type];
        addLegs(catalogue, type);
        addPart(catalogue, numbered("w_body", type), type, rig.body,
                [](Canvas& c, const Figure& f) { f.who.trunk(c); });
        addPart(catalogue, numbered("w_handfront", type), type, rig.handFront,
                [](Canvas& c, const Figure& f) { f.drawFrontArm(c); });
        addPart(catalogue, numbered("w_handback", type), type, rig.handBack,
                [](Canvas& c, const Figure& f) { f.drawBackArm(c); });
        addHeads(catalogue, type, false);
        addHeads(catalogue, type, true);
        for (int frame = 0; frame < kElementFrames; ++frame) {
            addBurning(catalogue, type, frame);
            addShocked(catalogue, type, frame);
        }
    }

    catalogue.review("walkers-line-up", {900, 460}, [](Canvas& c) {
        c.paint(0x5d5578);
        for (int type = 0; type < kTypeCount; ++type) {
            // Figures stand 175 apart: type 0 at x 110, type 4 at 810. A sixth type would land at
            // 985, past the sheet's width of 900, so the width has to grow with kTypeCount.
            c.at({110 + 175 * type, 220}, [&] { drawFigure(c, type); });
            c.at({110 + 175 * type, 450}, [&] { drawFigure(c, type, true, 3); });
        }
    });
}

// Nothing here calls addWalkers by name. It is handed over when this global is constructed.
const Subject kWalkers("walkers", addWalkers);

}  // namespace
}  // namespace art::walkers
