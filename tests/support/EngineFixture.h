#pragma once

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace engine {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Rgba c, std::ostream* out) {
    *out << '(' << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

}  // namespace engine

namespace ghast::test {

/// A test with the real engine at hand.
class EngineFixture : public testing::Test, public Harness {};

}  // namespace ghast::test
