/*
 * Animates UI objects and reports the end of each animation. The coroutine helpers start a routine
 * that advances a fraction t once per frame, looks its object up again each time, and runs the
 * callback even if the object has gone. The two scale animations instead fill the shared
 * tweenArgs, hand them to the tween facility and report through SendMessage, which finds a method
 * by its registered name.
 */
#include "core/ui/UIManage.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kArcSnap = 0.2f;  // an arc move this close to its target lands on it

// Adds the share of the duration that this frame took: 0.02 s of a 0.5 s move adds 0.04. The sum
// can pass 1, so the routines write the exact end value after their loops.
float Step(float t, float time) { return t + Time::deltaTime / time; }

// Rotates `a` towards `b` by the fraction t of the angle between them, blending their lengths.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    // A vector of almost no length has no direction to turn and would divide by zero below, so
    // blend in a straight line.
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    float angle = std::acos(dot);
    float length = la + (lb - la) * t;
    // For nearly parallel vectors sin(angle) is close to zero and the division below would blow
    // up; a renormalised straight blend is as good at this size.
    if (angle < 1e-4f) return Vector3::Lerp(na, nb, t).normalized() * length;
    float s = std::sin(angle);
    // For a right angle and t = 0.5 both weights are about 0.707, which gives a unit vector
    // halfway between the two.
    Vector3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    return dir * length;
}

void SetLocalPosition(Transform* t, const Vector3& v) { t->SetLocalPosition(v); }
void SetWorldPosition(Transform* t, const Vector3& v) { t->SetPosition(v); }
void SetLocalScale(Transform* t, const Vector3& v) { t->SetLocalScale(v); }

void Call(const UIManage::Action& action) {
    // Calling an empty std::function throws, and callbacks are optional.
    if (action) action();
}

// A template child that is missing reaches the helpers as no object: nothing is animated, and the
// completion still follows after the time asked for, so the screen's flow goes on.
bool Present(const void* _obj, const char* _helper) {
    if (!_obj) Log::Warning(Str(_helper, ": no object to animate"));
    return _obj != nullptr;
}
}  // namespace

// SToBToSAnimation reaches its second half by this name, so the two strings must match.
UIManage::UIManage() { RegisterMethod("SToBToSCallBack", [this] { SToBToSCallBack(); }); }

// Common loop of the local move, world move and scale routines, which differ only in the setter
// they pass. Once the object is gone the loop still runs its time out, so the callback is not
// brought forward.
Routine UIManage::StepVector(Ref<GameObject> go, Vector3 from, Vector3 to, float time, Action callBack, Setter set) {
    float t = 0;
    while (t < 1) {
        t = Step(t, time);
        if (GameObject* g = go.Get()) set(g->transform(), Vector3::Lerp(from, to, t));
        co_await NextFrame{};
    }
    if (GameObject* g = go.Get()) set(g->transform(), to);
    Call(callBack);
}

void UIManage::UIMoveTo(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Action _callBack) {
    // The start is applied here, so the object does not wait at its old place for the routine's
    // first step.
    if (Present(_gobj, "UIMoveTo")) _gobj->transform()->SetLocalPosition(_currPos);
    StartCoroutine(WaitForUIMoveTo(_gobj, _currPos, _targetPos, _time, std::move(_callBack)));
}

void UIManage::UIMoveTo_world(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                              Action _callBack) {
    if (Present(_gobj, "UIMoveTo_world")) _gobj->transform()->SetPosition(_currPos);
    StartCoroutine(WaitForUIMoveTo_world(_gobj, _currPos, _targetPos, _time, std::move(_callBack)));
}

void UIManage::UIMoveTo_arc(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                            Vector3 _moveValueV3, Action _callBack) {
    // This is where the arc gets its start: the routine takes no start position and works from
    // wherever the object stands each frame.
    if (Present(_gobj, "UIMoveTo_arc")) _gobj->transform()->SetPosition(_currPos);
    StartCoroutine(WaitForUIMoveTo_arc(_gobj, _targetPos, _time, _moveValueV3, std::move(_callBack)));
}

void UIManage::UIIEScaleTo(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Action _callBack) {
    if (Present(_gobj, "UIIEScaleTo")) _gobj->transform()->SetLocalScale(_currPos);
    StartCoroutine(WaitForUIIEScaleTo(_gobj, _currPos, _targetPos, _time, std::move(_callBack)));
}

void UIManage::UIRotateTo(GameObject* _gobj, Vector3 _endPos, Vector3 _currPos, Vector3 _targetPos, float _time,
                          int _times, Action _callBack) {
    Present(_gobj, "UIRotateTo");
    lastWaitUIRotateTo =
        StartCoroutine(WaitForUIRotateTo(_gobj, _endPos, _currPos, _targetPos, _time, _times, std::move(_callBack)));
}

void UIManage::UIColorTo(Image* _gobj, Color _start, Color _end, float _time, Action _callBack) {
    // Shows _end first because the routine begins by fading from _end to _start.
    if (Present(_gobj, "UIColorTo")) _gobj->SetColor(_end);
    StartCoroutine(WaitUIColorTo(_gobj, _start, _end, _time, std::move(_callBack)));
}

