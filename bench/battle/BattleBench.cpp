// The heaviest battle: level 25, fifteen walkers and the dog on the screen, a power-up, bombs and a held trigger.

#include <algorithm>
#include <ctime>
#include <numeric>

#include "support/Allocations.h"
#include "support/BattleFixture.h"

namespace ghast::bench {
namespace {

using State = FightControl;
using test::BattleStage;

constexpr int kLevel = 25;
constexpr int kWarmUpSteps = 1200;
constexpr int kMeasuredSteps = 12000;
constexpr int kStepsBetweenBombs = 300;

double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// The mean and the 99th percentile of some work's CPU time, of which there is one sample a frame.
class CpuTime {
public:
    CpuTime() { samples.reserve(kMeasuredSteps); }

    void measure(auto work) {
        const double start = threadMicroseconds();
        work();
        samples.push_back(threadMicroseconds() - start);
    }

    void report(benchmark::State& state, const std::string& name) {
        std::ranges::sort(samples);
        state.counters[name + "_us"] =
            std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
        state.counters[name + "_p99_us"] = samples[samples.size() * 99 / 100];
    }

private:
    std::vector<double> samples;
};

/// Keeps the battle at its worst: nobody runs out of anything, and whoever is off the screen is brought back.
void stoke(int step) {
    State::refillHP();
    State::heroExp[State::heroType] = State::convertLevelToExp(kLevel);  // A level-up would call the host.
    State::bullets(State::heroGunType) = 100;
    State::isDropPowerUp = State::isGun = true;
    if (step % kStepsBetweenBombs == 0) State::isDropBomb = true;

    const auto isOffScreen = [](float x) { return x < 0 || x > 960; };
    for (int index = 0; index < std::ssize(BattleStage::fight().walkers); ++index) {
        if (isOffScreen(BattleStage::walker(index).centerX())) {
            BattleStage::placeWalker(index, static_cast<float>(index * 30 - 210));
        }
    }
    if (isOffScreen(BattleStage::dog().centerX())) BattleStage::placeDog(200);
}

void heaviestBattle(benchmark::State& state) {
    BattleStage stage;
    stage.startBattle({.mode = kKillMode,
                       .level = kLevel,
                       .hero = static_cast<int>(state.range(0)),
                       .gun = static_cast<int>(state.range(1)),
                       .adjust = [] { State::targetKill = 99999; }});
    engine::Engine& engine = engine::Engine::current();
    engine.audio().onPlay = nullptr;  // The harness's notes of the sounds would count as allocations.

    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        stoke(step);
        engine.step();
        engine.buildDrawList();
    }

    CpuTime stepTime;
    CpuTime vertexTime;
    std::size_t mostDrawCalls = 0;
    std::size_t mostQuads = 0;
    long allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        stoke(step++);
        const long allocationsBefore = allocationCount();
        stepTime.measure([&] { engine.step(); });
        vertexTime.measure([&] {
            const engine::DrawList& list = engine.buildDrawList();
            mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
            mostQuads = std::max(mostQuads, list.quads().size());
        });
        allocations += allocationCount() - allocationsBefore;
    }

    if (State::isMissionOver || BattleStage::battle().isPaused()) state.SkipWithError("The battle stopped");
    stepTime.report(state, "step");
    vertexTime.report(state, "vertices");
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
    state.counters["most_quads"] = static_cast<double>(mostQuads);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(heaviestBattle)
    ->ArgNames({"hero", "gun"})
    ->Args({kMan, kAK47})
    ->Args({kMan, kIceGun})
    ->Args({kMan, kLaserGun})
    ->Args({kVuzoda, kIceGun})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ghast::bench
