/*
 * Plays child tweens and callbacks from one timeline position. The building calls store items with
 * their start times and stretch the duration; Apply turns its progress into a position, seeks each
 * child to its local time and fires the callbacks passed since the last step.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

Sequence::Sequence() : Tween(0.0f, nullptr, TweenChannel::None) { ease_ = Ease::Linear; }

void Sequence::Place(double start, TweenHandle t) {
    if (!t) return;
    t->MarkNested();
    items_.push_back({start, t, {}});
    duration_ = static_cast<float>(std::max<double>(duration_, start + t->delay() + t->FullDuration()));
}

Sequence* Sequence::Append(TweenHandle t) {
    // A 1 s Append followed by a 2 s Join gives both start 0 and a duration of 2, so the next
    // Append starts at 2.
    lastStart_ = duration_;
    Place(lastStart_, std::move(t));
    return this;
}

Sequence* Sequence::Join(TweenHandle t) {
    Place(lastStart_, std::move(t));
    return this;
}

Sequence* Sequence::Insert(float atTime, TweenHandle t) {
    Place(atTime, std::move(t));
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence* Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    items_.push_back({atTime, nullptr, std::move(fn)});
    duration_ = std::max(duration_, atTime);
    return this;
}

void Sequence::Apply(float eased) {
    double now = static_cast<double>(eased) * duration_;
    bool forward = now >= cursor_;
    if (!forward) {
        // A new loop (restart) or the way back (yoyo): the children may play again.
        for (auto& item : items_)
            if (item.tween) item.tween->Rewind();
        if (loopType_ == LoopType::Restart) {
            // Below any start time from 0 up, so a callback at time 0 fires again in the new loop.
            cursor_ = -1.0;
            forward = true;
        }
    }
    for (auto& item : items_) {
        if (!isActive() && !completed_) return;  // killed from a callback
        if (item.callback) {
            // The half-open range from cursor_ to now fires a callback once per forward pass; on
            // the way back none fire.
            if (forward && item.start <= now && item.start > cursor_) item.callback();
            continue;
        }
        double local = now - item.start;
        // A child not yet begun must wait, or it would capture its start value too early. One
        // already begun is still sought, so a backward pass puts it back at its start.
        if (local < 0 && !item.tween->isPlaying()) continue;
        // Seek counts from the end of the delay. With start 1, delay 0.5 and now 1.25 the result
        // is -0.25, clamped to 0: the child holds its start value.
        item.tween->Seek(std::clamp(local - item.tween->delay(), 0.0, item.tween->FullDuration()));
    }
    cursor_ = now;
}
