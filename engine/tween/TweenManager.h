#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

class Object;

// Runs every playing tween once per frame in the engine's animation phase. Engine::Reset drops
// them all (the clock going back to frame 0 is the sign).
class TweenManager {
public:
    // Starts a tween. With replace, a running tween of the same target and channel is killed first.
    static TweenHandle Add(TweenHandle tween, bool replace = true);
    // Kill by the target (or the object that owns it) or by id; answers how many were killed.
    static int KillTarget(const Object* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static void KillAll();
    static bool IsTweening(const Object* target);
    static int PlayingCount();
    // One frame's step; the engine calls it, benchmarks may too.
    static void Update();
};
