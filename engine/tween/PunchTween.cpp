/*
 * Adds a fading offset to the value captured when the tween begins, either a sine swing or a fresh
 * random offset per step. The last step writes the captured value itself, so no rounding error is
 * left behind.
 */
#include "engine/tween/PunchTween.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

PunchTween::PunchTween(Object* target, TweenChannel channel, Getter get, Setter set, Vector3 amount,
                       float duration, Kind kind, int vibrato)
    : Tween(duration, target, channel), get_(std::move(get)), set_(std::move(set)), amount_(amount), kind_(kind),
      vibrato_(vibrato > 0 ? vibrato : 1) {
    // Replaces the base class's OutQuad, which would crowd the swings towards the start.
    ease_ = Ease::Linear;
}

void PunchTween::Apply(float p) {
    float fade = 1.0f - Mathf::Clamp01(p);
    if (p >= 1.0f || fade <= 0.0f) {
        set_(rest_);
        return;
    }
    if (kind_ == Kind::Punch) {
        // With vibrato 1, p = 0.25 gives sin(pi/2) * 0.75, three quarters of the amount.
        float swing = std::sin(p * Mathf::PI * 2.0f * static_cast<float>(vibrato_)) * fade;
        set_(rest_ + amount_ * swing);
        return;
    }
    Vector3 offset{amount_.x * Random::Range(-1.0f, 1.0f), amount_.y * Random::Range(-1.0f, 1.0f),
                   amount_.z * Random::Range(-1.0f, 1.0f)};
    set_(rest_ + offset * fade);
}
