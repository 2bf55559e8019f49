#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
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

/// Where the tag that begins at `from` ends, just past its '>'; npos when it is cut short.
std::size_t endOfTag(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '>') return at + 1;
        if (text[at] == '"' || text[at] == '\'') {
            at = text.find(text[at], at + 1);
            if (at == std::string_view::npos) break;
        }
    }
    return std::string_view::npos;
}

/// The reader stops at the damage, and goes on to an entry only when it has finished the one before. So only the
/// last entry that it began can be cut, and it is whole only if it closed itself before the point of damage. (A text
/// that merely ends too soon is damaged at its last character, which may be the entry's own '>'.)
bool isWholeBefore(const pugi::xml_node& entry, std::string_view text, std::ptrdiff_t damage) {
    if (entry != entry.parent().last_child()) return true;
    const std::size_t end = entry.offset_debug() < 0 ? std::string_view::npos : endOfTag(text, entry.offset_debug());
    return end != std::string_view::npos && text[end - 2] == '/' && end <= static_cast<std::size_t>(damage) + 1;
}

struct Contents {
    Settings::Values values;
    bool isDamaged = false;
};

/// One unreadable entry costs only that entry, and damage costs only what stands after it; the rest of the player's
/// progress is kept.
Contents parse(std::string_view text) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    // What is rescued is told by where the reader stopped, which is a place in `text` only when read as UTF-8.
    if (!result) result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = document.child("settings");

    Contents contents{.isDamaged = !result || !root};
    for (const pugi::xml_node& entry : root.children()) {
        const char* key = entry.attribute("key").value();
        const auto value = (result || isWholeBefore(entry, text, result.offset)) ? parseEntry(entry) : std::nullopt;
        if (value) {
            contents.values[key] = *value;
        } else {
            warn("unreadable setting ignored", key);
        }
    }
    return contents;
}

enum class Access { missing, forbidden, unfit, read };

/// Far beyond any save that the game writes. A larger file is no save of ours, and is not read into memory.
constexpr std::size_t kLargestFile = 16 << 20;

/// Reads a regular file whole into `text`, or only opens it when that is null. A folder, a pipe or a device in its
/// place, a file too large or one that fails half way is unfit. When the file is forbidden, errno says why.
Access readRegularFile(const std::string& path, std::string* text) {
    // Not blocking, or a pipe would wait for a writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Access::missing;
        return errno == EACCES || errno == EPERM ? Access::forbidden : Access::unfit;
    }
    struct stat status {};
    bool isWhole = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                   static_cast<std::size_t>(status.st_size) <= kLargestFile;
    std::array<char, 4096> chunk{};
    while (isWhole && text) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            isWhole = count == 0;
            break;
        }
        text->append(chunk.data(), static_cast<std::size_t>(count));
        isWhole = text->size() <= kLargestFile;
    }
    ::close(file);
    return isWhole ? Access::read : Access::unfit;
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
    std::string text;
    switch (readRegularFile(path(), &text)) {
        case Access::missing: return;
        case Access::forbidden:
            whyUnreadable_ = std::generic_category().message(errno);
            warn("settings left as they are, since they may not be read (" + whyUnreadable_ + ")", path());
            return;
        case Access::unfit: break;
        case Access::read: {
            Contents contents = parse(text);
            values_ = std::move(contents.values);
            if (!contents.isDamaged) return;
            damagedBytes_ = std::move(text);
            break;
        }
    }

    // The file no longer holds what is kept here, whatever is rescued, so the next flush writes it.
    hasChanges_ = true;
    const bool isRescue = damagedBytes_.has_value();
    const std::error_code error = setDamagedFileAside();
    isDamagedFileInTheWay_ = static_cast<bool>(error);
    if (error) {
        warn("damaged settings could not be set aside (" + error.message() + "), nor will they be saved over", path());
        return;
    }
    warn("damaged settings set aside", path());
    // Now, and not at the game's first save: till then the progress would be only in the damaged copy, which no start
    // reads, and a crash would lose it. A write that fails is tried again at the next flush.
    if (isRescue) flush();
}

std::optional<std::string> Settings::whyUnreadable(const std::string& directory) {
    if (readRegularFile(fileIn(directory), nullptr) != Access::forbidden) return std::nullopt;
    return std::generic_category().message(errno);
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
    if (!whyUnreadable_.empty()) {
        warn("could not save " + path(), "it may not be read, so it is not written over either");
        return false;
    }
    if (isDamagedFileInTheWay_) isDamagedFileInTheWay_ = static_cast<bool>(setDamagedFileAside());
    if (isDamagedFileInTheWay_ || !replaceFile(directory_, path(), toXml(values_))) {
        const std::string reason = std::generic_category().message(errno);
        warn("could not save " + path(), reason);
        return false;
    }
    hasChanges_ = false;
    return true;
}

std::string Settings::fileIn(const std::string& directory) { return directory + "/settings.xml"; }

std::error_code Settings::setDamagedFileAside() {
    const std::string aside = path() + ".damaged";
    std::error_code error;
    if (fs::exists(aside, error)) {
        // An earlier casualty may be the one worth rescuing, so it moves on to a numbered name.
        int number = 1;
        while (fs::exists(aside + '.' + std::to_string(number), error)) ++number;
        fs::rename(aside, aside + '.' + std::to_string(number), error);
    }
    if (error) return error;
    if (!damagedBytes_) {
        fs::rename(path(), aside, error);
        return error;
    }
    // A damaged file that could be read stays in its place until the rescue replaces it.
    if (!replaceFile(directory_, aside, *damagedBytes_)) {
        const int reason = errno;  // none when a write took nothing, which is still a failure
        return {reason != 0 ? reason : EIO, std::generic_category()};
    }
    damagedBytes_.reset();
    return {};
}

}  // namespace engine
