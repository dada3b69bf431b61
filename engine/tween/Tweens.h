#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenArgs.h"

class GameObject;
class Transform;

// Makes tweens and starts them (they begin in the next frame's animation phase, or in the next
// Step when made outside a frame). Keep the handle to configure or kill a tween; dropping it is
// fine, the manager holds running tweens. A new move, scale, rotation or colour tween of an
// object replaces its running one of the same kind.
class Tweens {
public:
    using Vector3Tween = std::shared_ptr<PropertyTween<Vector3>>;
    using FloatTween = std::shared_ptr<PropertyTween<float>>;
    using ColorTween = std::shared_ptr<PropertyTween<Color>>;

    static Vector3Tween Move(Transform* t, const Vector3& to, float duration);
    static Vector3Tween LocalMove(Transform* t, const Vector3& to, float duration);
    static Vector3Tween Scale(Transform* t, const Vector3& to, float duration);
    // Euler degrees, each axis the short way round.
    static Vector3Tween Rotate(Transform* t, const Vector3& euler, float duration);
    static Vector3Tween LocalRotate(Transform* t, const Vector3& euler, float duration);
    static TweenHandle PunchScale(Transform* t, const Vector3& amount, float duration, int vibrato = 1);
    static TweenHandle PunchPosition(Transform* t, const Vector3& amount, float duration, int vibrato = 1);
    static TweenHandle ShakePosition(Transform* t, const Vector3& strength, float duration);

    // The colour of an object's drawing component (see ColorAccess); fade drives alpha only.
    static ColorTween ColorTo(GameObject* go, const Color& to, float duration);
    static FloatTween Fade(GameObject* go, float alpha, float duration);

    // A plain value; `owner`, when given, stops the tween when it is destroyed.
    static FloatTween Value(float from, float to, float duration, std::function<void(float)> onValue,
                            Object* owner = nullptr);
    static Vector3Tween Value(const Vector3& from, const Vector3& to, float duration,
                              std::function<void(const Vector3&)> onValue, Object* owner = nullptr);
    static ColorTween Value(const Color& from, const Color& to, float duration,
                            std::function<void(const Color&)> onValue, Object* owner = nullptr);

    static std::shared_ptr<Sequence> NewSequence();

    // One-call forms with an argument table.
    static TweenHandle MoveTo(GameObject* go, const TweenArgs& args);
    static TweenHandle ScaleTo(GameObject* go, const TweenArgs& args);
    static TweenHandle RotateTo(GameObject* go, const TweenArgs& args);

    static int Kill(GameObject* go, bool complete = false);

private:
    static Vector3Tween Start(std::shared_ptr<PropertyTween<Vector3>> t);
    static TweenHandle Configure(TweenHandle t, const TweenArgs& args);
};
