// What a player waits for, drawing included, and the memory that it takes.

#include <benchmark/benchmark.h>

#include <fstream>

#include "support/BattleFixture.h"

namespace ghast::bench {
namespace {

using State = FightControl;

class Stage : public test::BattleStage {
public:
    using BattleStage::goToScene;
    using BattleStage::prepareSave;

    void drawAndWait() {
        draw();
        test::Pbuffer::finish();
    }

    void launchToTheHub() {
        beginLaunch();
        while (!isShowing("menu_map.png")) {
            step();
            drawAndWait();
        }
    }
};

/// A line of /proc/self/status.
double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The machine's own floor, to set beside a battle's frame.
void threeBlendedLayers(benchmark::State& state) {
    Stage stage;
    Scene& scene = stage.startEmptyScene();
    for (int i = 0; i < 3; ++i) {
        Sprite* layer = scene.addChild(Sprite::createFromFile("loading.jpg"));
        layer->setTextureRect({0, 0, 960, 640});
        layer->setAnchor({0, 0});
        layer->setOpacity(200);
    }
    stage.drawAndWait();
    for ([[maybe_unused]] auto frame : state) stage.drawAndWait();
}
BENCHMARK(threeBlendedLayers)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Fifteen walkers against a hero who walks and fires.
void drawnBattleFrame(benchmark::State& state) {
    Stage stage;
    stage.startBattle(
        {.level = 25, .gun = kAK47, .place = static_cast<int>(state.range()), .bullets = 99999, .adjust = [] {
             State::targetKill = 99999;
         }});
    stage.hold(BattleControl::right);
    stage.hold(BattleControl::gun);
    const auto playFrame = [&] {
        State::refillHP();
        Stage::step();
        stage.drawAndWait();
    };
    for (int warmUp = 0; warmUp < 300; ++warmUp) playFrame();
    for ([[maybe_unused]] auto frame : state) playFrame();
}
BENCHMARK(drawnBattleFrame)
    ->ArgName("place")
    ->DenseRange(0, 2)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// With the sounds decoded and a GL context made, and every frame on the way drawn.
void launchToTheHub(benchmark::State& state) {
    Stage stage;
    stage.prepareSave();
    stage.audioOutput = engine::AudioOutput::loopback;
    for ([[maybe_unused]] auto launch : state) stage.launchToTheHub();
}
BENCHMARK(launchToTheHub)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// To the new scene's first drawn frame. The battle is that of the boss with the most pictures.
void changeOfScene(benchmark::State& state) {
    const int to = static_cast<int>(state.range());
    const int from = to == kHubScene ? kBattleScene : kHubScene;
    Stage stage;
    stage.audioOutput = engine::AudioOutput::loopback;
    stage.startBattle({.mode = kBossMode, .level = 25, .boss = 2});
    int current = kBattleScene;
    const auto goTo = [&](int scene) {
        Stage::goToScene(scene, std::exchange(current, scene));
        stage.drawAndWait();
    };
    for ([[maybe_unused]] auto change : state) {
        state.PauseTiming();
        goTo(from);
        state.ResumeTiming();
        goTo(to);
    }
}
BENCHMARK(changeOfScene)->ArgName("to")->DenseRange(1, 4)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Run it alone, since the peak is the whole process's: --benchmark_filter=memory
void memoryOver200Changes(benchmark::State& state) {
    constexpr std::array kRound{kArmoryScene, kBankScene, kHubScene, kBattleScene};
    Stage stage;
    stage.audioOutput = engine::AudioOutput::loopback;
    stage.startBattle({.level = 25});
    int current = kBattleScene;
    int changes = 0;
    for ([[maybe_unused]] auto change : state) {
        const int next = kRound[changes % kRound.size()];
        if (next == kHubScene) {
            State::fightMode = changes / 4 % 2 == 0 ? kBossMode : kKillMode;
            State::bossType = State::sceneType = changes / 8 % 3;
        }
        Stage::goToScene(next, std::exchange(current, next));
        Stage::step(10);
        stage.drawAndWait();
        if (++changes == 32) state.counters["MB_after_32"] = megabytesOf("VmRSS:");
    }
    state.counters["MB_after_200"] = megabytesOf("VmRSS:");
    state.counters["MB_peak"] = megabytesOf("VmHWM:");
}
BENCHMARK(memoryOver200Changes)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ghast::bench
