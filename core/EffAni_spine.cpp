#include "core/EffAni_spine.h"

#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(EffAni_spine);

void EffAni_spine::Awake() { spineAni = GetComponent<SkeletonAnimation>(); }

void EffAni_spine::InitState(bool _isLoop) {
    isLoop = _isLoop;
    PlayAnimation(_isLoop);
}

void EffAni_spine::PlayAnimation(bool _isLoop) {
    if (!spineAni) return;
    // The completion is heard on the entry itself, so that a rebuilt skeleton cannot lose it.
    if (TrackEntry* entry = spineAni->state().SetAnimation(0, "daiji", _isLoop))
        entry->onComplete = [this](TrackEntry& e) { OnComplete(e); };
}

void EffAni_spine::OnComplete(const TrackEntry& entry) {
    if (!isLoop && entry.animationName() == "daiji") RecoverThis();
}

void EffAni_spine::RecoverThis() { Pool::GetInstance()->Recovery(gameObject()); }
