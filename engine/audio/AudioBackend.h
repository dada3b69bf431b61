#pragma once
#include <memory>

class AudioClip;

// Where sound goes. The window uses SDL2_mixer; tests and headless runs use the silent backend,
// which plays nothing (AudioSource keeps the clip time itself, so both behave the same).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A voice id (>= 0) or -1 when the clip cannot play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;

    // The backend in use (silent until a window installs another).
    static AudioBackend& Current();
    static void Install(std::unique_ptr<AudioBackend> backend);
};
