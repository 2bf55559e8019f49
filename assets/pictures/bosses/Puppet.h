#pragma once

#include "battle/actors/BossPoses.h"
#include "builder/Catalogue.h"

/// A boss is drawn at rest and facing left, around the place where the game puts its leg sprite. Only its head is drawn
/// around its own middle. The rig and the poses are the game's own tables.
namespace art::bosses {

using ghast::BossPartPose;
using ghast::BossPoses;

struct Pose {
    BossPartPose body, handFront, handBack, head;
};

struct Puppet {
    int type;
    /// The ground between its feet.
    Point ground;
    Drawing legs, body, handFront, handBack, head;

    const ghast::BossRig& rig() const { return BossPoses::bossPartPosition[type]; }
    void draw(Canvas& c, const Pose& pose = {}) const;
    /// Enrols frame 0 of each of the five parts.
    void addParts(Catalogue& catalogue, const std::string& atlas) const;
    /// Enrols "b_<kind><type><number>.png", with `joint` on the frame's anchor.
    void addPart(Catalogue& catalogue, const std::string& atlas, const std::string& kind, int number,
                 const ghast::BossJoint& joint, const Drawing& drawing) const;
    /// The same for a frame that the game anchors at its middle, which is the point `centre` of the drawing.
    void addCentred(Catalogue& catalogue, const std::string& atlas, const std::string& kind, int number, Size size,
                    Point centre, const Drawing& drawing) const;
};

Puppet brute();
Puppet spitter();
Puppet leaper();
/// Its knees give and its eyes go out as `slump` runs from 0 to 1.
Puppet dyingLeaper(double slump);

Pose attackPose(int type, int step);

/// How far each foot is from where it stands.
struct Stance {
    Point nearFoot;
    Point farFoot;
};

/// A step of the walk. A planted foot slides back as fast as the game moves the boss, so it stays on its spot.
Stance walkStance(int step, double lift);

}  // namespace art::bosses
