/*
 * Each Play with a source schedules a Recycle, after zero seconds if there is no clip, and Recycle
 * returns the object to AudioMgr.
 */
#include "core/Sound.h"

#include "core/AudioMgr.h"
#include "engine/audio/AudioSource.h"

void Sound::Init(AudioSource* p_source) {
    _source = p_source;
    Play();
}

void Sound::Play() {
    if (!_source) return;
    _source->Play();
    float length = _source->clip ? _source->clip->length : 0.0f;
    INVOKE(Recycle, length);
}

void Sound::Recycle() {
    // An early recycle drops the timed one, which could otherwise cut short the sound's next use.
    CANCEL_INVOKE(Recycle);
    if (_source) _source->Stop();
    if (AudioMgr* mgr = AudioMgr::Instance()) mgr->Recycle(this);
}
