/*
 * Simulates particles in screen coordinates and draws them as quads that fade with age.
 * Construction schedules update, which moves the particles, removes the expired ones and then
 * emits new ones at a steady rate. Emission draws its values from roll, whose state belongs to the
 * effect, while draw only reads the list.
 */
#include "engine/scene/FireEffect.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr Color kFlameColor{255, 110, 35};
constexpr FireEffect::Spread kDirection{.mean = std::numbers::pi_v<float> / 2, .variance = 0.18F};

}  // namespace

std::unique_ptr<FireEffect> FireEffect::create(std::string_view pictureFile, const Settings& settings) {
    return std::make_unique<FireEffect>(Engine::current().textures().load(pictureFile), settings);
}

FireEffect::FireEffect(TexturePtr picture, const Settings& settings)
    : picture_(std::move(picture)), settings_(settings) {
    particles_.reserve(settings_.particles);
    schedule(&FireEffect::update);
}

void FireEffect::update(float elapsed) {
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.position = particle.position + particle.velocity * elapsed;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Emitting the full count over one mean life holds the population near it: 100 particles that
    // live 2 s owe 50 a second. The fraction left over waits for the next step.
    owedParticles_ += elapsed * static_cast<float>(settings_.particles) / settings_.life.mean;
    while (owedParticles_ >= 1) {
        // The debt is paid even when the list is full, or it would pile up and burst out once
        // there was room.
        owedParticles_ -= 1;
        if (std::ssize(particles_) < settings_.particles) emit();
    }
}

void FireEffect::emit() {
    const float direction = roll(kDirection);
    const Vec2 offset{roll({0, settings_.positionVariance.x}), roll({0, settings_.positionVariance.y})};
    particles_.push_back({.position = toScreen(offset),
                          .velocity = Vec2{std::cos(direction), std::sin(direction)} * roll(settings_.speed),
                          .size = roll(settings_.size),
                          .life = roll(settings_.life),
                          .age = 0});
}

float FireEffect::roll(Spread spread) {
    // A linear congruential generator, of which the top 24 bits make a float from -1 to 1.
    randomState_ = randomState_ * 1664525U + 1013904223U;
    // The shifted state spans 0 to 2^24 - 1, so the factor runs from -1 to just below 1, and 2^23
    // gives exactly the mean.
    return spread.mean + spread.variance * (static_cast<float>(randomState_ >> 8U) * 0x1p-23F - 1);
}

void FireEffect::draw(DrawList& list, const Transform& /*toScreen*/) const {
    if (!picture_) return;
    const Rect region{0, 0, picture_->size.width, picture_->size.height};
    for (const Particle& particle : particles_) {
        Rgba glow = premultiplied(kFlameColor, static_cast<std::uint8_t>(255 * (1 - particle.age / particle.life)));
        // Zero alpha in a premultiplied colour leaves the background at full strength, so
        // overlapping flames add up.
        glow.a = 0;
        const float half = particle.size / 2;
        const Rect box{particle.position.x - half, particle.position.y - half, particle.size, particle.size};
        // The box is already in screen coordinates, so the node's transform must not be applied
        // again.
        list.add({picture_.get(), region, box, glow}, {});
    }
}

}  // namespace engine
