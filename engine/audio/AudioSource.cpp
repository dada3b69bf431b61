/*
 * Plays clips on a clock of its own: Play starts a backend voice and lists the source, StepAll
 * adds real time to the listed sources, and Advance wraps or stops at the clip's end. Play, Stop
 * and destruction all go through Release, which keeps the list, playing_ and voice_ in step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(AudioSource);

namespace {
std::vector<AudioSource*>& Playing() {
    static std::vector<AudioSource*> p;
    return p;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Engine::Phase::Animation, [] { AudioSource::StepAll(Time::unscaledDeltaTime); }, 50);
}
}  // namespace

AudioSource::~AudioSource() { Release(); }

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    // Voice -1 means nothing is sounding or the backend could not play the clip; the volume is
    // still kept for the next Play.
    if (voice_ >= 0) AudioBackend::Current().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    SetVolume(volume_);
}

void AudioSource::Play() {
    Install();
    // Released before the check, so Play without a clip or on a disabled source still ends the
    // earlier sound. It also keeps the source from being listed twice.
    Release();
    if (!clip || !isActiveAndEnabled()) return;
    time_ = 0.0f;
    playing_ = true;
    voice_ = AudioBackend::Current().Play(*clip, mute_ ? 0.0f : volume_, loop);
    Playing().push_back(this);
}

void AudioSource::Stop() {
    Release();
    time_ = 0.0f;
}

void AudioSource::Release() {
    if (voice_ >= 0) AudioBackend::Current().Stop(voice_);
    voice_ = -1;
    if (playing_) std::erase(Playing(), this);
    playing_ = false;
}

void AudioSource::Advance(float dt) {
    time_ += dt;
    float len = clip ? clip->length : 0.0f;
    if (len <= 0) {
        Stop();
    } else if (time_ >= len - 1e-5f) {
        // A 0.5 second loop at 0.49 advanced by 0.02 reaches 0.51 and goes on at 0.01, keeping the
        // overshoot.
        if (loop)
            time_ = std::fmod(time_, len);
        else
            Stop();
    }
}

void AudioSource::StepAll(float unscaledDt) {
    // A copy, since Advance may call Stop, which erases from the live list.
    auto list = Playing();
    for (AudioSource* s : list)
        if (std::find(Playing().begin(), Playing().end(), s) != Playing().end()) s->Advance(unscaledDt);
}

int AudioSource::PlayingCount() { return static_cast<int>(Playing().size()); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::string path;
    if (props::Read(props, "clip", path) && !path.empty()) clip = AudioClip::Load(path);
    props::Read(props, "loop", loop);
    props::Read(props, "playOnAwake", playOnAwake);
    float v = volume_;
    if (props::Read(props, "volume", v)) SetVolume(v);
    props::Read(props, "mute", mute_);
}
