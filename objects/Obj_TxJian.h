#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenArgs.h"

class SkeletonAnimation;

// A flying sword of the whirl blade (2001). It hovers over its target ("daiji_1"), rears up to
// strike ("daiji_2"), drops onto the target's cell in 0.2 s, strikes it for 1 and stays stuck in
// the ground (the template's second child) until it goes back to the pool.
class Obj_TxJian : public Component {
public:
    static constexpr const char* kTemplate = "Obj_TxJian";

    TweenArgs moveHas;
    Ref<GameObject> tarObj;
    // The strike point: (column, map_allHigh - row, 0) of the target's cell.
    Vector3 targetPos;
    Ref<SkeletonAnimation> spineAni;
    Ref<GameObject> srObj;
    bool isDie = false;

    void InitState(GameObject* _tarObj, const Vector3& _targetPos);
    void DoAtk();
    void AtkTarget();
    void MoveToTargetPos(float _time);
    void MoveConfigs(float _time, const Vector3& _movePos, std::function<void()> _callBack, Ease _ease);
    // Back to the pool, once.
    void RecoverThis();

protected:
    void Awake() override;

private:
    // The skeleton's completions reach SpineAniCallBack, once its data is loaded.
    void ListenToSkeleton();
    void SpineAniCallBack(const std::string& _completed);
    bool isListening = false;
};
