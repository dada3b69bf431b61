/*
 * Builds ready-made tweens for transforms, colours and plain values and hands each to the manager,
 * which starts it. The direct forms supply a getter and a setter for one property; the forms
 * taking TweenArgs call them and then apply the settings through Configure. The channel given to
 * each tween decides which running tween it replaces.
 */
#include "engine/tween/Tweens.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/ColorAccess.h"
#include "engine/tween/TweenManager.h"

namespace {
// Returns the angle equal to `to` modulo 360 that lies within 180 degrees of `from`. From 350 to
// 10 the difference is -340, which becomes 20, so the result is 370 and the turn passes through
// 360 instead of running backwards.
float ShortWay(float from, float to) {
    // fmod keeps the sign of the difference and leaves it within one turn, so a single correction
    // below is enough.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d;
}

// Rotation tweens blend Euler angles: the end is moved next to the start so each axis turns the
// short way.
class EulerTween : public PropertyTween<Vector3> {
public:
    EulerTween(Transform* t, bool local, const Vector3& to, float duration)
        : PropertyTween<Vector3>(
              t, TweenChannel::Rotation,
              [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
              [t, local](const Vector3& e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); }, to,
              duration),
          transform_(t), local_(local), wanted_(to) {}

protected:
    // Runs at the first step, not at creation, so the short way is measured from the rotation the
    // object has after any delay. Seek asks for the distance after this, so a speed-based turn is
    // timed over the short way too.
    void Begin() override {
        Vector3 from = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
        From(from);
        Retarget({ShortWay(from.x, wanted_.x), ShortWay(from.y, wanted_.y), ShortWay(from.z, wanted_.z)});
    }

private:
    Transform* transform_;
    bool local_;
    // The end as requested; Retarget overwrites the base class's end with the shifted angles.
    Vector3 wanted_;
};
}  // namespace

// The manager gets its own handle, so the caller may drop the returned one and the tween still
// runs.
Tweens::Vector3Tween Tweens::Start(std::shared_ptr<PropertyTween<Vector3>> t) {
    TweenManager::Add(t);
    return t;
}

// World and local moves share the Position channel, so starting either one kills a running move,
// punch or shake of the same transform.
Tweens::Vector3Tween Tweens::Move(Transform* t, const Vector3& to, float duration) {
    return Start(std::make_shared<PropertyTween<Vector3>>(
        t, TweenChannel::Position, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to,
        duration));
}

Tweens::Vector3Tween Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
    return Start(std::make_shared<PropertyTween<Vector3>>(
        t, TweenChannel::Position, [t] { return t->localPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration));
}

Tweens::Vector3Tween Tweens::Scale(Transform* t, const Vector3& to, float duration) {
    return Start(std::make_shared<PropertyTween<Vector3>>(
        t, TweenChannel::Scale, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to,
        duration));
}

Tweens::Vector3Tween Tweens::Rotate(Transform* t, const Vector3& euler, float duration) {
    return Start(std::make_shared<EulerTween>(t, false, euler, duration));
}

Tweens::Vector3Tween Tweens::LocalRotate(Transform* t, const Vector3& euler, float duration) {
    return Start(std::make_shared<EulerTween>(t, true, euler, duration));
}

// Uses the Scale channel, so it kills a running scale tween; the scale found at the first step
// becomes the rest value it returns to.
TweenHandle Tweens::PunchScale(Transform* t, const Vector3& amount, float duration, int vibrato) {
    return TweenManager::Add(std::make_shared<PunchTween>(
        t, TweenChannel::Scale, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
        amount, duration, PunchTween::Kind::Punch, vibrato));
}

TweenHandle Tweens::PunchPosition(Transform* t, const Vector3& amount, float duration, int vibrato) {
    return TweenManager::Add(std::make_shared<PunchTween>(
        t, TweenChannel::Position, [t] { return t->localPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); }, amount, duration, PunchTween::Kind::Punch, vibrato));
}

TweenHandle Tweens::ShakePosition(Transform* t, const Vector3& strength, float duration) {
    // The strength is the largest offset per axis, so an axis with 0 doesn't move. The vibrato of
    // 1 is only a filler, as shaking doesn't read it.
    return TweenManager::Add(std::make_shared<PunchTween>(
        t, TweenChannel::Position, [t] { return t->localPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); }, strength, duration, PunchTween::Kind::Shake, 1));
}

Tweens::ColorTween Tweens::ColorTo(GameObject* go, const Color& to, float duration) {
    auto t = std::make_shared<PropertyTween<Color>>(
        go, TweenChannel::Color,
        [go, to] {
            // When nothing answers for the object, the start equals the end; the tween still runs
            // its time and calls back.
            Color c = to;
            ColorAccess::TryGet(go, c);
            return c;
        },
        [go](const Color& c) { ColorAccess::TrySet(go, c); }, to, duration);
    TweenManager::Add(t);
    return t;
}

