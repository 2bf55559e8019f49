#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ghast {

/// A short text in a buffer of its own, so that a frame name or a label costs no allocation. It passes for a
/// string_view, which lasts only as long as the Text does.
class Text {
public:
    static constexpr std::size_t kMaxLength = 99;

    operator std::string_view() const { return {characters.data(), length}; }  // NOLINT(google-explicit-constructor)
    const char* c_str() const { return characters.data(); }

private:
    friend Text formatText(const char* pattern, ...);

    std::array<char, kMaxLength + 1> characters{};
    std::size_t length = 0;
};

/// Like printf; what does not fit is cut off. `TextureManager::loadFrame(formatText("leg%d0.png", hero))`
[[gnu::format(printf, 1, 2)]] Text formatText(const char* pattern, ...);

}  // namespace ghast
