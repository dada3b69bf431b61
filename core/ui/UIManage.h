#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/tween/TweenArgs.h"

class Image;
class Text;

// Base of the level and match screens' scripts: small animations of UI objects, each started by
// one call. The per-frame ones are routines of this component (they stop with it); the two scale
// animations go through the tween facility. All run on game (scaled) time.
class UIManage : public Component {
public:
    using Action = std::function<void()>;

    UIManage();

    TweenArgs tweenArgs;
    Ref<GameObject> gObj;
    RoutineHandle lastWaitUIRotateTo;
    RoutineHandle lastWaitUIShake;

    void UIMoveTo(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Action _callBack = nullptr);
    void UIMoveTo_world(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                        Action _callBack = nullptr);
    void UIMoveTo_arc(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Vector3 _moveValueV3,
                      Action _callBack = nullptr);
    void UIIEScaleTo(GameObject* _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Action _callBack = nullptr);
    void UIRotateTo(GameObject* _gobj, Vector3 _endPos, Vector3 _currPos, Vector3 _targetPos, float _time, int _times,
                    Action _callBack = nullptr);
    void UIColorTo(Image* _gobj, Color _start, Color _end, float _time, Action _callBack = nullptr);
    void UIShake(GameObject* _obj, Vector3 _start, float _time, Action _callBack = nullptr);
    void UIScaleToAnimation(GameObject* _gObj, Vector3 _currentSca, Vector3 _targetSca, float _time,
                            const std::string& _callBackName, GameObject* _callBackObj, Ease _ease);
    void SToBToSAnimation(GameObject* _gObj, Vector3 _currentSca, Vector3 _targetSca, float _time);
    void TextMsgScaleChange(Text* textObj, float bestWidth, GameObject* followObj);

    Routine WaitForUIMoveTo(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time, Action _callBack);
    Routine WaitForUIMoveTo_world(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                                  Action _callBack);
    Routine WaitForUIMoveTo_arc(Ref<GameObject> _gobj, Vector3 _targetPos, float _time, Vector3 _moveValueV3,
                                Action _callBack);
    Routine WaitForUIIEScaleTo(Ref<GameObject> _gobj, Vector3 _currPos, Vector3 _targetPos, float _time,
                               Action _callBack);
    Routine WaitForUIRotateTo(Ref<GameObject> _gobj, Vector3 _endPos, Vector3 _currPos, Vector3 _targetPos, float _time,
                              int _times, Action _callBack);
    Routine WaitUIColorTo(Ref<Image> _gobj, Color _start, Color _end, float _time, Action _callBack);
    Routine WaitUIShake(Ref<GameObject> _obj, Vector3 _start, float _time, Action _callBack);

    void SToBToSCongfigs(float _time, Vector3 _scaleVec, const std::string& _callBackName);
    void SToBToSCallBack();

    // Calls the method registered under `name` on the components of `target` (the tween facility's
    // completion by method name). Panels register the methods they offer with RegisterMethod.
    static void SendMessage(GameObject* target, const std::string& name);
    void RegisterMethod(const std::string& name, Action method);

private:
    using Setter = void (*)(Transform*, const Vector3&);
    Routine StepVector(Ref<GameObject> go, Vector3 from, Vector3 to, float time, Action callBack, Setter set);
    std::vector<std::pair<std::string, Action>> methods_;
};
