/*
 * Keeps a test's files in a uniquely named directory under the system's temporary path, and reads
 * or replaces them whole.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ghast::test {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : path_(fs::temp_directory_path() / "ghastreaper2-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempDirectory::~TempDirectory() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
}

std::string TempDirectory::read(const std::string& name) const { return readFile(pathOf(name)); }

void TempDirectory::empty() const {
    fs::remove_all(path_);
    // Made again under the same path, so paths handed out earlier still hold.
    fs::create_directory(path_);
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace ghast::test
