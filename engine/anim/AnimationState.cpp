/*
 * Skeleton animations play on numbered tracks, each with a current entry and a linked chain of
 * queued ones. SetAnimation replaces the current entry and AddAnimation appends to the chain.
 * Update advances the time, fires the events and completions it passed, and moves on to queued
 * entries that are due. Listeners run in the middle of these steps and may change the tracks, so
 * owning copies keep entries alive and the slot is checked again after firing.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace {
// Frame steps add up in float; a queued entry is due this close to its time.
constexpr float kSlack = 1e-5f;

// The range excludes `from` and includes `to`, so adjoining steps do not fire an event twice: one
// at 0.5 fires in the step 0.4 to 0.5, not in 0.5 to 0.6. A step from 0 includes time 0.
bool Passed(float t, float from, float to) { return (from <= 0 ? t >= 0 : t > from + kSlack) && t <= to + kSlack; }
}  // namespace

float TrackEntry::AnimationTime() const {
    float d = animation_->duration;
    float t = std::max(trackTime, 0.0f);
    // Also keeps fmod below from dividing by zero.
    if (d <= 0) return 0.0f;
    if (!loop) return std::min(t, d);
    return std::fmod(t, d);
}

AnimationState::Entry AnimationState::Make(int track, const std::string& name, bool loop) {
    const AnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim || track < 0) {
        Log::Error(Str("skeleton \"", data_ ? data_->name : std::string("(none)"), "\" has no animation \"", name,
                       "\""));
        return nullptr;
    }
    Entry e(new TrackEntry(anim, track, loop));
    e->createdFrame_ = Time::frameCount;
    e->createdInFrame_ = Engine::InFrame();
    return e;
}

AnimationState::Entry& AnimationState::Slot(int track) {
    // Growing the vector invalidates earlier references to slots. Play finishes with its reference
    // before it fires a listener, which may add a track.
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    Entry e = Make(track, name, loop);
    if (!e) return nullptr;
    Play(Slot(track), e);
    return e.get();
}

void AnimationState::Play(Entry& slot, Entry entry) {
    Entry old = slot;
    slot = entry;
    if (old) {
        // Cutting the chain drops whatever was queued behind the replaced entry.
        old->next_ = nullptr;
        FireEnd(*old);
    }
    FireStart(*entry);
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Entry e = Make(track, name, loop);
    if (!e) return nullptr;
    Entry last = Slot(track);
    if (!last) {
        Play(Slot(track), e);
        // A delay on an empty track becomes negative time: 0.5 gives -0.5. The entry is current
        // and its start has fired, but AnimationTime stays at 0 until the track time passes 0.
        e->trackTime = -std::max(delay, 0.0f);
        return e.get();
    }
    while (last->next_) last = last->next_;
    // A delay of zero or less counts from the end of the last entry's present loop. With duration
    // 2 and trackTime 5, two loops are complete, so delay 0 becomes 6 and -0.5 becomes 5.5.
    if (delay <= 0) {
        float d = last->animation_->duration;
        if (last->loop && d > 0)
            delay += d * (1 + std::floor(std::max(last->trackTime, 0.0f) / d));
        else
            delay += std::max(d, last->trackTime);
    }
    e->delay = delay;
    last->next_ = e;
    return e.get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].get() : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (!GetCurrent(track)) return;
    Entry old = tracks_[track];
    // Emptied before the end fires, so an animation started by a listener is not wiped.
    tracks_[track] = nullptr;
    old->next_ = nullptr;
    FireEnd(*old);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) UpdateTrack(i, delta * timeScale);
}

bool AnimationState::Skips(const TrackEntry& e) const {
    // An entry made during a frame sits out that frame's update; one made outside a frame advances
    // at the first update.
    return e.createdInFrame_ && e.createdFrame_ == Time::frameCount;
}

void AnimationState::UpdateTrack(int track, float delta) {
    Entry e = tracks_[track];
    if (!e || Skips(*e)) return;
    float from = e->trackTime;
    e->trackTime += delta * e->timeScale;
    if (e->trackTime > from) FirePassed(*e, from, e->trackTime);
    // Queued entries that are due, carrying the rest of the step into each.
    for (;;) {
        Entry cur = tracks_[track];
        if (!cur || !cur->next_ || cur->trackTime + kSlack < cur->next_->delay) return;
        Entry next = cur->next_;
        // The overshoot carries over: with a delay of 1 and trackTime 1.25, the next entry begins
        // at 0.25.
        float rest = std::max(cur->trackTime - next->delay, 0.0f);
        cur->next_ = nullptr;
        tracks_[track] = next;
        FireEnd(*cur);
        // A listener that changed the track has taken over, so the hand-over stops here.
        if (tracks_[track] != next) return;
        FireStart(*next);
        if (tracks_[track] != next) return;
        next->trackTime = rest;
        if (rest > 0) FirePassed(*next, 0.0f, rest);
    }
}

void AnimationState::FirePassed(TrackEntry& e, float from, float to) {
    const int track = e.trackIndex_;
    auto still = [&] { return GetCurrent(track) == &e; };
    const float d = e.animation_->duration;
    if (d <= 0) {
        // Without a length, events fire only in steps starting at or before 0, while a looping
        // entry completes in each advancing step.
        if (from > 0 && !e.loop) return;
        for (const auto& ev : e.animation_->events)
            if (from <= 0 && still()) FireEvent(e, ev);
        if (still()) FireComplete(e);
        return;
    }
    from = std::max(from, 0.0f);
    // Walks the loops the step touches. With duration 1 and a step from 0.8 to 2.3, loops 0 to 2
    // are visited: an event at 0.5 fires once, at 1.5, and completions fire at 1 and 2.
    int firstLoop = e.loop ? static_cast<int>(std::floor(from / d)) : 0;
    int lastLoop = e.loop ? static_cast<int>(std::floor((to + kSlack) / d)) : 0;
    for (int c = firstLoop; c <= lastLoop; ++c) {
        float base = c * d;
        for (const auto& ev : e.animation_->events) {
            if (!still()) return;
            if (Passed(base + ev.time, from, to)) FireEvent(e, ev);
        }
        if (!still()) return;
        float end = base + d;
        if (end > from + kSlack && end <= to + kSlack) FireComplete(e);
    }
}

void AnimationState::FireStart(TrackEntry& e) {
    if (e.onStart) e.onStart(e);
    // Iterating a copy lets listeners add or remove others; one removed during the round is still
    // called in it.
    auto copy = start_;
    for (auto& l : copy) l.fn(e);
}

void AnimationState::FireEnd(TrackEntry& e) {
    // The flag limits the end notification to one per entry.
    if (e.ended_) return;
    e.ended_ = true;
    if (e.onEnd) e.onEnd(e);
    auto copy = end_;
    for (auto& l : copy) l.fn(e);
}

void AnimationState::FireComplete(TrackEntry& e) {
    if (e.onComplete) e.onComplete(e);
    auto copy = complete_;
    for (auto& l : copy) l.fn(e);
}

void AnimationState::FireEvent(TrackEntry& e, const EventData& ev) {
    if (e.onEvent) e.onEvent(e, ev);
    auto copy = event_;
    for (auto& l : copy) l.fn(e, ev);
}

int AnimationState::Add(std::vector<Listener>& list, Callback fn) {
    list.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

int AnimationState::AddEvent(EventCallback fn) {
    event_.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

void AnimationState::RemoveListener(int id) {
    // Ids come from one counter shared by the four lists, so searching them all removes no other
    // listener.
    for (auto* list : {&start_, &end_, &complete_})
        std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
    std::erase_if(event_, [id](const EventListener& l) { return l.id == id; });
}

void AnimationState::ClearListeners() {
    start_.clear();
    end_.clear();
    complete_.clear();
    event_.clear();
}
