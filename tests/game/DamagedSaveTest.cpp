/*
 * Ruins a good save file in seeded random ways and checks that the game still starts from it. Each
 * round stops the game, replaces the file and launches again, so the damage is met by the ordinary
 * loading code. A second test cuts a file short by hand and follows the rescued values through two
 * launches.
 */
#include <climits>
#include <random>

#include "core/DataManager.h"
#include "support/GameFixture.h"

namespace ghast::test {
namespace {

class DamagedSave : public GameFixture {
protected:
    std::size_t roll(std::size_t count) { return dice() % count; }

    /// Also well-formed nonsense, which passes the check digit.
    std::string oddValue() {
        constexpr std::array kNumbers{INT_MIN, -1, 0, 2, 31, 1000, DataManager::kLargestValue, INT_MAX};
        constexpr std::array kTexts{"", "nan", "1e38", "-5", "true", "false", "99999999999999"};
        const int number = kNumbers[roll(kNumbers.size())];
        if (roll(3) == 0) return kTexts[roll(kTexts.size())];
        // One number in four goes in without encoding, so its check digit is most likely wrong.
        return std::to_string(roll(4) == 0 ? number : DataManager::encodeData(number));
    }

    // Needs a file that is not empty, since roll divides by the count. Half of the rolls cut,
    // erase or overwrite; 3, 4 and 5 go on to swap about a quarter of the values.
    std::string damage(std::string file) {
        const std::size_t at = roll(file.size());
        switch (roll(6)) {
            case 0: return file.substr(0, at);
            case 1: return file.erase(at, roll(200));
            case 2: return file.replace(at, 1, 1, static_cast<char>(roll(256)));
            default: break;
        }
        constexpr std::string_view kValue = "value=\"";
        for (std::size_t start = 0; (start = file.find(kValue, start)) != std::string::npos;) {
            start += kValue.size();
            if (roll(4) == 0) file.replace(start, file.find('"', start) - start, oddValue());
        }
        return file;
    }

    std::mt19937 dice{1};
};

TEST_F(DamagedSave, AThousandOfThemAllStartTheGame) {
    launchPastTutorial();
    const std::string whole = dataDirectory.read("settings.xml");
    for (int attempt = 0; attempt < 1000 && !HasFailure(); ++attempt) {
        kill();
        // Leaves nothing of the previous attempt behind that could help this one.
        dataDirectory.empty();
        const std::string damaged = damage(whole);
        dataDirectory.write("settings.xml", damaged);

        launch();
        EXPECT_TRUE(isShowing("menu_map.png")) << damaged;
        goToScene(attempt % 10 == 0 ? kBattleScene : kArmoryScene);
        step(10);
    }
}

TEST_F(DamagedSave, ACrashBeforeTheFirstSaveKeepsWhatWasRescued) {
    launchPastTutorial([] { FightControl::totalMoney = 54321; });
    kill();
    // Played today, so that the next start has no reason to save by itself.
    const std::string whole = dataDirectory.read("settings.xml");
    dataDirectory.write("settings.xml", whole.substr(0, whole.rfind("/>")));

    // The first launch reads the cut file and is killed; the second shows whether the rescued
    // values were still on disk.
    launch();
    kill();
    launch();
    EXPECT_TRUE(isShowing("menu_map.png"));
    EXPECT_FALSE(FightControl::isTutorial);
    EXPECT_EQ(FightControl::totalMoney, 54321);
}

}  // namespace
}  // namespace ghast::test
