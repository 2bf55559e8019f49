#pragma once

#include <cstdio>
#include <string_view>

namespace engine {

/// Writes "problem: subject" as one line on standard error.
inline void warn(std::string_view problem, std::string_view subject) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(subject.size()), subject.data());
}

}  // namespace engine
