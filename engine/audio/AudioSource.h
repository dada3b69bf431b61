#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

// Plays a clip. The source keeps the clip's time itself on real (unscaled) time, so isPlaying and
// time answer the same with the silent and the window backend: a clip that does not loop stops at
// its length. Muting keeps it playing silently.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // kept for content; sound is always 2-D here
    float maxDistance = 500.0f;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    // "clip" (resource path), "loop", "playOnAwake", "volume", "mute".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

    // Advances every playing source (the engine's animation phase calls this).
    static void StepAll(float unscaledDt);
    static int PlayingCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float dt);
    void Release();
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    float time_ = 0.0f;
    int voice_ = -1;
};
