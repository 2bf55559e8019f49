#pragma once

#include <string_view>

namespace ghast {

/// Keeps FightControl's progress and settings in the engine's settings store. Integers go under a scrambled key and
/// carry a check digit, so that a value edited by hand reads as 0.
class DataManager {
public:
    DataManager() = delete;

    /// A larger value is stored as this one.
    static constexpr int kLargestValue = 99'999'999;

    /// Loads every saved field, within its range. The caller unpacks the gun masks.
    static void getAllData();
    /// Writes every saved field, and flushes.
    static void saveData();
    /// Writes one of FightControl's saved integers, and flushes.
    static void saveField(const int& field);
    /// Takes the progress back to the start, without the tutorial. The next save puts that on disk.
    static void deleDate();

    // Single values. Writing one does not flush it.
    static int getIntegerForKey(std::string_view key, int fallback);
    static void setIntegerForKey(std::string_view key, int value);
    static bool getBoolForKey(std::string_view key, bool fallback);
    static void setBoolForKey(std::string_view key, bool value);

    static int encodeData(int value);
    /// 0 if the check digit is wrong.
    static int decodeData(int stored);
};

}  // namespace ghast
