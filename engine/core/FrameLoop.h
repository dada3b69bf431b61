#pragma once
#include <functional>

// Runs frames in real time for a window. One frame: read the window's events, step the engine by
// the time since the last frame began, show the frame (paint and present), then sleep off what is
// left of the frame's budget. A present that waits for the display's refresh (vsync honoured)
// leaves nothing to sleep off; one that comes back at once (no vsync, a driver that ignores it, a
// virtual display) is held to the budget all the same, so no two frames begin closer together than
// one budget. The budget is 1 / FrameRate::targetFrameRate, or without a target one refresh of the
// display (60 Hz when the display does not say).
class FrameLoop {
public:
    // Where the loop reads the time and how it waits: the system's steady clock by default, a
    // fake one in tests.
    struct Clock {
        std::function<double()> now;            // seconds, never going back
        std::function<void(double)> sleep;      // seconds
        static Clock System();
    };
    struct Hooks {
        std::function<void()> pumpEvents;       // before the step
        std::function<void()> show;             // after the step
        std::function<bool()> stop;             // asked before each frame
    };
    // What the loop has done since it began.
    struct Stats {
        long frames = 0;
        double seconds = 0;         // from the first frame's start to the last one's end
        double longestFrame = 0;    // the longest time from one frame's start to the next's, the first frame left out
    };

    explicit FrameLoop(Clock clock = Clock::System());
    // The display's refresh rate in frames per second, 0 when unknown.
    void SetDisplayRate(int hz) { displayRate_ = hz; }
    // The time between frame starts aimed for now.
    double Budget() const;
    // Runs frames until `stop` says so.
    void Run(const Hooks& hooks);
    const Stats& stats() const { return stats_; }

private:
    Clock clock_;
    int displayRate_ = 0;
    Stats stats_;
};