void UIManage::UIShake(GameObject* _obj, Vector3 _start, float _time, Action _callBack) {
    if (Present(_obj, "UIShake")) _obj->transform()->SetLocalPosition(_start);
    lastWaitUIShake = StartCoroutine(WaitUIShake(_obj, _start, _time, std::move(_callBack)));
}

Routine UIManage::WaitForUIMoveTo(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                                  Action _callBack) {
    return StepVector(_gobj, _currPos, _targetPos, _time, std::move(_callBack), SetLocalPosition);
}

Routine UIManage::WaitForUIMoveTo_world(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                                        Action _callBack) {
    return StepVector(_gobj, _currPos, _targetPos, _time, std::move(_callBack), SetWorldPosition);
}

Routine UIManage::WaitForUIIEScaleTo(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                                     Action _callBack) {
    return StepVector(_gobj, _currPos, _targetPos, _time, std::move(_callBack), SetLocalScale);
}

Routine UIManage::WaitForUIMoveTo_arc(Ref<GameObject> _gobj, Vector3 _targetPos, float _time, Vector3 _moveValueV3,
                                      Action _callBack) {
    float t = 0;
    while (t < 1) {
        t = Step(t, _time);
        if (GameObject* g = _gobj.Get()) {
            Transform* tr = g->transform();
            Vector3 p = tr->position();
            // The centre lies opposite to _moveValueV3 from the midpoint, so the path bulges
            // towards _moveValueV3. It is worked out anew from the current position, so each frame
            // covers the fraction t of what is left, and the object runs ahead of an even pace.
            Vector3 centre = (p + _targetPos) / 2 - _moveValueV3;
            Vector3 next = centre + Slerp(p - centre, _targetPos - centre, Mathf::Clamp01(t));
            tr->SetPosition(next);
            if (Vector3::Distance(next, _targetPos) <= kArcSnap) {
                tr->SetPosition(_targetPos);
                // Ends the loop, so the callback can come before _time is over.
                t = 1;
            }
        }
        co_await NextFrame{};
    }
    if (GameObject* g = _gobj.Get()) g->transform()->SetPosition(_targetPos);
    Call(_callBack);
}

// One leg of a wobble; the next leg is a new routine that replaces lastWaitUIRotateTo.
Routine UIManage::WaitForUIRotateTo(Ref<GameObject> _gobj, Vector3 _endPos, Vector3 _currPos, Vector3 _targetPos,
                                    float _time, int _times, Action _callBack) {
    float t = 0;
    while (t < 1) {
        t = Step(t, _time);
        // Angles are blended component by component, so a leg from 350 to 10 degrees turns back
        // through 180 and not across 0.
        if (GameObject* g = _gobj.Get()) g->transform()->SetEulerAngles(Vector3::Lerp(_currPos, _targetPos, t));
        co_await NextFrame{};
    }
    GameObject* g = _gobj.Get();
    // A missing or destroyed object ends the chain after this leg: the remaining legs are dropped
    // and the callback runs now.
    if (!g) {
        Call(_callBack);
        co_return;
    }
    // Swapping the two angles sends the next leg back. With _times 2, angles A and B and end C,
    // the legs are A to B, B to A, A to B and B to C. The callback moves along the chain and runs
    // once, after the last leg.
    if (_times != 0) {
        g->transform()->SetEulerAngles(_targetPos);
        UIRotateTo(g, _endPos, _targetPos, _currPos, _time, _times - 1, std::move(_callBack));
    } else if (_targetPos == _endPos) {
        g->transform()->SetEulerAngles(_endPos);
        Call(_callBack);
    } else {
        g->transform()->SetEulerAngles(_targetPos);
        // This leg's target is _endPos, so it finishes in the branch above and the chain cannot go
        // on.
        UIRotateTo(g, _endPos, _targetPos, _endPos, _time, 0, std::move(_callBack));
    }
}

Routine UIManage::WaitUIColorTo(Ref<Image> _gobj, Color _start, Color _end, float _time, Action _callBack) {
    // Each phase takes the full _time, so the flash from _end to _start and back lasts about twice
    // the time passed in.
    for (int phase = 0; phase < 2; ++phase) {
        const Color& from = phase == 0 ? _end : _start;
        const Color& to = phase == 0 ? _start : _end;
        float t = 0;
        while (t < 1) {
            t = Step(t, _time);
            if (Image* img = _gobj.Get()) img->SetColor(Color::Lerp(from, to, t));
            co_await NextFrame{};
        }
    }
    if (Image* img = _gobj.Get()) img->SetColor(_end);
    Call(_callBack);
}

