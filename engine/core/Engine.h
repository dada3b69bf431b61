#pragma once
#include <functional>

// Runs frames. One Step(dt):
//   input systems -> pending Starts -> FixedUpdate steps -> Update -> routines -> delayed calls ->
//   LateUpdate -> tweens and animations -> layout and text -> draw -> end-of-frame routines ->
//   deferred destruction -> pending scene load.
// Later layers (tweens, UI, drawing, backends) hook in as systems of a phase.
class Engine {
public:
    enum class Phase { Input, Animation, Layout, Draw, EndOfFrame };

    // Lower order runs first within a phase. Returns an id for RemoveSystem.
    static int AddSystem(Phase phase, std::function<void()> fn, int order = 0);
    static void RemoveSystem(int id);

    static void Step(float dt);
    static bool InFrame();

    // Frees what was destroyed and runs a pending scene load (outside a frame).
    static void Flush();
    // Destroys every object, stops every routine and delayed call and resets the clock. Systems stay.
    static void Reset();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
};
