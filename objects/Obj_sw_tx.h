#pragma once
#include "board/BaseConfigs.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SkeletonAnimation;

// A coloured splat left where an enemy died; it fades away after 2 s.
class Obj_sw_tx : public Component {
public:
    BaseConfigs::PtEnemyType targetID = BaseConfigs::PtEnemyType::Default;
    Ref<SkeletonAnimation> spineAni;

    void InitState(BaseConfigs::PtEnemyType _targetID);
    void StartRecover();

protected:
    void Awake() override;
    void OnEnable() override;
};
