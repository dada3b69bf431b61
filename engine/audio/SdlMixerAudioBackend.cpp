/*
 * Maps the voice ids handed to callers onto SDL2_mixer channels. Play decodes a clip on first use,
 * starts it on a free channel and records channel and chunk under a new id; Stop and SetVolume
 * look that id up and act only while the channel still plays that chunk.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(Str("sound is off: ", Mix_GetError()));
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channels are halted before their chunks are freed, and chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!clip.bytes) return -1;
    // A reference into the map, so the decoded chunk is stored by assignment; on failure the empty
    // entry is erased again.
    Mix_Chunk*& chunk = chunks_[clip.bytes.get()];
    if (!chunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size()));
        chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) {
            Log::Error(Str("cannot play ", clip.path, ": ", Mix_GetError()));
            chunks_.erase(clip.bytes.get());
            return -1;
        }
    }
    // The first -1 takes a free channel, and the call fails when all 32 are busy; a loop count of
    // -1 repeats without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    int id = nextVoice_++;
    voices_[id] = {channel, chunk};
    return id;
}

bool SdlMixerAudioBackend::Owns(const Voice& v) const {
    // A finished channel may already serve another sound.
    return Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
}

void SdlMixerAudioBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(it->second))
        Mix_Volume(it->second.channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}
