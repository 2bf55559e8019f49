#pragma once

#include "battle/actors/WalkerTypes.h"
#include "walkers/Limbs.h"

namespace art::walkers {

/// A walker put together on the game's own rig, in figure space.
class Figure {
public:
    /// Arms are raised by positive angles, and the trunk leans back by one.
    struct Pose {
        Stance stance;
        double lean = 0;
        double frontArm = 0;
        double backArm = 0;
    };

    explicit Figure(int type);

    /// Where the game puts a picture's anchor when the walker faces left.
    static Point place(const ghast::walker_types::Offset& offset) { return {offset.xFacingLeft, -offset.y}; }
    /// The legs flip inside their box, so it is as wide as the trunk's two places added up.
    int legBoxWidth() const { return static_cast<int>(rig.body.offset.xFacingLeft + rig.body.offset.xFacingRight); }

    Face face(Mood mood, bool elite = false) const;
    void drawHead(Canvas& c, const Face& face) const;
    void drawFrontArm(Canvas& c, double raise = 0) const;
    void drawBackArm(Canvas& c, double raise = 0) const;

    /// `head` is drawn between the trunk and the front arm, and leans with them.
    void draw(Canvas& c, const Pose& pose, const Block& head) const;
    void draw(Canvas& c, const Pose& pose, const Face& face) const;
    void drawSkeleton(Canvas& c, const Pose& pose) const;
    /// Draws in figure space, leaning with the trunk.
    void leaning(Canvas& c, const Pose& pose, const Block& block) const;

    const Character who;
    const ghast::walker_types::PartPositions& rig;
};

}  // namespace art::walkers
