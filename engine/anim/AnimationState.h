#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"

// Plays animations of one skeleton's data on numbered tracks.
//
// Callback order, all on the main thread inside Update or the call that caused them:
//   SetAnimation on a busy track: End of the old entry, then Start of the new one (in the call).
//   Each step: the entry's events whose time was passed, in time order; Complete at the end of
//   each loop (after the events at that time); then, when a queued entry is due, End of the old
//   entry, Start of the queued one, and the queued one's own events within the rest of the step.
// An entry set during a frame starts counting in the next frame's step, so event times are
// seconds after the frame that set it.
class AnimationState {
public:
    using Callback = TrackEntry::Callback;
    using EventCallback = TrackEntry::EventCallback;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

    // Replaces the track's animation. Null (error logged) when the data has no such animation:
    // the track then keeps what it plays.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry. delay <= 0 counts from the end of that entry's
    // animation (so 0 plays right after it); on an empty track it is the same as SetAnimation
    // after `delay` seconds.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float delta);

    float timeScale = 1.0f;
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Listeners for every entry. Each Add answers an id for Remove.
    int AddStart(Callback fn) { return Add(start_, std::move(fn)); }
    int AddEnd(Callback fn) { return Add(end_, std::move(fn)); }
    int AddComplete(Callback fn) { return Add(complete_, std::move(fn)); }
    int AddEvent(EventCallback fn);
    void RemoveListener(int id);
    void ClearListeners();

private:
    using Entry = std::shared_ptr<TrackEntry>;
    struct Listener {
        int id;
        Callback fn;
    };
    struct EventListener {
        int id;
        EventCallback fn;
    };
    int Add(std::vector<Listener>& list, Callback fn);
    Entry Make(int track, const std::string& name, bool loop);
    Entry& Slot(int track);
    void UpdateTrack(int track, float delta);
    void Play(Entry& slot, Entry entry);
    void FirePassed(TrackEntry& e, float from, float to);
    void FireStart(TrackEntry& e);
    void FireEnd(TrackEntry& e);
    void FireComplete(TrackEntry& e);
    void FireEvent(TrackEntry& e, const EventData& ev);
    bool Skips(const TrackEntry& e) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Entry> tracks_;
    std::vector<Listener> start_, end_, complete_;
    std::vector<EventListener> event_;
    int nextId_ = 1;
};
