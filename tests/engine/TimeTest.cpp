/*
 * Feeds the engine's clock and timers made-up frame times and checks which callbacks run, in what
 * order and how often. Tickers append a letter to one shared log when their timers fire, so an
 * expected string such as "abB" spells out the calls of a step. Tests about order go through
 * logOf, which empties the log before stepping, while those about rates and stalls pass
 * nanoseconds to drawFrame and so need no real display.
 */
#include <random>

#include "support/EngineFixture.h"

namespace ghast::test {
namespace {

using namespace engine;

/// A node with two timers that do whatever the test says.
struct Ticker : Node {
    void first(float elapsed) { onFirst(elapsed); }
    void second(float /*elapsed*/) { onSecond(); }

    // Does nothing by default, so that a timer may fire before a test has assigned its callback.
    std::function<void(float)> onFirst = [](float) {};
    std::function<void()> onSecond = [] {};
};

class Timers : public EngineFixture {
protected:
    void SetUp() override {
        surfaceWidth = 0;  // Frames are then stepped but not drawn.
        scene = &startEmptyScene();
    }

    void TearDown() override { close(); }  // The scene may write to the log as it leaves.

    // The parent owns the ticker, so the returned pointer is good only as long as the node stays
    // alive.
    Ticker* addTicker(Node& parent, char name, float interval = kEveryFrame) {
        Ticker* ticker = parent.addChild(std::make_unique<Ticker>());
        ticker->onFirst = [this, name](float) { log += name; };
        ticker->schedule(&Ticker::first, interval);
        return ticker;
    }

    std::string logOf(int steps) {
        log.clear();
        step(steps);
        return log;
    }

