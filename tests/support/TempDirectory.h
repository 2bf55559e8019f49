#pragma once

#include <string>

namespace ghast::test {

/// A new, empty directory that is removed with all that it holds.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + '/' + name; }

    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    void empty() const;

private:
    std::string path_;
};

/// The bytes of a file; empty if there is none.
std::string readFile(const std::string& path);

}  // namespace ghast::test
