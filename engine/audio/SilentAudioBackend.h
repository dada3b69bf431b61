#pragma once
#include "engine/audio/AudioBackend.h"

// Plays nothing; every clip "plays" on a new voice.
class SilentAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip&, float, bool) override { return nextVoice_++; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

private:
    int nextVoice_ = 0;
};
