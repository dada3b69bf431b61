/*
 * Shows a splat in the skin of the given enemy type and recycles itself. OnEnable restarts the
 * timer on each reuse; StartRecover plays the vanishing animation if the data has one, and the
 * object goes to the pool 0.4 s later either way.
 */
#include "objects/Obj_sw_tx.h"

#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"

void Obj_sw_tx::Awake() { spineAni = GetComponent<SkeletonAnimation>(); }

void Obj_sw_tx::OnEnable() { INVOKE(StartRecover, 2.0f); }

void Obj_sw_tx::InitState(BaseConfigs::PtEnemyType _targetID) {
    targetID = _targetID;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton) return;
    skeleton->skeleton.initialSkinName = "tx_" + std::to_string(static_cast<int>(_targetID));
    // The forced rebuild is what applies the new skin to a reused skeleton.
    skeleton->skeleton.Initialize(true);
    if (skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, "daiji_1", false);
}

void Obj_sw_tx::StartRecover() {
    SkeletonAnimation* skeleton = spineAni.Get();
    const auto& data = skeleton ? skeleton->skeleton.skeletonDataAsset : nullptr;
    if (data && data->FindAnimation("xiaoshi")) skeleton->state().SetAnimation(0, "xiaoshi", false);
    Ref<GameObject> self = gameObject();
    Invoke("Recover", 0.4f, [self] { Pool::GetInstance()->Recovery(self.Get()); });
}
