#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

// Sound through SDL2_mixer, for the window. Chunks are decoded once per clip and kept.
class SdlMixerAudioBackend : public AudioBackend {
public:
    // Null (error logged) when the audio device cannot be opened: keep the silent backend then.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    SdlMixerAudioBackend() = default;
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    bool Owns(const Voice& v) const;
    std::map<const std::string*, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 0;
};
