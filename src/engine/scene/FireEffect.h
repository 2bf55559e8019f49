#pragma once

#include <cstdint>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Rising flames of additive particles, which stay where they were emitted when the node moves. Its random numbers
/// are its own, so it never changes the course of a game.
class FireEffect : public Node {
public:
    /// A value drawn evenly from mean - variance to mean + variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Settings {
        int particles = 0;
        Spread life;  ///< In seconds.
        Spread speed;
        Spread size;
        Vec2 positionVariance;
    };

    static std::unique_ptr<FireEffect> create(std::string_view pictureFile, const Settings& settings);

    FireEffect(TexturePtr picture, const Settings& settings);

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    struct Particle {
        Vec2 position;  ///< On the screen.
        Vec2 velocity;
        float size;
        float life;
        float age;
    };

    void update(float elapsed);
    void emit();
    float roll(Spread spread);

    TexturePtr picture_;
    Settings settings_;
    std::vector<Particle> particles_;
    float owedParticles_ = 0;
    std::uint32_t randomState_ = 1;
};

}  // namespace engine
