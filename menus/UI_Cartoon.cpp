/*
 * Plays the five frames from one coroutine and leaves through the continue button. Play hides the
 * frames, reveals them on a timetable and swaps skip for continue at the end. Skip does not jump
 * ahead: it raises the global time scale, which shortens the waits left in Play, so the remaining
 * frames still appear in turn.
 */
#include "menus/UI_Cartoon.h"

#include "core/AudioMgr.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/time/Time.h"
#include "core/ui/UiWidgets.h"

using UiWidgets::PlaySound;

void UI_Cartoon::Start() { StartCoroutine(Play()); }

Routine UI_Cartoon::Play() {
    Time::timeScale = 1.0f;
    PlinthEventListener::Get(skip.gObject.Get())->onPointerClickNoParameter.AddListener([this] { BtSkipCallback(); });
    PlinthEventListener::Get(cont.gObject.Get())->onPointerClickNoParameter.AddListener([this] { BtContinueCallback(); });
    skip.gObject->SetActive(true);
    cont.gObject->SetActive(false);
    E* frames[] = {&cartoon1, &cartoon2, &cartoon3, &cartoon4, &cartoon5};
    for (E* frame : frames) frame->gObject->SetActive(false);
    // Each frame and its sound, after the wait before it.
    struct Beat {
        float wait;
        const char* sound;
    };
    // The waits add up, so at normal speed the frames appear at 0, 5, 8, 9.5 and 11.5 s.
    static constexpr Beat kBeats[] = {{0, "cg_1"}, {5, "cg_2"}, {3, "cg_3"}, {1.5f, "cg_4"}, {2, "cg_5"}};
    for (int i = 0; i < 5; ++i) {
        if (kBeats[i].wait > 0) co_await WaitForSeconds{kBeats[i].wait};
        frames[i]->gObject->SetActive(true);
        PlaySound(kBeats[i].sound);
    }
    co_await WaitForSeconds{3};
    skip.gObject->SetActive(false);
    cont.gObject->SetActive(true);
}

void UI_Cartoon::BtSkipCallback() {
    Time::timeScale = kSkipTimeScale;
    skip.gObject->SetActive(false);
}

void UI_Cartoon::BtContinueCallback() {
    Time::timeScale = 1.0f;
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    ui->UIDestroy(path_prefab, false);
    ui->UICreate("UIPrefabs/UI_Main", false);
}

// Covers a close that did not go through continue: the time scale is global, and a skipped comic
// would leave it at 3.
void UI_Cartoon::OnDestroy() {
    UI_CartoonBase::OnDestroy();
    Time::timeScale = 1.0f;
}
