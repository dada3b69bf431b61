#pragma once
#include <functional>
#include <memory>

#include "engine/media/FrameClip.h"
#include "engine/object/Component.h"

class Image;

// What a film and a model clip share: play, stop, time on scaled or real time, a loop point, and
// drawing the current frame on an Image (the target, or the one on the same object).
class ClipPlayback : public Component {
public:
    ~ClipPlayback() override;

    std::shared_ptr<FrameClip> clip;
    bool isLooping = false;
    bool playOnAwake = false;
    bool unscaledTime = false;
    Ref<Image> targetImage;

    virtual void Play();
    void Stop();
    void Pause();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Called each time the end is reached (before a loop restarts, or when a one-shot stops).
    std::function<void()> onLoopPointReached;

    // "clip" (resource path), "isLooping", "playOnAwake", "unscaledTime".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Advance(float dt);
    void Redraw();
    bool playing_ = false;
    float time_ = 0.0f;

private:
    void List(bool on);
    bool listed_ = false;
};
