/*
 * Turns tables of poses into the numbered frames of the dog's walk, attack, death, burning, shock
 * and freezing. addDog hands the catalogue a drawing per frame, which moves the origin to the
 * dog's footing and calls the action's draw function; that picks the pose and adds blood or an
 * element's effect. Fields that a pose leaves out keep the defaults of Pose. The draw functions
 * also test frame numbers, so these must change along with the rows of the tables.
 */
#include "builder/Catalogue.h"
#include "dog/Hound.h"
#include "walkers/Elements.h"
#include "walkers/Gore.h"

namespace art::dog {
namespace {

using namespace walkers;

/// The game holds a frame by the middle of its bottom edge.
constexpr Size kBox{260, 190};
// Two right of the box's middle and two above its bottom edge, which leaves room for ink below the
// ground line.
constexpr Point kFooting{132, 188};
constexpr Rect kExtent{-72, -112, 144, 110};

// clang-format off
constexpr Pose kGallop[] = {
    {.shift = {0, -10}, .pitch = 0, .headPitch = 9, .jaw = 26, .tail = 26, .front = {{-28, -4}, {-38, -10}}, .hind = {{30, -14}, {22, -6}}},
    {.shift = {0, -4}, .pitch = -7, .crouch = 2, .headPitch = 6, .jaw = 18, .tail = 4, .front = {{-4, 0}, {-18, -4}}, .hind = {{14, -12}, {22, -16}}},
    {.pitch = -1, .crouch = 4, .headPitch = -2, .jaw = 14, .tail = -14, .front = {{18, -6}, {8, -3}}, .hind = {{-14, -3}, {-6, -10}}},
    {.shift = {0, -4}, .pitch = 9, .headPitch = -4, .jaw = 22, .tail = 10, .front = {{-12, -14}, {-2, -10}}, .hind = {{14, -3}, {2, -2}}}};

/// A crouch and a pounce, and then the three frames that repeat: the bite, a tug, and the jaws opening again.
constexpr Pose kAttack[] = {
    {.shift = {8, 0}, .crouch = 11, .headPitch = -8, .jaw = 8, .tail = -20, .front = {{-14, 0}, {-22, -3}}},
    {.shift = {8, -12}, .pitch = 20, .headPitch = 2, .jaw = 48, .tail = 20, .front = {{-20, 2}, {-32, -2}}, .hind = {{16, -2}, {8, -2}}},
    {.shift = {-2, -7}, .pitch = 13, .headPitch = -20, .jaw = 0, .tail = -10, .front = {{-18, 0}, {-30, -5}}, .hind = {{12, -2}, {2, -2}}, .mood = Mood::kChomp},
    {.shift = {8, -4}, .pitch = 9, .crouch = 3, .headPitch = -4, .jaw = 3, .tail = 14, .front = {{-22, -2}, {-28, -8}}, .hind = {{2, -2}, {-8, -2}}},
    {.shift = {6, -9}, .pitch = 16, .headPitch = 4, .jaw = 44, .tail = 26, .front = {{-16, 2}, {-30, -1}}, .hind = {{10, -2}, {0, -2}}}};

// Fire, laser and ice share these poses. A larger kElementFrames would still compile, with default
// poses in the added rows.
constexpr Pose kWrithing[kElementFrames] = {
    {.shift = {0, -5}, .pitch = 6, .headPitch = 14, .jaw = 40, .tail = -20, .front = {{-18, -6}, {-26, -12}}, .hind = {{14, -2}, {4, -2}}, .mood = Mood::kHurt},
    {.shift = {0, -8}, .pitch = -4, .headPitch = 6, .jaw = 30, .tail = 16, .front = {{-8, 0}, {-20, -4}}, .hind = {{22, -8}, {12, -2}}, .mood = Mood::kHurt},
    {.shift = {0, -3}, .pitch = 1, .headPitch = 20, .jaw = 46, .front = {{-14, -2}, {-4, -3}}, .hind = {{8, 0}, {20, -6}}, .mood = Mood::kHurt}};

/// It flips over backwards and lands with its legs in the air.
constexpr Pose kDeath[] = {
    {.shift = {4, -6}, .pitch = 14, .headPitch = 16, .jaw = 44, .tail = -20, .front = {{-16, 0}, {-28, -4}}, .hind = {{4, -2}, {-6, -2}}, .mood = Mood::kHurt},
    {.shift = {6, -30}, .pitch = 56, .headPitch = 14, .jaw = 48, .front = {{-20, -4}, {-28, -12}}, .hind = {{10, 0}, {-4, 0}}, .mood = Mood::kHurt},
    {.shift = {4, -44}, .pitch = 112, .headPitch = 4, .jaw = 36, .tail = 30, .front = {{-14, 0}, {4, 0}}, .hind = {{16, 0}, {0, 0}}, .mood = Mood::kDead},
    {.shift = {2, -20}, .pitch = 158, .headPitch = -12, .jaw = 30, .tail = 50, .front = {{8, 0}, {-10, 0}}, .hind = {{-6, 0}, {12, 0}}, .mood = Mood::kDead},
    {.shift = {0, -12}, .pitch = 148, .headPitch = -30, .jaw = 20, .tail = 60, .front = {{-14, -8}, {-2, -8}}, .hind = {{18, -8}, {4, -8}}, .mood = Mood::kDead},
    {.shift = {0, -15}, .pitch = 150, .headPitch = -36, .jaw = 34, .tail = 50, .front = {{2, 2}, {-12, 0}}, .hind = {{2, 2}, {16, 0}}, .mood = Mood::kDead},
    {.shift = {0, -6}, .pitch = 142, .headPitch = -40, .jaw = 26, .tail = 80, .front = {{-12, 2}, {2, 2}}, .hind = {{-4, 2}, {-18, 0}}, .mood = Mood::kDead}};
// clang-format on

constexpr int kBiteFrame = 2;
constexpr int kLandingFrame = 4;

void drawAttack(Canvas& c, int frame) {
    drawHound(c, kAttack[frame]);
    // In this row the jaw is at 0. The spray is placed from the ground point, not from the posed
    // head, so a changed pose needs a new position here.
    if (frame == kBiteFrame) drawSpray(c, {-66, -72}, -150, 34, 0.35, 5);
}

void drawDeath(Canvas& c, int frame) {
    // The puddle is drawn first, to lie under the body, and grows from 34 to 45 to 56 over frames
    // 4 to 6.
    if (frame >= kLandingFrame) drawPuddle(c, {20, -11}, 34 + 11 * (frame - kLandingFrame), 2);
    drawHound(c, kDeath[frame]);
    // The second frame's spray starts 24 higher, just as its pose is shifted 24 higher than the
    // first.
    if (frame < 2) drawSpray(c, {18, -54 - 24 * frame}, -50, 66, 0.35 + 0.45 * frame, 4);
}

void drawOnFire(Canvas& c, int frame) {
    const Pose& pose = kWrithing[frame];
    // Both blocks use the same pose, so the separate eyes land where the hound's own are.
    drawBurning(
        c, kExtent.inset(2, 7), frame, [&] { drawHound(c, pose); }, [&] { drawHoundEyes(c, pose); });
}

void drawOnLaser(Canvas& c, int frame) {
    const Pose& pose = kWrithing[frame];
    c.at({0, -6}, [&] {
        drawShocked(
            c, kExtent, frame, [&] { drawHound(c, pose); }, [&] { drawHoundSkeleton(c, pose); });
    });
}

void addDog(Catalogue& catalogue) {
    // The count comes from the table where there is one, so adding a row adds a frame. draw is a
    // plain function pointer, so a lambda passed for it must not capture anything.
    const auto add = [&](const std::string& action, std::size_t count, void (*draw)(Canvas&, int)) {
        for (int frame = 0; frame < static_cast<int>(count); ++frame) {
            // The drawing holds copies of draw and frame, so it can still run once the loop has
            // moved on.
            catalogue.frame("fight_dog_0", numbered("d_" + action + "0", frame), kBox,
                            [=](Canvas& c) { c.at(kFooting, [&] { draw(c, frame); }); });
        }
    };
    add("walk", std::size(kGallop), [](Canvas& c, int frame) { drawHound(c, kGallop[frame]); });
    add("attack", std::size(kAttack), drawAttack);
    add("die", std::size(kDeath), drawDeath);
    add("fire", kElementFrames, drawOnFire);
    add("laser", kElementFrames, drawOnLaser);
    // The ice reaches from y -140 to -2, 28 higher than kExtent, and the dog is held in the second
    // writhing pose.
    add("ice", 1, [](Canvas& c, int) { drawFrozen(c, {-86, -140, 168, 138}, [&] { drawHound(c, kWrithing[1]); }); });
}

const Subject kDog("dog", addDog);

}  // namespace
}  // namespace art::dog
