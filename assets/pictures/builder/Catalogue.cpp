/*
 * Collects every subject's pictures into one catalogue and guards its rules. Subject objects enrol
 * a function each as the program starts; the first call of ofAllSubjects runs those functions in
 * name order, and they call frame, file or review, which all end in add. Nothing is drawn here: a
 * drawing is only stored.
 */
#include "builder/Catalogue.h"

#include <stdexcept>
#include <utility>

namespace art {
namespace {

// Sorted by name, so that the output does not depend on the order in which the sources were linked.
std::multimap<std::string, void (*)(Catalogue&)>& subjects() {
    // A local static is built on first use, so a Subject in another source file can enrol before
    // this file's own globals are set up.
    static std::multimap<std::string, void (*)(Catalogue&)> enrolled;
    return enrolled;
}

}  // namespace

Subject::Subject(const char* name, void (*addPictures)(Catalogue&)) { subjects().emplace(name, addPictures); }

const Catalogue& Catalogue::ofAllSubjects() {
    static Catalogue catalogue;
    // The register is emptied as it is read, so later calls add nothing and return the same
    // catalogue.
    for (const auto& [name, addPictures] : std::exchange(subjects(), {})) {
        // Must be set before addPictures runs, because add records it with each picture and names
        // it when two subjects clash.
        catalogue.m_subject = name;
        addPictures(catalogue);
    }
    return catalogue;
}

void Catalogue::frame(const std::string& atlas, const std::string& name, Size size, Drawing draw) {
    add({Picture::Kind::kFrame, m_subject, atlas, name, size, std::move(draw)});
}

void Catalogue::file(const std::string& name, Size size, Drawing draw) {
    add({Picture::Kind::kFile, m_subject, "", name, size, std::move(draw)});
}

void Catalogue::review(const std::string& name, Size size, Drawing draw) {
    add({Picture::Kind::kReview, m_subject, "", name, size, std::move(draw)});
}

void Catalogue::add(Picture picture) {
    if (picture.size.width <= 0 || picture.size.height <= 0) throw std::runtime_error(picture.name + ": has no size");
    // One set of names serves all three kinds, so a review picture cannot share a name with a
    // frame.
    if (has(picture.name)) {
        throw std::runtime_error(picture.name + ": drawn twice, by " + find(picture.name).subject + " and by " +
                                 picture.subject);
    }
    // The size before the push is the index the picture is about to get.
    m_byName.emplace(picture.name, m_pictures.size());
    m_pictures.push_back(std::move(picture));
}

// The reference holds until the next add, which may move the stored pictures.
const Picture& Catalogue::find(const std::string& name) const {
    if (!has(name)) throw std::runtime_error("there is no picture called " + name);
    return m_pictures[m_byName.at(name)];
}

std::string numbered(const std::string& stem, int number, const std::string& ending) {
    return stem + std::to_string(number) + ending;
}

}  // namespace art