// Fades on the Color channel, so a fade and a ColorTo on the same object replace each other
// instead of both writing its colour.
Tweens::FloatTween Tweens::Fade(GameObject* go, float alpha, float duration) {
    auto alphaOf = [go, alpha] {
        Color c;
        // Without a colour to read, the start equals the end alpha and the tween changes nothing.
        return ColorAccess::TryGet(go, c) ? c.a : alpha;
    };
    auto setAlpha = [go](const float& a) {
        Color c;
        // The whole colour is read again at each step and only its alpha replaced, so changes
        // other code makes to red, green and blue during the fade survive.
        if (!ColorAccess::TryGet(go, c)) return;
        c.a = a;
        ColorAccess::TrySet(go, c);
    };
    auto t = std::make_shared<PropertyTween<float>>(go, TweenChannel::Color, alphaOf, setAlpha, alpha, duration);
    TweenManager::Add(t);
    return t;
}

namespace {
template <typename T>
std::shared_ptr<PropertyTween<T>> ValueTween(const T& from, const T& to, float duration,
                                             std::function<void(const T&)> onValue, Object* owner) {
    auto t = std::make_shared<PropertyTween<T>>(
        owner, TweenChannel::None, nullptr, [fn = std::move(onValue)](const T& v) { if (fn) fn(v); }, to, duration);
    // There is no getter, so the start must be set here; otherwise Begin would take the end value
    // as the start.
    t->From(from);
    TweenManager::Add(t);
    return t;
}
}  // namespace

Tweens::FloatTween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue,
                                 Object* owner) {
    // Wraps the by-value callback in the const reference form that ValueTween expects.
    return ValueTween<float>(from, to, duration, [fn = std::move(onValue)](const float& v) { if (fn) fn(v); }, owner);
}

Tweens::Vector3Tween Tweens::Value(const Vector3& from, const Vector3& to, float duration,
                                   std::function<void(const Vector3&)> onValue, Object* owner) {
    return ValueTween<Vector3>(from, to, duration, std::move(onValue), owner);
}

Tweens::ColorTween Tweens::Value(const Color& from, const Color& to, float duration,
                                 std::function<void(const Color&)> onValue, Object* owner) {
    return ValueTween<Color>(from, to, duration, std::move(onValue), owner);
}

// The sequence is added while still empty, so fill it before the next Update: with no duration or
// delay it would complete on its first step.
std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Add(s);
    return s;
}

// Works on a tween already added, because adding doesn't step it. It must run before the first
// step, since SetDuration is ignored once the tween has begun.
TweenHandle Tweens::Configure(TweenHandle t, const TweenArgs& args) {
    t->SetEase(args.easeType)->SetDelay(args.delay)->SetLoops(args.loops, args.loopType);
    t->SetUpdate(args.ignoreTimeScale)->SetId(args.id);
    if (args.speed) {
        // A speed-based tween reads its duration field as units per second.
        t->SetSpeedBased(true)->SetDuration(*args.speed);
    }
    // Unset callbacks are copied as empty functions, which the tween tests for before calling.
    t->OnStart(args.onStart)->OnUpdate(args.onUpdate)->OnComplete(args.onComplete);
    return t;
}

// Answers null for a destroyed object or a missing position, so callers must test the handle
// before chaining on it.
TweenHandle Tweens::MoveTo(GameObject* go, const TweenArgs& args) {
    if (!IsAlive(go) || !args.position) return nullptr;
    Transform* t = go->transform();
    // The local or world choice also decides how the position is read back at the start, so start
    // and end share one space.
    return Configure(args.isLocal ? LocalMove(t, *args.position, args.time) : Move(t, *args.position, args.time), args);
}

TweenHandle Tweens::ScaleTo(GameObject* go, const TweenArgs& args) {
    if (!IsAlive(go) || !args.scale) return nullptr;
    return Configure(Scale(go->transform(), *args.scale, args.time), args);
}

TweenHandle Tweens::RotateTo(GameObject* go, const TweenArgs& args) {
    if (!IsAlive(go) || !args.rotation) return nullptr;
    Transform* t = go->transform();
    return Configure(args.isLocal ? LocalRotate(t, *args.rotation, args.time) : Rotate(t, *args.rotation, args.time),
                     args);
}

// The tweens here target either the object or its transform; KillTarget also matches a component's
// owner, so both kinds are found through the object.
int Tweens::Kill(GameObject* go, bool complete) { return TweenManager::KillTarget(go, complete); }
