#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SkeletonAnimation;
class TrackEntry;

// A skeleton effect on the board: plays "daiji" once or in a loop; a one-shot play gives the
// object back to the pool when it completes.
class EffAni_spine : public Component {
public:
    Ref<SkeletonAnimation> spineAni;
    bool isLoop = true;

    void InitState(bool _isLoop);
    void PlayAnimation(bool _isLoop);
    void RecoverThis();

protected:
    void Awake() override;

private:
    void OnComplete(const TrackEntry& entry);
};
