#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

// Swings a vector away from its rest value and back, `vibrato` times, dying out; it ends exactly
// at the rest value. With shake, each step jumps to a random offset within the (fading) strength.
class PunchTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    enum class Kind { Punch, Shake };

    PunchTween(Object* target, TweenChannel channel, Getter get, Setter set, Vector3 amount, float duration,
               Kind kind, int vibrato);

protected:
    void Begin() override { rest_ = get_(); }
    void Apply(float eased) override;

private:
    Getter get_;
    Setter set_;
    Vector3 amount_;
    Vector3 rest_;
    Kind kind_;
    int vibrato_;
};
