/*
 * Formats printf-style into a Text's fixed buffer.
 */
#include "core/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ghast {

Text formatText(const char* pattern, ...) {
    Text text;
    std::va_list arguments;
    va_start(arguments, pattern);
    const int wanted = std::vsnprintf(text.characters.data(), text.characters.size(), pattern, arguments);
    va_end(arguments);
    // vsnprintf answers the length it wanted, not what fitted: 120 becomes 99, and a negative
    // error becomes 0.
    text.length = std::min(static_cast<std::size_t>(std::max(wanted, 0)), Text::kMaxLength);
    return text;
}

}  // namespace ghast
