/*
 * Paces engine frames against a clock that can be replaced. Run measures each step from the start
 * of the previous frame, so time spent showing and sleeping counts towards the next step.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace {
constexpr int kUnknownDisplayRate = 60;
}

FrameLoop::Clock FrameLoop::Clock::System() {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point origin = Steady::now();
    return {[origin] { return std::chrono::duration<double>(Steady::now() - origin).count(); },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

FrameLoop::FrameLoop(Clock clock) : clock_(std::move(clock)) {}

double FrameLoop::Budget() const {
    const int rate = FrameRate::targetFrameRate > 0 ? FrameRate::targetFrameRate
                     : displayRate_ > 0             ? displayRate_
                                                    : kUnknownDisplayRate;
    return 1.0 / rate;
}

void FrameLoop::Run(const Hooks& hooks) {
    stats_ = {};
    double began = clock_.now(), last = began;
    while (!hooks.stop()) {
        const double start = clock_.now();
        if (stats_.frames > 0) stats_.longestFrame = std::max(stats_.longestFrame, start - last);
        if (hooks.pumpEvents) hooks.pumpEvents();
        // Asked again because the events just read may have requested a stop, which then takes
        // effect without another step.
        if (hooks.stop()) break;
        Engine::Step(static_cast<float>(start - last));
        last = start;
        if (hooks.show) hooks.show();
        ++stats_.frames;
        // The budget is read after the step: a frame may have changed the target.
        const double left = start + Budget() - clock_.now();
        // With a budget of 1/60 s (about 16.7 ms) and 5 ms of work, the sleep is about 11.7 ms; an
        // overrun frame does not sleep.
        if (left > 0) clock_.sleep(left);
        stats_.seconds = clock_.now() - began;
    }
}
