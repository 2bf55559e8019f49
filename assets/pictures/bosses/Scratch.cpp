/*
 * Lays out one review picture for each of the three bosses, at rest on the left and winding up on
 * the right, on the same ground line.
 */
#include "bosses/Portraits.h"
#include "builder/Catalogue.h"
namespace art {
namespace {
void add(Catalogue& k) {
    for (int t = 0; t < 3; ++t)
        k.review(numbered("zboss", t, ""), {900, 460}, [=](Canvas& c) {
            c.paint(0x4d4a6a);
            c.fill(box({0, 425, 900, 60}), 0x6b6270);
            c.at({t ? 220 : 340, 435}, [&] { bosses::drawFigure(c, t); });
            c.at({670, 435}, [&] { bosses::drawFigure(c, t, true); });
        });
}
const Subject s("zz", add);
}  // namespace
}  // namespace art
