/*
 * Drives the music channel and hands out sound effects from per-name lists. Play first looks for
 * an idle sound and builds a new object only when there is none; Recycle moves a sound from the
 * live list back to the idle one. The lists hold Refs that can go empty when an object is
 * destroyed elsewhere, so Play purges them before use. The switches are read from and written to
 * LocalSaveMgr's global data, with no copy kept here.
 */
#include "core/AudioMgr.h"

#include <algorithm>

#include "core/LocalSaveMgr.h"
#include "core/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(AudioMgr);

namespace {
using SoundList = std::vector<Ref<Sound>>;

// A Ref tests false once its object is gone; without this purge dead entries would count towards
// the limit or be handed out.
void DropDestroyed(SoundList& list) {
    std::erase_if(list, [](const Ref<Sound>& s) { return !s; });
}

bool Holds(const SoundList& list, const Sound* sound) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Sound>& s) { return s.Get() == sound; });
}
}  // namespace

void AudioMgr::Awake() {
    // A further AudioMgr removes its whole game object and returns before any set-up, so the first
    // one's channel is untouched.
    if (!ClaimInstance()) {
        Object::Destroy(gameObject());
        return;
    }
    _transform = transform();
    _mSource = GetComponent<AudioSource>();
    // Only a source created here is set to loop; one already on the object keeps its own loop
    // setting.
    if (!_mSource) {
        _mSource = gameObject()->AddComponent<AudioSource>();
        _mSource->loop = true;
    }
    _mSource->SetVolume(0.8f);
}

int AudioMgr::AudioSwitch() const { return LocalSaveMgr::globalDat.soundSwitch; }

void AudioMgr::SetAudioSwitch(int v) { LocalSaveMgr::globalDat.soundSwitch = v; }

int AudioMgr::MusicSwitch() const { return LocalSaveMgr::globalDat.musicSwitch; }

void AudioMgr::SetMusicSwitch(int v) {
    LocalSaveMgr::globalDat.musicSwitch = v;
    if (v == 1) {
        _mSource->Play();
    } else {
        _mSource->Stop();
    }
}

void AudioMgr::SetVolume(float v) { _mSource->SetVolume(v); }

void AudioMgr::SetBgMusicMute(bool mute) { _mSource->SetMute(mute); }

// Asking for the clip that is already set at the same volume returns early, so the music does not
// restart. Otherwise the outgoing clip's name is remembered: with A playing, a request for B
// stores A, and a following empty name loads A again and stores B.
void AudioMgr::PlayBG(const std::string& p_fileName, float p_volume) {
    std::string name = p_fileName.empty() ? lastMusic : p_fileName;
    const std::shared_ptr<AudioClip>& current = _mSource->clip;
    if (current && current->name == name && _mSource->volume() == p_volume) return;
    // `current` refers to the channel's own clip pointer, so the name has to be saved before the
    // next line replaces the clip.
    if (current) lastMusic = current->name;
    _mSource->clip = name.empty() ? nullptr : AudioClip::Load(_audioPath + name);
    _mSource->SetVolume(p_volume);
    // With the switch off the clip is still set, so that SetMusicSwitch(1) can start it later.
    if (MusicSwitch() == 1) _mSource->Play();
}

void AudioMgr::StopBG() { _mSource->Stop(); }

Sound* AudioMgr::Play(const std::string& p_fileName, Transform* p_emitter, float p_volume) {
    SoundList& live = _audioCount[p_fileName];
    if (AudioSwitch() != 1) return nullptr;
    // Sounds destroyed from outside (with a scene, say) leave the list here.
    DropDestroyed(live);
    // At five live sounds the oldest is told to recycle before the idle list is read, so a sound
    // given back at this point can serve this very request.
    if (static_cast<int>(live.size()) >= kMaxLivePerClip) live.front()->Recycle();
    Sound* sound = nullptr;
    SoundList& idle = _audioPool[p_fileName];
    DropDestroyed(idle);
    if (!idle.empty()) {
        sound = idle.front().Get();
        idle.erase(idle.begin());
        sound->Play();
    } else {
        sound = MakeSound(p_fileName, p_emitter, p_volume);
    }
    _audioCount[p_fileName].emplace_back(sound);
    return sound;
}

// Builds a child object of the emitter, or of the manager when there is no emitter. The object is
// named after its clip, or after the request when the clip did not load, and Recycle uses that
// object name as its key into both lists.
Sound* AudioMgr::MakeSound(const std::string& p_fileName, Transform* p_emitter, float p_volume) {
    std::shared_ptr<AudioClip> clip = AudioClip::Load(_audioPath + p_fileName);
    Transform* parent = p_emitter ? p_emitter : _transform.Get();
    GameObject* obj = GameObject::Create(clip ? clip->name : p_fileName, parent->gameObject());
    obj->transform()->SetLocalPosition(Vector3(0, 0, 0));
    auto* source = obj->AddComponent<AudioSource>();
    source->spatialBlend = 0.0f;
    source->maxDistance = 20.0f;
    source->loop = false;
    source->clip = clip;
    source->SetVolume(p_volume);
    auto* sound = obj->AddComponent<Sound>();
    sound->Init(source);
    return sound;
}

void AudioMgr::Recycle(Sound* p_source) {
    if (!p_source || !p_source->IsAlive()) return;
    const std::string& name = p_source->gameObject()->name;
    SoundList& idle = _audioPool[name];
    auto live = _audioCount.find(name);
    if (live == _audioCount.end()) {
        Object::Destroy(p_source->gameObject());
        return;
    }
    // The sound leaves the live list before it becomes idle, which frees its place under the
    // limit.
    std::erase_if(live->second, [&](const Ref<Sound>& s) { return s.Get() == p_source; });
    // A sound stopped twice stays idle once, so that no request gets it twice.
    if (!Holds(idle, p_source)) idle.emplace_back(p_source);
}

void AudioMgr::Clear() {
    // A live sound may hang under an emitter elsewhere in the scene, so it is destroyed through
    // the list; the child loop below reaches only objects directly under the manager.
    for (auto& [name, live] : _audioCount)
        for (auto it = live.rbegin(); it != live.rend(); ++it)
            if (Sound* s = it->Get()) Object::Destroy(s->gameObject());
    _audioCount.clear();
    _audioPool.clear();
    for (int i = 0; i < _transform->childCount(); ++i) Object::Destroy(_transform->GetChild(i)->gameObject());
    Resources::UnloadUnusedAssets();
}
