#pragma once
#include <functional>
#include <string>

#include "board/BaseObs.h"
#include "engine/anim/SkeletonAnimation.h"

// The set-up that the boss parts drawn by a skeleton (the spikes, the hands) share.
class BossSkeleton {
public:
    // Initializes the skeleton with its sprite renderer off and tells `onComplete` the name of
    // every animation that completes. Without a skeleton, or with one that did not load, only as
    // much as it can.
    static void Prepare(SkeletonAnimation* skeleton, std::function<void(const std::string&)> onComplete) {
        if (!BaseObs::TimingSkeleton(skeleton) || !skeleton->skeleton.valid()) return;
        skeleton->state().AddComplete(
            [onComplete = std::move(onComplete)](TrackEntry& entry) { onComplete(entry.animationName()); });
    }
};
