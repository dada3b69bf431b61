#pragma once

// Frame clock. The engine writes these in Engine::Step; game code reads them.
struct Time {
    static float deltaTime;           // scaled, clamped by maximumDeltaTime
    static float unscaledDeltaTime;   // the frame's real step
    static float fixedDeltaTime;      // the fixed step (0.02 s)
    static float fixedUnscaledDeltaTime;
    static float maximumDeltaTime;    // largest scaled step of one frame (1/3 s)
    static float timeScale;
    static double time;               // scaled seconds since start
    static double unscaledTime;       // unscaled seconds since start
    static double fixedTime;          // scaled time of the last fixed step
    static double realtimeSinceStartup;
    static int frameCount;
    static bool inFixedTimeStep;

    static void Reset();
};

// Frame rate the window backend aims for; -1 lets it run as fast as vsync allows.
struct FrameRate {
    static int targetFrameRate;
};
