#pragma once

#include <memory>

#include "engine/scene/Sprite.h"

namespace ghast {

/// The boss's hit points: a frame, and a fill that shrinks toward its right end.
class HPBar : public engine::Node {
public:
    /// What a full bar stands for. The last bar created sets it.
    static inline float maxHP = 0;

    static std::unique_ptr<HPBar> create(float max) { return std::make_unique<HPBar>(max); }
    explicit HPBar(float max);

    /// Shows `currentHP`, never less than empty or more than full.
    void updateBar();

    float currentHP;

private:
    engine::Sprite* frame = nullptr;
    engine::Sprite* fill = nullptr;
};

}  // namespace ghast
