/*
 * Runs one tween from creation to its end. Advance collects frame time and waits out the delay,
 * then Seek turns the time into a loop and a progress value, eases it and hands it to the
 * subclass's Apply. Sequences call Seek directly, so the start, update and completion callbacks
 * are driven from there. A killed or completed tween ignores both calls.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace {
// Frame steps add up in float; a tween ends when it is this close to its end.
constexpr double kEndSlack = 1e-5;
}

Tween::Tween(float duration, Object* target, TweenChannel channel)
    : duration_(duration), channel_(channel), createdFrame_(Time::frameCount), createdInFrame_(Engine::InFrame()) {
    if (target) {
        hasTarget_ = true;
        target_ = target;
        // For a component target the game object is kept too, so IsFor also matches the object.
        if (auto* c = dynamic_cast<Component*>(target)) owner_ = c->gameObject();
    }
}

bool Tween::IsFor(const Object* obj) const {
    return obj && (target_.Get() == obj || owner_.Get() == obj);
}

bool Tween::HasTargetChannel(const Object* target, TweenChannel ch) const {
    return ch != TweenChannel::None && ch == channel_ && target_.Get() == target;
}

double Tween::FullDuration() const {
    double d = duration_ > 0 ? duration_ : 0.0;
    return loops_ > 1 ? d * loops_ : d;
}

void Tween::Kill(bool complete) {
    if (!isActive()) return;
    // An infinite time lies past the end of every finite loop count, so Seek applies the final
    // value and completes.
    if (complete && !TargetLost()) Seek(std::numeric_limits<double>::infinity());
    killed_ = true;
}

void Tween::Advance(float scaledDt, float unscaledDt) {
    if (!isActive()) return;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    bool waits = duration_ > 0 || delay_ > 0;
    // Without this, a tween made earlier in the frame would at once advance by that whole frame's
    // time. One with neither duration nor delay skips the wait.
    if (waits && createdInFrame_ && Time::frameCount == createdFrame_) return;
    elapsed_ += ignoreTimeScale_ ? unscaledDt : scaledDt;
    if (elapsed_ + kEndSlack < delay_) return;
    Seek(std::max(0.0, elapsed_ - delay_));
}

void Tween::Seek(double t) {
    if (!isActive()) return;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    if (!begun_) {
        // Set before Begin and the callback, so a nested Seek can't begin the tween twice.
        begun_ = true;
        Begin();
        // Needs the start value from Begin: a distance of 6 at speed 3 becomes 2 seconds. A speed
        // of 0 or less ends the tween in this step.
        if (speedBased_) duration_ = duration_ > 0 ? Distance() / duration_ : 0.0f;
        if (onStart_) onStart_();
        if (!isActive()) return;
    }
    const bool forever = loops_ < 0;
    const int count = loops_ > 1 ? loops_ : 1;
    const double d = duration_;
    if (d <= 0 || (!forever && t + kEndSlack >= d * count)) {
        // An even number of yoyo loops finishes on a way back, so the final value is the start.
        bool backAtStart = loopType_ == LoopType::Yoyo && count % 2 == 0;
        Apply(Easing::Evaluate(ease_, backAtStart ? 0.0f : 1.0f));
        if (onUpdate_) onUpdate_();
        Finish();
        return;
    }
    double loop = std::floor(t / d);
    // With d = 2 and t = 2.5, loop is 1 and p is 0.25; yoyo turns that into 0.75.
    float p = static_cast<float>((t - loop * d) / d);
    if (loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) p = 1.0f - p;
    Apply(Easing::Evaluate(ease_, p));
    if (onUpdate_) onUpdate_();
}

void Tween::Finish() {
    if (completed_) return;
    // Set before the callback, so a Kill from inside it returns at once.
    completed_ = true;
    if (onComplete_) {
        auto fn = onComplete_;  // the callback may replace or drop this tween
        fn();
    }
}
