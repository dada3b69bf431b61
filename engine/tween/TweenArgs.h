#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// A reusable table of tween settings for the one-call forms (Tweens::MoveTo(obj, args), ...).
// Starting a tween copies it, so a caller may clear and refill it right away for the next one.
struct TweenArgs {
    std::optional<Vector3> position;  // MoveTo target
    std::optional<Vector3> scale;     // ScaleTo target
    std::optional<Vector3> rotation;  // RotateTo target, Euler degrees
    float time = 1.0f;                // seconds; ignored when speed is set
    std::optional<float> speed;       // units per second instead of a time
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    bool isLocal = false;             // local instead of world position / rotation
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete;

    void Clear() { *this = TweenArgs(); }
};
