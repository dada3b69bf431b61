#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AudioClip;
class AudioSource;
class Sound;

// Background music on one looping channel, with the previous music remembered, and one-shot sound
// effects on pooled sound objects: at most five live sounds per clip name. Both obey the switches
// of the device-wide save.
class AudioMgr : public Component, public SingleInstance<AudioMgr> {
public:
    static constexpr int kMaxLivePerClip = 5;

    std::string _audioPath = "Audio/";
    Ref<AudioSource> _mSource;
    Ref<Transform> _transform;
    std::string lastMusic;
    // Live sounds by requested name and idle sounds by clip name, oldest first.
    std::map<std::string, std::vector<Ref<Sound>>> _audioCount;
    std::map<std::string, std::vector<Ref<Sound>>> _audioPool;

    int AudioSwitch() const;
    void SetAudioSwitch(int v);
    int MusicSwitch() const;
    // Also starts (1) or stops (anything else) the music.
    void SetMusicSwitch(int v);
    void SetVolume(float v);
    // Mutes the music channel without stopping it.
    void SetBgMusicMute(bool mute);

    // Plays "Audio/<p_fileName>" as the music; an empty name brings back the previous music.
    void PlayBG(const std::string& p_fileName, float p_volume);
    void StopBG();

    // A sound effect, or null when the sound switch is off.
    Sound* Play(const std::string& p_fileName, Transform* p_emitter, float p_volume);
    Sound* Play(const std::string& p_fileName) { return Play(p_fileName, nullptr, 1.0f); }
    Sound* Play(const std::string& p_fileName, Transform* p_emitter) { return Play(p_fileName, p_emitter, 1.0f); }
    Sound* Play(const std::string& p_fileName, float p_volume) { return Play(p_fileName, nullptr, p_volume); }
    // Takes a finished sound back: idle under its clip name, or destroyed when its name has no
    // live list.
    void Recycle(Sound* p_source);
    // Destroys every sound object and forgets both lists.
    void Clear();

protected:
    void Awake() override;

private:
    Sound* MakeSound(const std::string& p_fileName, Transform* p_emitter, float p_volume);
};
