// The list of achievements and the battle's banner. The list's clip cuts its first row 30 above the row's centre, and
// the screen's edge cuts the banner 28 above its own, so these pictures hang low in their frames.

#include "bosses/Portraits.h"
#include "guns/Guns.h"
#include "hub/Hub.h"
#include "props/Supplies.h"
#include "walkers/Portraits.h"

namespace art {
namespace {

using namespace kit;
using guns::Gun;

// Holds the achievements as a table in code and turns it into pictures: a title for each entry,
// then the row, marks, banner and board that go with them. addAchievements walks the table from
// allAchievements and numbers the titles by position, so inserting, removing or moving an entry
// changes the names of the titles after it. An entry carries its emblem as a drawing function;
// drawTitle lays out the words and has drawMedal call that function.
const std::string kAtlas = "missionmenu_achieve_zh";

constexpr Colour kBronze = 0xd08a4e;
constexpr Colour kSilver = 0xc9d2ea;
constexpr double kMedalRadius = 37;
// The medal is centred at x = 40 and 37 in radius, so it ends at 77 and the words start 9 clear of
// it. drawBanner uses the same offset for its own words.
constexpr double kWordsLeft = 86;
/// Where the list centres its count of progress, in a title's frame, and the width of a digit.
constexpr double kProgressCentre = 385;
constexpr double kDigitWidth = 16;

// Filled by position in the lists below, so the order of the fields matters. The goal comes last
// so that an entry without a count can leave it out; drawTitle takes 0 to mean that the rule has
// the line to itself.
struct Achievement {
    std::string name;
    std::string rule;
    Colour metal;
    Colour enamel;
    Drawing emblem;  ///< Within 50 of the origin.
    int goal = 0;    ///< If the list counts towards it.
};

Drawing walker(int type, bool isElite = false) {
    return [=](Canvas& c) { c.with({.at = {2, 8}, .scale = 0.8}, [&] { walkers::drawHead(c, type, isElite); }); };
}

Drawing boss(int type) {
    return [=](Canvas& c) { c.with({.scale = 0.68}, [&] { bosses::drawHead(c, type); }); };
}

Drawing gun(Gun kind) {
    return [=](Canvas& c) { guns::drawIn(c, kind, {-58, -52, 116, 104}, -32); };
}

Drawing levelStar(int level) {
    return [=](Canvas& c) {
        star(c, {0, -2}, 54);
        c.text(std::to_string(level), {0, 3}, label(44));
    };
}

void drawStreak(Canvas& c) { bolt(c, {}, 46); }
void drawLastBreath(Canvas& c) {
    heart(c, {0, 2}, 44);
    c.stroke(polyline({{-34, 0}, {-14, 0}, {-6, -18}, {5, 18}, {13, 0}, {34, 0}}), 6, kWhite);
}
void drawEmptyGun(Canvas& c) {
    guns::drawIn(c, Gun::kHandGun, {-46, -42, 88, 76}, -15);
    cross(c, {18, 18}, 26);
}

// Gives a title for each fifth level, with a new metal and enamel after five ranks. SERGEANT has i
// = 7: its level is 5 * 8 = 40, and 7 / 5 = 1 picks silver and blue. The colour arrays hold three
// entries, enough for 15 ranks; a sixteenth would read past their ends.
std::vector<Achievement> levelAchievements() {
    const char* const ranks[] = {"ROOKIE",   "SCOUT",   "SCRAPPER",  "HUNTER",   "RANGER",
                                 "VETERAN",  "SLAYER",  "SERGEANT",  "CAPTAIN",  "COMMANDER",
                                 "CHAMPION", "WARLORD", "NIGHTMARE", "IMMORTAL", "LIVING LEGEND"};
    const Colour metals[] = {kBronze, kSilver, kGold};
    const Colour enamels[] = {kGreen, kBlue, kPurple};
    std::vector<Achievement> list;
    for (int i = 0; i < std::ssize(ranks); ++i) {
        const int level = 5 * (i + 1);
        list.push_back({ranks[i], "Reach level " + std::to_string(level) + " with either hero", metals[i / 5],
                        enamels[i / 5], levelStar(level)});
    }
    return list;
}

/// By achievement index.
std::vector<Achievement> allAchievements() {
    // These entries take indices 0 to 22. A goal repeats the number that its rule states in words,
    // and nothing ties the two together, so change both.
    std::vector<Achievement> list{
        {"FIRST BLOOD", "Kill your first zombie", kBronze, kRed, walker(walkers::kClerk), 1},
        {"PEST CONTROL", "Kill 100 zombies", kBronze, kRed, walker(walkers::kGranny), 100},
        {"STREET SWEEPER", "Kill 1,000 zombies", kSilver, kRed, walker(walkers::kBuilder), 1'000},
        {"GRAVE FILLER", "Kill 10,000 zombies", kSilver, kRed, walker(walkers::kPunk), 10'000},
        {"EXTINCTION", "Kill 100,000 zombies", kGold, kRed, walker(walkers::kButcher, true), 100'000},
        {"RAMPAGE", "Win a mission with 100 kills", kSilver, kOrange, supplies::drawBomb, 100},
        {"CLOSE SHAVE", "Win a mission with under 10% of your health left", kSilver, kBlue, drawLastBreath},
        {"DIRT NAP", "Lose a mission", kBronze, kPurple, hub::drawGravestone},
        {"POCKET MONEY", "Loot 10,000 coins", kBronze, kGreen, [](Canvas& c) { coin(c, {}, 40); }, 10'000},
        {"MILLIONAIRE", "Loot 1,000,000 coins", kGold, kGreen,
         [](Canvas& c) {
             coinHeap(c, {-50, -42, 100, 78});
         },
         1'000'000},
        {"UNSTOPPABLE", "Win 100 missions in a row", kGold, kPurple, drawStreak, 100},
        {"OLD HAND", "Play 100 missions", kSilver, kBlue, hub::drawFinishFlag, 100},
        {"RAPID FIRE", "Unlock the AK47 or the machine gun", kBronze, kBlue, gun(Gun::kAK47)},
        {"BOOMSTICK", "Unlock the shotgun", kBronze, kBlue, gun(Gun::kShotGun)},
        {"BIG BANG", "Unlock Vuzoda's cannon", kSilver, kOrange, gun(Gun::kCannon)},
        {"WELL DONE", "Unlock Vuzoda's flame gun", kSilver, kOrange, gun(Gun::kFlameGun)},
        {"COLD SHOULDER", "Unlock the ice gun", kSilver, kBlue, gun(Gun::kIceGun)},
        {"LIGHT SHOW", "Unlock a laser gun", kGold, kPurple, gun(Gun::kLaser)},
        {"FULL ARSENAL", "Earn all six gun achievements", kGold, kRed, [](Canvas& c) { crosshair(c, {}, 44); }},
        {"GIANT KILLER", "Beat a boss", kBronze, kPurple, boss(0), 1},
        {"BIG GAME HUNTER", "Beat 10 bosses", kSilver, kPurple, boss(1), 10},
        {"WHO'S THE BOSS?", "Beat 20 bosses", kGold, kPurple, boss(2), 20},
        {"RUNNING ON EMPTY", "Win a mission with every gun out of bullets", kSilver, kOrange, drawEmptyGun},
    };
    // The ranks take indices 23 to 37, and the last entry 38. The returned vector lives until the
    // loop ends and nothing else uses it, so its strings and drawings can be moved out.
    for (Achievement& level : levelAchievements()) list.push_back(std::move(level));
    list.push_back({"GHAST REAPER", "Earn every other achievement", kGold, kRed, hub::drawCrown});
    return list;
}

void drawMedal(Canvas& c, Point centre, const Achievement& achievement) {
    // The enamel's radius is 29. An emblem that keeps within 50 of its origin just fits it, since
    // 50 * 0.58 = 29, so change the scale below together with this.
    const double inner = kMedalRadius - 8;
    c.cel(starShape(centre, 16, kMedalRadius, kMedalRadius - 4, 2), achievement.metal, {.ink = 2.5, .shade = 3});
    c.flat(circle(centre, inner), radial(centre, inner, achievement.enamel, achievement.enamel.darker(0.55)), 2);
    c.with({.at = centre, .scale = 0.58}, [&] { achievement.emblem(c); });
}

void drawTitle(Canvas& c, const Achievement& achievement) {
    const double middle = c.bounds().centre().y;
    drawMedal(c, {kMedalRadius + 3, middle + 27}, achievement);
    c.textIn(achievement.name, {kWordsLeft, middle - 11, 440, 40}, heading(29).aligned(Align::kLeft));

    // Room for the longest count: the goal twice, with a separator between. For 10000 that is 2 *
    // 5 + 1 = 11 digits of 16, or 176; centred at 385 it starts at 297, which leaves the rule 297
    // - 86 = 211.
    const double longestProgress = kDigitWidth * static_cast<double>(2 * std::to_string(achievement.goal).size() + 1);
    const double right = achievement.goal > 0 ? kProgressCentre - longestProgress / 2 : c.bounds().right();
    TextStyle style = body(21).aligned(Align::kLeft);
    style.wrap = false;
    c.textIn(achievement.rule, {kWordsLeft, middle + 27, right - kWordsLeft, 30}, style);
}

void drawRow(Canvas& c) {
    // In the frame of 130 this spans y = 35 to 129, so the plate's centre is 17 below the frame's.
    // drawMark lowers its button by 16 to sit level with it.
    const Rect row{0, c.bounds().centre().y - 30, c.bounds().width, 94};
    plate(c, row, kPanel.lighter(0.1), 16);
    c.clip(box(row.inset(6), 12), [&] {
        c.fill(polygon({row.at(0.82, 0), row.at(1, 0), row.at(1, 1), row.at(0.79, 1)}), kInk.alpha(0.35));
        c.glow({55, row.centre().y}, 110, kGold.alpha(0.16));
    });
    for (const double down : {0.22, 0.76}) rivet(c, {row.right() - 17, row.at(0, down).y}, 3.5);
}

void drawMark(Canvas& c, bool isReached) {
    const Point centre = c.bounds().centre() + Point{0, 16};
    if (!isReached) {
        well(c, Rect::around(centre, 66, 66), 33);
        c.group({.opacity = 0.6, .grey = 0.9}, [&] { lock(c, centre - Point{0, 1}, 21); });
        return;
    }
    c.glow(centre, 42, kGreen.alpha(0.8));
    roundButton(c, centre, 35, kGreen, Press::kUp, [&](Rect face) { tick(c, face.centre(), 21, kWhite); });
}

void drawBanner(Canvas& c) {
    const double middle = c.bounds().centre().y;
    panel(c, {0, middle - 44, c.bounds().width, 122}, {.rim = 6, .metal = kGold.darker(0.1), .rivets = false});
    TextStyle style = label(15).coloured(kSlime).aligned(Align::kLeft);
    style.tracking = 0.16;
    // In a frame 680 wide, x is 340 - 310 + 86 + 3 = 119, which is 3 past where a title's words
    // would start if the title began at x = 30.
    c.text("ACHIEVEMENT UNLOCKED", {c.bounds().centre().x - 310 + kWordsLeft + 3, middle - 16}, style);
}

/// The title's frame also carries the board, whose face is just the band to which the list is clipped.
void drawBoard(Canvas& c) {
    // From here the origin is the frame's centre, (416, 530). The panel's top at 62 is therefore y
    // = 592 in the frame, and its bottom at 528 is 1058, 2 short of the edge.
    c.at(c.bounds().centre(), [&] {
        panel(c, {-414, 62, 828, 466}, {.face = kWell, .rivets = false});
        ribbon(c, {-245, -36, 490, 98}, "ACHIEVEMENTS");
        for (const double side : {-1, 1}) {
            c.with({.at = {side * 300, 21}, .scale = 0.92}, [&] { hub::drawTrophy(c); });
        }
    });
}

void addAchievements(Catalogue& catalogue) {
    int index = 0;
    for (const Achievement& achievement : allAchievements()) {
        // The capture copies the achievement itself, although the loop holds a reference. The
        // drawing needs its own copy because the table is destroyed when the loop ends.
        catalogue.frame(kAtlas, numbered("achievetitle", index++), {570, 140},
                        [=](Canvas& c) { drawTitle(c, achievement); });
    }
    catalogue.frame(kAtlas, "achievebackground.png", {780, 130}, drawRow);
    catalogue.frame(kAtlas, "achievetrue.png", {88, 120}, [](Canvas& c) { drawMark(c, true); });
    catalogue.frame(kAtlas, "achievefalse.png", {88, 120}, [](Canvas& c) { drawMark(c, false); });
    catalogue.frame(kAtlas, "achievebar.png", {680, 158}, drawBanner);
    catalogue.frame(kAtlas, "achievementtitle.png", {832, 1060}, drawBoard);
    // The options use it too, and feel only 70 x 20 of it.
    catalogue.frame(kAtlas, "achieveback.png", {124, 52}, [](Canvas& c) {
        hub::drawButtonOver(c, {76, 24}, "BACK", kOrange);
    });
}

const Subject kAchievements("achievements", addAchievements);

}  // namespace
}  // namespace art
