#pragma once
#include <string>

#include "core/AudioMgr.h"
#include "core/ui/E.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

// The small steps the screens take on their bound parts: show or hide one, tell whether it shows,
// set its text, play an interface sound. A part that is not bound is left alone, and a sound with
// no audio manager in the scene is not played.
namespace UiWidgets {

inline void SetShown(E& p_handle, bool p_shown) {
    if (GameObject* go = p_handle.gObject.Get()) go->SetActive(p_shown);
}

inline bool Shown(E& p_handle) {
    GameObject* go = p_handle.gObject.Get();
    return go && go->activeSelf();
}

inline void SetText(E& p_handle, const std::string& p_text) {
    if (Text* t = p_handle.eText()) t->SetText(p_text);
}

inline void PlaySound(const char* p_name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(p_name);
}

}  // namespace UiWidgets
