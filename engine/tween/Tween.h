#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

class GameObject;

// What a tween drives on its target. A new tween of a channel on a target replaces the running
// one of the same channel (a later move of an object replaces its earlier move).
enum class TweenChannel { None, Position, Scale, Rotation, Color };
enum class LoopType { Restart, Yoyo };

// One animation over time: a delay, then `duration` seconds per loop, eased. The tween manager
// advances it in the animation phase of each frame (or a sequence does); a tween made during a
// frame starts in the next one, so its duration counts from the frame that made it. A tween whose
// target is destroyed stops without calling back. The setters return the tween for chaining.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween* SetEase(Ease e) { ease_ = e; return this; }
    Tween* SetEase(const std::string& name) { ease_ = Easing::Parse(name); return this; }
    Tween* SetDelay(float seconds) { delay_ = seconds; return this; }
    // loops < 0 repeats for ever; 0 and 1 both play once.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return this; }
    // true: runs on real time, unaffected by Time::timeScale (a paused game).
    Tween* SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; return this; }
    // The duration becomes units per second: the tween takes distance / speed seconds.
    Tween* SetSpeedBased(bool on = true) { speedBased_ = on; return this; }
    // Seconds per loop (units per second when speed-based); only before the tween begins.
    Tween* SetDuration(float d) { if (!begun_) duration_ = d; return this; }
    Tween* SetId(const std::string& id) { id_ = id; return this; }
    Tween* OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return this; }
    Tween* OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return this; }
    Tween* OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return this; }

    // Stops the tween; with complete, it first jumps to its end and calls back.
    void Kill(bool complete = false);

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    Ease ease() const { return ease_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    const std::string& id() const { return id_; }
    bool isActive() const { return !killed_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool isPlaying() const { return begun_ && isActive(); }
    TweenChannel channel() const { return channel_; }
    // Target (or the object that owns it): the tween stops when it is destroyed.
    bool IsFor(const Object* obj) const;
    bool HasTargetChannel(const Object* target, TweenChannel ch) const;
    Object* target() const { return target_.Get(); }
    // Seconds from the end of the delay to the end of the last loop (infinite loops count once).
    double FullDuration() const;

    // Advances by one frame's time (the manager calls this).
    void Advance(float scaledDt, float unscaledDt);
    // Set when a sequence takes the tween over: the manager then leaves it to the sequence.
    void MarkNested() { nested_ = true; }
    bool nested() const { return nested_; }
    // Lets a finished tween play again (a sequence's next loop); a killed one stays dead.
    void Rewind() {
        if (!killed_) completed_ = false;
    }
    // Puts the tween at `t` seconds after its delay, calling back as it passes its end.
    virtual void Seek(double t);

protected:
    Tween(float duration, Object* target, TweenChannel channel);
    // Called at the first step after the delay: capture start values here.
    virtual void Begin() {}
    // Progress after easing, usually 0..1.
    virtual void Apply(float eased) = 0;
    // The distance a speed-based tween covers.
    virtual float Distance() const { return 0.0f; }
    bool TargetLost() const { return hasTarget_ && !target_; }
    void Finish();

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    bool speedBased_ = false;
    std::string id_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
    bool begun_ = false;
    bool completed_ = false;
    bool killed_ = false;

private:
    bool nested_ = false;
    Ref<Object> target_;
    Ref<Object> owner_;
    bool hasTarget_ = false;
    TweenChannel channel_;
    double elapsed_ = 0.0;
    int createdFrame_;
    bool createdInFrame_;
};

using TweenHandle = std::shared_ptr<Tween>;
