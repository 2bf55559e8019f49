/*
 * Moves the game state between FightControl's fields and the settings store, driven by the rows of
 * kFields. Loading, saving and resetting each visit a row's kind, which selects the matching
 * read() or write(). Numbers, choices and guarded flags pass through encodeData() and decodeData()
 * under shifted keys; plain flags and ratios are stored as they are. The single setters change the
 * store without flushing it, which saveData() and saveField() do.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/SavedFields.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

using namespace saved;

// Players' files depend on these three.
constexpr int kFactor = 2;
constexpr int kOffset = 14'748'365;
constexpr char kKeyShift = 3;

// The lowest value whose encoding stays positive: 2 * -7,374,182 + 14,748,365 is 1. At the top, 2
// * 99,999,999 + 14,748,365 is 214,748,363, which leaves room to append the check digit within an
// int.
constexpr int kSmallestValue = -kOffset / kFactor;
static_assert(kFactor * DataManager::kLargestValue + kOffset < std::numeric_limits<int>::max() / 10);

engine::Settings& store() { return engine::Engine::current().settings(); }

std::string scrambled(std::string_view key) {
    std::string result(key);
    for (char& character : result) character += kKeyShift;
    return result;
}

int checkDigit(int value) {
    int sum = 0;
    for (; value > 0; value /= 10) sum += value % 10;
    return sum % 10;
}

int read(std::string_view key, const Number& number) {
    return std::clamp(DataManager::getIntegerForKey(key, number.fallback), number.least, number.most);
}

// A choice outside 0 to count - 1 takes the fallback, where a number is clamped to the nearest
// limit.
int read(std::string_view key, const Choice& choice) {
    const int value = DataManager::getIntegerForKey(key, choice.fallback);
    return value >= 0 && value < choice.count ? value : choice.fallback;
}

bool read(std::string_view key, const GuardedFlag& flag) {
    return DataManager::getIntegerForKey(key, flag.fallback ? 1 : 0) != 0;
}

bool read(std::string_view key, const Flag& flag) { return DataManager::getBoolForKey(key, flag.fallback); }
float read(std::string_view key, const Ratio& ratio) { return store().getFloat(key, ratio.fallback); }

void write(std::string_view key, const Number&, int value) { DataManager::setIntegerForKey(key, value); }
void write(std::string_view key, const Choice&, int value) { DataManager::setIntegerForKey(key, value); }
void write(std::string_view key, const GuardedFlag&, bool value) { DataManager::setIntegerForKey(key, value ? 1 : 0); }
void write(std::string_view key, const Flag&, bool value) { DataManager::setBoolForKey(key, value); }
void write(std::string_view key, const Ratio&, float value) { store().setFloat(key, value); }

void load(const Field& row) {
    std::visit([&](const auto& kind) { *kind.field = read(row.key, kind); }, row.value);
}

void save(const Field& row) {
    std::visit([&](const auto& kind) { write(row.key, kind, *kind.field); }, row.value);
}

// Writes to the store only; the fields in memory follow when deleDate() loads again. Rows marked
// kKeep then return to their last stored value, so unsaved changes to them are lost.
void reset(const Field& row) {
    if (row.onReset == OnReset::kKeep) return;
    std::visit([&](const auto& kind) { write(row.key, kind, row.onReset == OnReset::kClear ? 0 : kind.fallback); },
               row.value);
}

/// Vuzoda cannot lead before she is hired, so a save that says she does starts on the man, as an unknown hero does.
/// The hire is read after the hero, so this waits until everything is in.
void keepToHiredHeroes() {
    if (!FightControl::isHiredHero1) FightControl::heroType = kMan;
}

}  // namespace

void DataManager::getAllData() {
    std::ranges::for_each(kFields, load);
    keepToHiredHeroes();
}

void DataManager::saveData() {
    std::ranges::for_each(kFields, save);
    store().flush();
}

void DataManager::saveField(const int& field) {
    for (const Field& row : kFields) {
        // Matches by address, so the caller must pass the FightControl field itself; a copy, or a
        // field whose row is not a Number, matches no row and is not written.
        const auto* number = std::get_if<Number>(&row.value);
        if (number && number->field == &field) save(row);
    }
    store().flush();
}

void DataManager::deleDate() {
    std::ranges::for_each(kFields, reset);
    getAllData();
    FightControl::convertHeroGunIntToBool();
}

int DataManager::getIntegerForKey(std::string_view key, int fallback) {
    // The fallback is encoded too, so that an absent key decodes by the same path.
    return decodeData(store().getInt(scrambled(key), encodeData(fallback)));
}

void DataManager::setIntegerForKey(std::string_view key, int value) {
    store().setInt(scrambled(key), encodeData(value));
}

bool DataManager::getBoolForKey(std::string_view key, bool fallback) { return store().getBool(key, fallback); }

void DataManager::setBoolForKey(std::string_view key, bool value) { store().setBool(key, value); }

// For 250 the body is 2 * 250 + 14,748,365 = 14,748,865 and the digits add up to 7, so 147,488,657
// is stored. A negative value gets check digit 0.
int DataManager::encodeData(int value) {
    const int fitting = std::clamp(value, kSmallestValue, kLargestValue);
    return 10 * (kFactor * fitting + kOffset) + checkDigit(fitting);
}

int DataManager::decodeData(int stored) {
    const int value = (stored / 10 - kOffset) / kFactor;
    return stored % 10 == checkDigit(value) ? value : 0;
}

}  // namespace ghast
