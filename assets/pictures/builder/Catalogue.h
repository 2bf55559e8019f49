#pragma once

#include <map>
#include <string>
#include <vector>

#include "draw/Draw.h"

namespace art {

struct Picture {
    enum class Kind { kFrame, kFile, kReview };

    Kind kind;
    std::string subject;
    /// Only a frame has one.
    std::string atlas;
    std::string name;
    Size size;
    Drawing draw;
};

/// Every picture of the game, by name. Drawings run later and on several threads at once: they capture by value
/// (only the catalogue itself may be captured by reference) and share nothing that changes.
class Catalogue {
public:
    /// The pictures of every `Subject` in the program. It lives until the program ends.
    static const Catalogue& ofAllSubjects();

    /// A frame of the atlas `atlas` (no extension). `name` is what the game asks for: "dog1.png".
    void frame(const std::string& atlas, const std::string& name, Size size, Drawing draw);
    /// A picture in a file of its own, ".png" or ".jpg".
    void file(const std::string& name, Size size, Drawing draw);
    /// A picture that never ships and is drawn only as a sheet: an assembled rig, a mock screen.
    void review(const std::string& name, Size size, Drawing draw);

    bool has(const std::string& name) const { return m_byName.contains(name); }
    /// Throws if there is none of that name.
    const Picture& find(const std::string& name) const;
    const std::vector<Picture>& pictures() const { return m_pictures; }

private:
    void add(Picture picture);

    std::string m_subject;
    std::vector<Picture> m_pictures;
    std::map<std::string, std::size_t> m_byName;
};

/// Enrols a source file's pictures: `const Subject kDog("dog", addDog);` in its anonymous namespace.
class Subject {
public:
    Subject(const char* name, void (*addPictures)(Catalogue&));
};

/// `numbered("dog", 3)` is "dog3.png".
std::string numbered(const std::string& stem, int number, const std::string& ending = ".png");

}  // namespace art
