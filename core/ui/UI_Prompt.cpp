/*
 * The first Create opens the panel and later ones reuse it, each replacing the text and restarting
 * the timer that hides it.
 */
#include "core/ui/UI_Prompt.h"

#include "core/ui/UIMgr.h"

namespace {
constexpr float kShowSeconds = 2.0f;
}

void UI_Prompt::Create(const std::string& p_tip) {
    if (!Instance()) DiruRori::UIMgr::Instance()->UICreate(path_prefab, false, {});
    if (UI_Prompt* prompt = Instance()) prompt->Show(p_tip);
}

void UI_Prompt::Awake() {
    UI_PromptBase::Awake();
    TakeInstance();
    gameObject()->SetActive(false);
}

void UI_Prompt::Show(const std::string& p_text) {
    // A Hide left from the previous tip would cut the new one short.
    if (IS_INVOKING(Hide)) CANCEL_INVOKE(Hide);
    gameObject()->SetActive(false);
    INVOKE(Hide, kShowSeconds);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    if (Text* label = tip_Text.Get()) label->SetText(p_text);
}

void UI_Prompt::Hide() { gameObject()->SetActive(false); }