    Scene* scene = nullptr;
    std::string log;
};

TEST_F(Timers, KeepTheirRateOnAnyDisplay) {
    for (const int hertz : {30, 60, 144}) {
        scene = &startEmptyScene();
        log.clear();
        addTicker(*scene, 'a', 0.025F);
        addTicker(*scene, 'b', 0.1F);
        addTicker(*scene, 'c');
        float seconds = 0;
        addTicker(*scene, 'd', 0.04F)->onFirst = [&](float elapsed) { seconds += elapsed; };

        // Multiplying before dividing keeps rounding from adding up, and LL keeps the product out
        // of int. With <= the last frame falls on 60 s exactly. An interval of 0.025 s is 1.5
        // steps, yet must still give 2400 calls.
        for (int frame = 0; frame <= 60 * hertz; ++frame) engine().drawFrame(frame * 1'000'000'000LL / hertz);

        EXPECT_NEAR(std::count(log.begin(), log.end(), 'a'), 2400, 1) << hertz;
        EXPECT_NEAR(std::count(log.begin(), log.end(), 'b'), 600, 0) << hertz;
        EXPECT_NEAR(std::count(log.begin(), log.end(), 'c'), 3600, 2) << hertz;
        EXPECT_NEAR(seconds, 60, 0.05) << hertz;
    }
}

TEST_F(Timers, DoNotMakeUpForAStallOrForTheBackground) {
    addTicker(*scene, 'a');
    constexpr std::int64_t kHour = 3'600'000'000'000;
    engine().drawFrame(0);
    engine().drawFrame(kHour);
    EXPECT_EQ(log.size(), 1U + StepClock::kMostStepsPerFrame);

    log.clear();
    engine().pause();
    engine().drawFrame(2 * kHour);
    engine().resume();
    engine().drawFrame(3 * kHour);
    // The frame at two hours fell into the pause, and the first one after it takes a single step
    // instead of catching up.
    EXPECT_EQ(log, "a");
}

TEST(StepClock, JitterOnADisplayNear60HzDoesNotStutter) {
    std::minstd_rand random(1);
    for (const double hertz : {59.94, 60.0, 60.06}) {
        StepClock clock;
        int unevenFrames = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            const auto jitter = static_cast<std::int64_t>(random() % 4'000'000);
            // The jitter is added to the frame's ideal time, not to the previous frame's, so it
            // never accumulates.
            if (clock.advanceTo(static_cast<std::int64_t>(frame * 1e9 / hertz) + jitter) != 1) ++unevenFrames;
        }
        EXPECT_LE(unevenFrames, 4) << hertz;  // The two rates drift 3.6 steps apart in a minute.
    }
}

TEST_F(Timers, RunInTheOrderScheduledAndNewOnesWaitAStep) {
    Ticker* a = addTicker(*scene, 'a');
    Ticker* b = addTicker(*scene, 'b');
    b->onSecond = [this] { log += 'B'; };
    a->onFirst = [&](float) {
        log += 'a';
        b->schedule(&Ticker::second);
    };
    // Step one logs "ab", because B was scheduled during it and has to wait. Step two logs "abB":
    // scheduling B again neither doubles nor delays it.
    EXPECT_EQ(logOf(2), "ababB");

    a->schedule(&Ticker::first, 2.0F / 60);
    EXPECT_EQ(logOf(2), "bBabB") << "a new interval keeps the timer's place";

    b->unschedule(&Ticker::first);
    b->schedule(&Ticker::first);
    // The timer of a ran in the last step and is not due. That of b lost its place by being
    // unscheduled, so B now comes first.
    EXPECT_EQ(logOf(1), "Bb");
}

TEST_F(Timers, RunWhileHiddenButNotWhilePausedOrOutsideTheScene) {
    Ticker* parent = addTicker(*scene, 'p');
    addTicker(*parent, 'c');
    auto outside = Node::create();
    addTicker(*outside, 'o');

    parent->setVisible(false);
    parent->pauseTimers();
    EXPECT_EQ(logOf(1), "c");
    parent->resumeTimers();
    scene->addChild(std::move(outside));
    EXPECT_EQ(logOf(1), "pco");
}

TEST_F(Timers, ACallbackMayRemoveItsOwnNodeAndOthers) {
    Ticker* a = addTicker(*scene, 'a');
    addTicker(*a, 'b');
    addTicker(*scene, 'c');
    a->onFirst = [&](float) {
        // Destroys the tree around the running callback, so the engine must keep a alive until it
        // returns. Neither b nor c gets its turn in this step, and d starts in the next.
        scene->removeAllChildren();
        addTicker(*scene, 'd');
        log += a->isRunning() ? '?' : 'a';
    };
    EXPECT_EQ(logOf(3), "add");
}

TEST_F(Timers, OfTwoScenesAskedForInOneStepTheLaterEntersAfterTheOldHasLeft) {
    struct Witness : Node {
        Witness(std::string& log, std::string name) : log(log), name(std::move(name)) {}
        void onEnter() override { Node::onEnter(), log += " +" + name; }
        void onExit() override { Node::onExit(), log += " -" + name; }
        std::string& log;
        std::string name;
    };
    scene->addChild(std::make_unique<Witness>(log, "old"));
    addTicker(*scene, 'a')->onFirst = [this](float) {
        for (const char* name : {"first", "second"}) {
            engine().director().replaceScene(Scene::create(std::make_unique<Witness>(log, name)));
        }
    };
    addTicker(*scene, 'b');
    // b still runs in the step that asked for the change, and "first" never enters.
    EXPECT_EQ(logOf(2), "b -old +second");
}

TEST_F(Timers, StopInTheOldSceneOfAFadeAndStartInTheNewAtItsMiddle) {
    addTicker(*scene, 'a');
    auto next = Scene::create();
    addTicker(*next, 'b');
    engine().director().replaceScene(std::move(next), 0.3F);
    // The fade of 0.3 s is 18 steps: nine in which neither scene's timers run, then nine with the
    // new one's.
    EXPECT_EQ(logOf(9), "");
    EXPECT_EQ(logOf(9), "bbbbbbbbb");
    EXPECT_FALSE(engine().director().isChangingScene());
}

TEST_F(Timers, EndingTheEngineFromACallbackStopsTheFrame) {
    addTicker(*scene, 'a')->onFirst = [this](float) {
        log += 'a';
        if (log.size() == 2) engine().end();
    };
    EXPECT_TRUE(engine().drawFrame(0));
    // After a whole second several steps are due, but the one that ends the engine is the last.
    EXPECT_FALSE(engine().drawFrame(1'000'000'000));
    createSurface();
    EXPECT_FALSE(engine().drawFrame(2'000'000'000));
    EXPECT_EQ(log, "aa");
}

}  // namespace
}  // namespace ghast::test
