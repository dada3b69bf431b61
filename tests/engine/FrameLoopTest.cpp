/*
 * Checks frame pacing without waiting in real time: the loop reads and sleeps on a clock that is
 * just a number, so gaps between frames can be compared almost exactly. A frame passes through the
 * stop, pumpEvents and show hooks; show moves the clock on by the cost of the frame, and a sleep
 * moves it by the time asked for. The target rate is global state, so the table test resets the
 * engine before each case sets it.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "tests/engine/EngineFixture.h"

namespace {
// A window on a fake clock: each frame costs `work` seconds before its present, and the present
// takes `present` seconds (0: it comes back at once, as without vsync; 1/60: vsync at 60 Hz).
struct FakeWindow {
    double work = 0.001;
    double present = 0;
    double now = 0;
    double slept = 0;
    std::vector<double> starts;  // when each frame was stepped
    std::vector<float> steps;    // the step the engine was given

    FrameLoop::Stats Run(FrameLoop& loop, double seconds) {
        FrameLoop::Hooks hooks;
        hooks.stop = [this, seconds] { return now >= seconds; };
        hooks.pumpEvents = [this] { starts.push_back(now); };
        hooks.show = [this] {
            steps.push_back(Time::unscaledDeltaTime);
            now += work + present;
        };
        loop.Run(hooks);
        return loop.stats();
    }
    FrameLoop::Clock Clock() {
        return {[this] { return now; }, [this](double s) {
                    now += s;
                    // Kept apart from now, so that a test can tell time slept from time worked.
                    slept += s;
                }};
    }
    // With fewer than two frames there is no gap and 1e9 comes back, which meets any lower bound;
    // the frame count has to be checked beside it.
    double ShortestGap() const {
        double gap = 1e9;
        for (size_t i = 1; i < starts.size(); ++i) gap = std::min(gap, starts[i] - starts[i - 1]);
        return gap;
    }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, FramesNeverComeFasterThanTheTargetWhateverThePresentDoes) {
    struct Case {
        const char* name;
        int target;       // FrameRate::targetFrameRate
        int display;      // the display's refresh rate, 0 unknown
        double work;
        double present;
        double fps;       // frames a second expected
        bool sleeps;      // whether the loop has to sleep
    };
    // At 144 Hz a frame costs 0.001 + 1/144, about 0.0079 s, so some 0.0087 s of the 1/60 s budget
    // is left to sleep. A frame of 0.040 s is already over that budget, so it gets no sleep and 25
    // frames fit in a second.
    const Case cases[] = {
        {"present at once, 60 aimed for", 60, 60, 0.001, 0, 60, true},
        {"present at once, nothing else to do", 60, 0, 0, 0, 60, true},
        {"vsync honoured at 60 Hz", 60, 60, 0.001, 1.0 / 60 - 0.001, 60, false},
        {"vsync at 144 Hz, 60 aimed for", 60, 144, 0.001, 1.0 / 144, 60, true},
        {"no target: the display's rate", -1, 75, 0.001, 0, 75, true},
        {"no target, display unknown: 60", -1, 0, 0.001, 0, 60, true},
        {"frames slower than the budget", 60, 60, 0.040, 0, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        FrameRate::targetFrameRate = c.target;
        FakeWindow window;
        window.work = c.work;
        window.present = c.present;
        FrameLoop loop(window.Clock());
        loop.SetDisplayRate(c.display);
        const FrameLoop::Stats stats = window.Run(loop, 2.0);
        // Two seconds at 60 frames give 120, at 25 they give 50; the slack of one is for a frame
        // that falls on the end.
        EXPECT_NEAR(static_cast<double>(stats.frames), 2.0 * c.fps, 1.0);
        EXPECT_GE(window.ShortestGap(), 1.0 / c.fps - 1e-9);
        EXPECT_NEAR(stats.longestFrame, 1.0 / c.fps, 1e-9);
        // The threshold drops rounding residue: in the honoured vsync case work and present add up
        // to the whole 1/60 s.
        EXPECT_EQ(window.slept > 1e-6, c.sleeps);
        // The engine is stepped by the time that passed since the frame before.
        ASSERT_GE(window.steps.size(), 3u);
        // The first frame has no earlier one to measure from, so a later step is read.
        EXPECT_NEAR(window.steps[2], 1.0 / c.fps, 1e-6);
    }
}

TEST_F(FrameLoopTest, AChangedTargetTakesEffectFromTheFrameThatChangedIt) {
    FrameRate::targetFrameRate = 60;
    FakeWindow window;
    FrameLoop loop(window.Clock());
    FrameLoop::Hooks hooks;
    hooks.stop = [&] { return window.now >= 2.0; };
    hooks.pumpEvents = [&] {
        window.starts.push_back(window.now);
        // Set while events are pumped, before the step, so the frame that starts here is already
        // held to 1/30 s. One second at each rate gives 60 + 30 frames.
        if (window.now >= 1.0) FrameRate::targetFrameRate = 30;
    };
    hooks.show = [&] { window.now += window.work; };
    loop.Run(hooks);
    EXPECT_NEAR(static_cast<double>(loop.stats().frames), 60 + 30, 1.0);
    const double lastGap = window.starts.back() - window.starts[window.starts.size() - 2];
    EXPECT_NEAR(lastGap, 1.0 / 30, 1e-9);
}

TEST_F(FrameLoopTest, StopsBeforeSteppingWhenTheEventsAskForIt) {
    FakeWindow window;
    FrameLoop loop(window.Clock());
    bool quit = false;
    int shown = 0;
    FrameLoop::Hooks hooks;
    hooks.stop = [&] { return quit; };
    // The count reaches 3 with the third step, so the fourth pump asks to quit. A loop that looked
    // at stop only at the top of a frame would step and show a fourth time.
    hooks.pumpEvents = [&] { quit = Time::frameCount == 3; };
    hooks.show = [&] { ++shown; };
    loop.Run(hooks);
    EXPECT_EQ(Time::frameCount, 3);
    EXPECT_EQ(shown, 3);
}
}  // namespace
