/*
 * On Start, hooks a listener to the button that plays "currency_button" through AudioMgr; without
 * a button or a manager nothing happens.
 */
#include "core/ButtonAudioPlay.h"

#include "core/AudioMgr.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ButtonAudioPlay);

void ButtonAudioPlay::Awake() {
    if (!bt) bt = GetComponent<Button>();
}

void ButtonAudioPlay::Start() {
    if (!bt) return;
    bt->onClick.AddListener([] {
        if (AudioMgr* mgr = AudioMgr::Instance()) mgr->Play("currency_button");
    });
}
