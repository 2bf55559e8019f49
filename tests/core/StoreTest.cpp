/*
 * Checks how the player's progress is saved, loaded, repaired and reset. The table saved::kFields
 * ties each key to a variable and a default, and the helpers walk that table to take a snapshot or
 * to change everything, so a new row is covered without further code. A typical test saves, starts
 * afresh, loads and compares two snapshots. Others work on the stored form itself, to fix its
 * keys, its encoding and what damaged entries turn into.
 */
#include <limits>
#include <set>

#include "core/CoreFixture.h"
#include "core/DataManager.h"
#include "core/SavedFields.h"

namespace ghast::test {
namespace {

using Store = CoreFixture;
using Values = std::map<std::string_view, double>;

// Takes a snapshot of the variables, not of the file. Switches become 0 or 1 and integers fit a
// double exactly, so one map can hold both kinds. Two rows with the same key would collapse into
// one entry.
Values savedFields() {
    Values values;
    for (const saved::Field& row : saved::kFields) {
        std::visit([&](const auto& kind) { values[row.key] = *kind.field; }, row.value);
    }
    return values;
}

/// Takes every saved field away from its default, to a value that its neighbours do not have.
void changeEverything() {
    int next = 0;
    for (const saved::Field& row : saved::kFields) {
        const auto change = [&]<class Kind>(const Kind& kind) {
            // Numbers cycle through 17 to 29, so each differs from the twelve numbers before it
            // and a mix-up between nearby rows is noticed. The other rows are switches and take
            // the opposite of their default.
            if constexpr (std::is_same_v<Kind, saved::Number>) {
                *kind.field = 17 + next++ % 13;
            } else {
                *kind.field = !kind.fallback;
            }
        };
        std::visit(change, row.value);
    }
}

TEST_F(Store, ANewPlayerStartsWithTheDefaults) {
    launch();
    EXPECT_EQ(std::tuple(State::totalMoney, State::totalGem, State::bloodNumber, State::bombNumber),
              std::tuple(3000, 10, 3, 3));
    // 16 is 0b10000, which is the hand gun alone for each hero.
    EXPECT_EQ(State::heroGunUnlockValue, (PerHero<int>{16, 16}));
    EXPECT_EQ(State::achievePassHP, 1);
    EXPECT_TRUE(State::isMusicOn && State::isSoundOn && State::isFirstPurchase);
    for (const int bullets : State::bulletValue) EXPECT_EQ(bullets, 10);
    for (int gun = 0; gun < kGunCount; ++gun) EXPECT_EQ(State::gunLevel(kVuzoda, gun), 1);
}

TEST_F(Store, EveryFieldComesBackInANewProcess) {
    std::set<const void*> fields;
    for (const saved::Field& row : saved::kFields) {
        std::visit([&](const auto& kind) { fields.insert(kind.field); }, row.value);
    }
    // The set holds addresses, so 63 distinct ones mean that no two rows share a variable. The
    // size of the map, checked at the end, says the same about the keys.
    EXPECT_EQ(fields.size(), 63U);

    open();
    changeEverything();
    const Values written = savedFields();
    DataManager::saveData();
    // Ending the process and opening it again makes the comparison depend on what was written to
    // the file.
    kill();
    open();
    DataManager::getAllData();
    EXPECT_EQ(savedFields(), written);
    EXPECT_EQ(written.size(), 63U);
}

TEST_F(Store, AFileKeepsItsKeysAndItsEncoding) {
    prepareSave([] { State::totalMoney = 1234; });
    open();
    // The key and the number are the stored form of totalMoney = 1234. They must stay exactly as
    // they are, or saves already on a device could no longer be read.
    EXPECT_EQ(engine().settings().getInt("wrwdoPrqh|", 0), 147508330);
    EXPECT_FALSE(engine().settings().getBool("Tutorrail", true));

    // One more than the valid number does not decode. The result is then 0, not the fallback of
    // 3000, which is kept for a missing entry.
    engine().settings().setInt("wrwdoPrqh|", 147508331);
    EXPECT_EQ(DataManager::getIntegerForKey("totalMoney", 3000), 0);
}

TEST_F(Store, ANumberTooLargeIsStoredAsTheLargestThatFits) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // Eight digits are the limit, enough for a date such as 20991231. From 100000000 upwards the
    // value is held at 99999999 instead of wrapping, and small negative numbers survive the round
    // trip.
    for (auto [value, readBack] : {std::pair{0, 0},
                                   {-5, -5},
                                   {20991231, 20991231},
                                   {99'999'999, 99'999'999},
                                   {100'000'000, 99'999'999},
                                   {kIntMax, 99'999'999}}) {
        EXPECT_EQ(DataManager::decodeData(DataManager::encodeData(value)), readBack) << value;
    }
}

TEST_F(Store, LoadingBringsDamagedFieldsIntoRange) {
    launchPastTutorial([] {
        // Encoding keeps negative numbers, so the save really contains these values and the
        // correction happens on loading: gun levels go to 1 to 30, an unknown hero becomes kMan,
        // and amounts below zero become 0.
        State::heroHandGunLevel = {0, 31};
        State::heroType = 2;
        State::heroExp[kMan] = State::totalMoney = State::bombNumber = State::bulletValue[3] = -40;
    });
    EXPECT_EQ(State::heroHandGunLevel, (PerHero<int>{1, 30}));
    EXPECT_EQ(State::heroType, kMan);
    EXPECT_EQ(std::tuple(State::heroExp[kMan], State::totalMoney, State::bombNumber, State::bulletValue[3]),
              std::tuple(0, 0, 0, 0));
}

TEST_F(Store, ASaveStartsOnVuzodaOnlyIfSheIsHired) {
    for (const bool isEntryReadable : {true, false}) {
        SCOPED_TRACE(isEntryReadable);
        // The save is written anew in each round, so the damage done in the second one starts from
        // an intact file.
        prepareSave([] {
            State::isHiredHero1 = true;
            State::heroType = kVuzoda;
            State::totalMoney = 4321;
            State::heroExp[kVuzoda] = 1250;
        });
        if (!isEntryReadable) {
            std::string file = dataDirectory.read("settings.xml");
            constexpr std::string_view kHired = R"(key="isHiredHero1" value="true")";
            const std::size_t at = file.find(kHired);
            ASSERT_NE(at, std::string::npos) << file;
            // The word "yes" is no readable switch, so the entry falls back to not hired. That
            // also moves the start to kMan, while money and experience must stay.
            file.replace(at, kHired.size(), R"(key="isHiredHero1" value="yes")");
            dataDirectory.write("settings.xml", file);
        }
        launch();
        EXPECT_EQ(State::isHiredHero1, isEntryReadable);
        EXPECT_EQ(State::heroType, isEntryReadable ? kVuzoda : kMan);
        EXPECT_EQ(std::tuple(State::totalMoney, State::heroExp[kVuzoda]), std::tuple(4321, 1250));
    }
}

TEST_F(Store, TheResetKeepsOnlyWhatIsNotProgress) {
    open();
    DataManager::getAllData();
    // With nothing saved yet, loading gives the defaults. This snapshot has to be taken before
    // everything is changed.
    Values expected = savedFields();
    changeEverything();
    State::isTutorial = true;
    State::isHeroGunUnlock.fill(true);
    DataManager::saveData();
    // These keys outlive the reset, so their changed values replace the defaults in the expected
    // result.
    for (const char* kept : {"gameStartCount", "isFirstOpen", "installDate", "promotionStartDate", "promotionDays",
                             "promotionRatio", "isFirstPurchase"}) {
        expected[kept] = savedFields()[kept];
    }
    // The reset does not bring the tutorial back: it was running a moment ago and has to be off
    // afterwards.
    expected["Tutorrail"] = 0;

    DataManager::deleDate();
    EXPECT_EQ(savedFields(), expected);
    // The unlocked guns are checked apart from the table; one gun for each of the two heroes
    // remains.
    EXPECT_EQ(std::ranges::count(State::isHeroGunUnlock, true), 2);
}

}  // namespace
}  // namespace ghast::test