Routine UIManage::WaitUIShake(Ref<GameObject> _obj, Vector3 _start, float _time, Action _callBack) {
    float t = 0;
    while (t < 1) {
        t = Step(t, _time);
        float a = static_cast<float>(Random::Range(-10, 10));
        float b = static_cast<float>(Random::Range(-10, 10));
        // The offset is added to the fixed _start and not to the current position, so the jitter
        // cannot build up into a drift.
        if (GameObject* g = _obj.Get()) g->transform()->SetLocalPosition(_start + Vector3{a, b, 0});
        co_await NextFrame{};
    }
    if (GameObject* g = _obj.Get()) g->transform()->SetLocalPosition(_start);
    Call(_callBack);
}

void UIManage::UIScaleToAnimation(GameObject* _gObj, Vector3 _currentSca, Vector3 _targetSca, float _time,
                                  const std::string& _callBackName, GameObject* _callBackObj, Ease _ease) {
    if (!Present(_gObj, "UIScaleToAnimation")) {
        if (!_callBackObj) return;
        // The wait may outlive the receiver, so the lambda holds a Ref and checks it before
        // sending.
        Ref<GameObject> target = _callBackObj;
        Invoke("UIScaleToAnimation_" + _callBackName, _time, [target, _callBackName] {
            if (GameObject* g = target.Get()) SendMessage(g, _callBackName);
        });
        return;
    }
    _gObj->transform()->SetLocalScale(_currentSca);
    _gObj->SetActive(true);
    // Both scale animations use these arguments; without clearing, an earlier completion would
    // stay in place when no _callBackObj is given.
    tweenArgs.Clear();
    tweenArgs.scale = _targetSca;
    tweenArgs.time = _time;
    tweenArgs.easeType = _ease;
    if (_callBackObj) {
        Ref<GameObject> target = _callBackObj;
        tweenArgs.onComplete = [target, _callBackName] {
            if (GameObject* g = target.Get()) SendMessage(g, _callBackName);
        };
    }
    Tweens::ScaleTo(_gObj, tweenArgs);
}

void UIManage::SToBToSAnimation(GameObject* _gObj, Vector3 _currentSca, Vector3 _targetSca, float _time) {
    // Set before the check, so that after a call with no object a grow still running from an
    // earlier call has nothing to shrink back.
    gObj = _gObj;
    if (!Present(_gObj, "SToBToSAnimation")) return;
    _gObj->transform()->SetLocalScale(_currentSca);
    // Growing takes 0.4 of the time and shrinking 0.6: for 0.5 s that is 0.2 s and 0.3 s.
    SToBToSCongfigs(0.4f * _time, _targetSca, "SToBToSCallBack");
    Tweens::ScaleTo(_gObj, tweenArgs);
    // Prepares the shrink that SToBToSCallBack starts when the grow ends. It must follow ScaleTo,
    // which needs the grow settings, and no other scale animation may be started on this component
    // before then, as it would overwrite tweenArgs.
    SToBToSCongfigs(0.6f * _time, _currentSca, "");
}

void UIManage::SToBToSCongfigs(float _time, Vector3 _scaleVec, const std::string& _callBackName) {
    tweenArgs.Clear();
    tweenArgs.time = _time;
    tweenArgs.scale = _scaleVec;
    tweenArgs.easeType = Ease::OutExpo;
    if (!_callBackName.empty()) {
        // The message goes to this component's own object, not the animated one, because
        // SToBToSCallBack is registered here.
        Ref<GameObject> self = gameObject();
        tweenArgs.onComplete = [self, _callBackName] {
            if (GameObject* g = self.Get()) SendMessage(g, _callBackName);
        };
    }
}

void UIManage::SToBToSCallBack() {
    if (GameObject* g = gObj.Get()) Tweens::ScaleTo(g, tweenArgs);
}

void UIManage::SendMessage(GameObject* target, const std::string& name) {
    // Searches every UIManage on the target and runs each match; an unknown name does nothing. A
    // method called here must not register another on the same component, since growing methods_
    // would invalidate the loop.
    for (UIManage* m : target->GetComponents<UIManage>())
        for (auto& [method, fn] : m->methods_)
            if (method == name) fn();
}

// Names are not checked for duplicates: two methods under one name both run, in the order they
// were registered.
void UIManage::RegisterMethod(const std::string& name, Action method) { methods_.emplace_back(name, std::move(method)); }

void UIManage::TextMsgScaleChange(Text* textObj, float bestWidth, GameObject* followObj) {
    if (!Present(textObj, "TextMsgScaleChange")) return;
    float width = textObj->preferredWidth();
    if (width > bestWidth) {
        // A text 400 wide with bestWidth 300 is scaled to 0.75 on both axes, which keeps its
        // proportions.
        float s = bestWidth / width;
        textObj->transform()->SetLocalScale({s, s, 1});
    }
    if (!followObj) return;
    Vector3 at = followObj->transform()->localPosition();
    auto* rect = dynamic_cast<RectTransform*>(followObj->transform());
    // Half the width added to the x position gives the right edge when the pivot is centred;
    // without a RectTransform the text lands on followObj's own position. Both objects need the
    // same parent for these local coordinates to agree.
    float w = rect ? rect->rect().width : 0.0f;
    textObj->transform()->SetLocalPosition({at.x + w / 2, at.y, 0});
}
