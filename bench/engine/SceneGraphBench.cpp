/*
 * Times one engine step and one rebuild of the draw list while 2000 visible sprites move, shared
 * out among 300 scheduled nodes. The scene is built once, before the timing loop, and the swarms
 * then change it from inside the step. Comparing the runs with 0 and 4000 hidden sprites shows
 * what an invisible subtree costs.
 */
#include "support/Allocations.h"
#include "support/Harness.h"

namespace ghast::bench {
namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kTimers = 300;

/// Moves and turns its children on every step.
class Swarm : public Node {
public:
    Swarm() { schedule(&Swarm::update); }

private:
    void update(float /*elapsed*/) {
        for (const auto& sprite : children()) {
            // Sprites start at 50 to 849 and return to 0 after 900, so both place and angle change
            // on every step.
            sprite->setX(sprite->x() < 900 ? sprite->x() + 1 : 0);
            sprite->setRotation(sprite->x());
        }
    }
};

/// The argument is the number of further sprites, in a hidden subtree.
void stepAndBuildVertices(benchmark::State& state) {
    test::Harness harness;
    Scene& scene = harness.startEmptyScene();
    const auto texture = std::make_shared<Texture>(Texture{.size = {64, 64}});
    const auto frame = std::make_shared<SpriteFrame>(SpriteFrame{.texture = texture, .region = {0, 0, 32, 32}});

    for (int i = 0; i < kTimers; ++i) scene.addChild(std::make_unique<Swarm>());
    for (int i = 0; i < kSprites; ++i) {
        // The swarms must be the scene's first children for this index to find them. As 2000 is 6
        // * 300 + 200, the first 200 get seven sprites and the others six.
        Sprite* sprite = scene.children()[i % kTimers]->addChild(Sprite::create(frame));
        sprite->setPosition({static_cast<float>(i % 800 + 50), static_cast<float>(i % 500 + 50)});
    }
    Node* hidden = scene.addChild(Node::create());
    hidden->setVisible(false);
    for (int i = 0; i < state.range(); ++i) hidden->addChild(Sprite::create(frame));

    Engine& engine = Engine::current();
    state.counters["quads"] = static_cast<double>(engine.buildDrawList().quads().size());
    // Built after the first draw list, so that the setup's allocations stay out of the count.
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto pass : state) {
        engine.step();
        benchmark::DoNotOptimize(engine.buildDrawList());
    }
}
BENCHMARK(stepAndBuildVertices)->ArgName("hidden")->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ghast::bench
