/*
 * Moves a transform along a two-part hop, then gives it a small settling bounce. After Start sets
 * the apex and landing, Step must be called once a frame; it bends the path with Slerp and returns
 * true on the single call that lands. The bounce runs separately, as a chain of tweens.
 */
#include "board/ArcHop.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
// Turns the direction of `a` towards that of `b` by the fraction `t` of the angle between them;
// the length goes linearly from one to the other.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float dot = std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    Vector3 dir;
    if (angle < 1e-5f) {
        dir = na;
    } else {
        const float s = std::sin(angle);
        dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

void Step(Transform* t, const Vector3& to, float time, Ease ease, std::function<void()> next) {
    auto tween = Tweens::Move(t, to, time);
    tween->SetEase(ease);
    if (next) tween->OnComplete(std::move(next));
}
}  // namespace

void ArcHop::Start(const Vector3& _from, const Vector3& _landing, float _apexHeight, float _startSpeed) {
    _xCenter = (_from.x - _landing.x) * 0.5f;
    // The apex lies halfway in x: from 4 to 2 gives 2 + 1 = 3. Its height is an absolute y.
    targetPos = Vector3(_landing.x + _xCenter, _apexHeight, 0);
    pt_targetPos = _landing;
    moveIndex = 1;
    _moveTime = 0;
    _speed = _startSpeed;
    isCanUpdateMove = true;
}

bool ArcHop::Step(Transform* _t, float _dt) {
    if (!isCanUpdateMove) return false;
    if (moveIndex == 1) {
        // The speed changes by a fixed amount per call, not scaled by _dt, so the hop's shape
        // depends on the frame rate.
        _speed -= 0.08f;
        if (_speed <= 0) _speed = speedFloor;
    } else {
        _speed += 0.08f;
        // A negative fall speed holds the hop at the apex: from -0.2, two calls wait and the third
        // moves at 0.04.
        if (_speed < 0) return false;
    }
    _moveTime += _dt * _speed;
    const Vector3 here = _t->position();
    // The arc restarts from the current position each call, so _moveTime is a fraction of the
    // remaining way. Without the offset both arms would be exact opposites.
    _center = (here + targetPos) * 0.5f - _moveValueV3;
    _start = here - _center;
    _end = targetPos - _center;
    const Vector3 next = _center + Slerp(_start, _end, _moveTime);
    _t->SetPosition(next);
    if (Vector3::Distance(next, targetPos) > 0.5f) return false;
    moveIndex += 1;
    if (moveIndex == 2) {
        _moveTime = 0;
        if (fallStartSpeed) _speed = *fallStartSpeed;
        targetPos = pt_targetPos;
        return false;
    }
    isCanUpdateMove = false;
    _t->SetPosition(pt_targetPos);
    return true;
}

void LandingBounce::MoveToTargetPos_1(Transform* _t, const Vector3& _targetPos) {
    // Rechecked before each later tween, as the transform may be gone by then.
    Ref<Transform> self = _t;
    Step(_t, _targetPos + Vector3(0, 0.2f, 0), 0.05f, Ease::Linear, [self, _targetPos] {
        if (!self) return;
        Step(self.Get(), _targetPos, 0.15f, Ease::InCirc, [self, _targetPos] {
            if (!self) return;
            Step(self.Get(), _targetPos + Vector3(0, 0.02f, 0), 0.2f, Ease::Linear, [self, _targetPos] {
                if (self) Step(self.Get(), _targetPos, 0.1f, Ease::InCirc, nullptr);
            });
        });
    });
}
