#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In the order of the alternatives of Settings::Value.
constexpr std::array kTypeNames{"bool", "int", "float"};

// Numbers go through the classic locale, since the host may have chosen one with a decimal comma.
template <class T>
std::optional<Settings::Value> parseAs(const char* text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    if (!(in >> std::boolalpha >> value) || in.get() != EOF) return std::nullopt;
    return value;
}

std::string toText(const Settings::Value& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(std::numeric_limits<float>::max_digits10);
    std::visit([&](auto held) { out << std::boolalpha << held; }, value);
    return out.str();
}

std::optional<Settings::Value> parseEntry(const pugi::xml_node& entry) {
    constexpr std::array kParsers{parseAs<bool>, parseAs<int>, parseAs<float>};
    for (std::size_t type = 0; type < kTypeNames.size(); ++type) {
        if (std::string_view(entry.name()) == kTypeNames[type]) return kParsers[type](entry.attribute("value").value());
    }
    return std::nullopt;
}

/// One unreadable entry costs only that entry; the rest of the player's progress is kept.
std::optional<Settings::Values> readFile(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()) || !document.child("settings")) return std::nullopt;

    Settings::Values values;
    for (const pugi::xml_node& entry : document.child("settings").children()) {
        const char* key = entry.attribute("key").value();
        if (const auto value = parseEntry(entry)) {
            values[key] = *value;
        } else {
            warn("unreadable setting ignored", key);
        }
    }
    return values;
}

std::string toXml(const Settings::Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(kTypeNames[value.index()]);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = toText(value).c_str();
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

/// Opens a file or a directory, writes `bytes` to it and waits until it is on the disk.
bool writeThrough(const std::string& path, int flags, std::string_view bytes) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool isDurable = bytes.empty() && ::fsync(file) == 0;
    return ::close(file) == 0 && isDurable;
}

/// The rename is the one moment at which the old file becomes the new one.
bool replaceFile(const std::string& directory, const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const std::string draft = path + ".new";
    return writeThrough(draft, O_WRONLY | O_CREAT | O_TRUNC, bytes) && ::rename(draft.c_str(), path.c_str()) == 0 &&
           writeThrough(directory, O_RDONLY | O_DIRECTORY, {});
}

}  // namespace

Settings::Settings(std::string directory) : directory_(std::move(directory)) {
    std::error_code ignored;
    if (fs::status(path(), ignored).type() == fs::file_type::not_found) return;

    if (auto values = readFile(path())) {
        values_ = std::move(*values);
    } else {
        warn("damaged settings set aside", path());
        isDamagedFileInTheWay_ = !setDamagedFileAside();
    }
}

void Settings::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        values_.emplace(key, value);
    } else if (entry->second != value) {
        entry->second = value;
    } else {
        return;
    }
    hasChanges_ = true;
}

bool Settings::flush() {
    if (!hasChanges_) return true;
    if (isDamagedFileInTheWay_) isDamagedFileInTheWay_ = !setDamagedFileAside();
    if (isDamagedFileInTheWay_ || !replaceFile(directory_, path(), toXml(values_))) {
        const std::string reason = std::generic_category().message(errno);
        warn("could not save " + path(), reason);
        return false;
    }
    hasChanges_ = false;
    return true;
}

std::string Settings::path() const { return directory_ + "/settings.xml"; }

bool Settings::setDamagedFileAside() {
    const std::string aside = path() + ".damaged";
    std::error_code error;
    if (fs::exists(aside, error)) {
        // An earlier casualty may be the one worth rescuing, so it moves on to a numbered name.
        int number = 1;
        while (fs::exists(aside + '.' + std::to_string(number), error)) ++number;
        fs::rename(aside, aside + '.' + std::to_string(number), error);
    }
    if (!error) fs::rename(path(), aside, error);
    return !error;
}

}  // namespace engine
