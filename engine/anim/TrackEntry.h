#pragma once
#include <functional>
#include <memory>

#include "engine/anim/SkeletonData.h"

// One animation playing (or queued) on a track of an AnimationState.
class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const EventData&)>;

    const AnimationData* animation() const { return animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }
    bool loop = false;
    float timeScale = 1.0f;
    // Queued entries: seconds of the previous entry's time after which this one starts.
    float delay = 0.0f;
    // Seconds this entry has played (scaled by the time scales).
    float trackTime = 0.0f;
    // Time within the animation: wraps when looping, holds at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= animation_->duration; }

    // Per-entry listeners; they run before the state's own.
    Callback onStart, onEnd, onComplete;
    EventCallback onEvent;

private:
    friend class AnimationState;
    TrackEntry(const AnimationData* a, int track, bool lp) : loop(lp), animation_(a), trackIndex_(track) {}
    const AnimationData* animation_;
    int trackIndex_;
    std::shared_ptr<TrackEntry> next_;
    int createdFrame_ = 0;
    bool createdInFrame_ = false;
    bool ended_ = false;
};
