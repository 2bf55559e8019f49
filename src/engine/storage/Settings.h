#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

/// Booleans, integers and floats by key, kept in "settings.xml" in the data directory.
///
/// A key that is absent, or holds another type, reads as the fallback. A damaged file, or anything but a file in its
/// place, is set aside as "settings.xml.damaged"; the store keeps every whole entry that stood before the damage, and
/// saves them in its place before it is used. A damaged file is copied aside and stays until they are saved over it,
/// so that a crash at any moment leaves either it, to be rescued again, or the rescue. A file that may not be read is
/// no damage: the store starts empty and never writes over it.
class Settings {
public:
    using Value = std::variant<bool, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Settings(std::string directory);

    /// Where the store of `directory` keeps its values.
    static std::string fileIn(const std::string& directory);
    /// Why that file is there but may not be read, if it is; a program can refuse to start over it.
    static std::optional<std::string> whyUnreadable(const std::string& directory);

    bool getBool(std::string_view key, bool fallback) const { return get(key, fallback); }
    int getInt(std::string_view key, int fallback) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }

    /// Makes every change durable, all or nothing. A failure is reported on standard error, answers false, and
    /// leaves the changes for the next flush.
    bool flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void set(std::string_view key, Value value);

    std::string path() const { return fileIn(directory_); }
    std::error_code setDamagedFileAside();

    std::string directory_;
    Values values_;
    std::string whyUnreadable_;  ///< Empty unless the file may not be read.
    bool hasChanges_ = false;
    bool isDamagedFileInTheWay_ = false;
    std::optional<std::string> damagedBytes_;  ///< Of a damaged file that was read, until they are kept aside.
};

}  // namespace engine
