#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "core/ui/UI_PromptBase.h"

// The toast: one line of text that shows for 2 seconds (game time) and hides itself. Made once,
// hidden between uses, reused by every later Create.
class UI_Prompt : public UI_PromptBase, public SingleInstance<UI_Prompt>, public DiruRori::UIBase {
public:
    static void Create(const std::string& p_tip);

    void Show(const std::string& p_text);
    void Hide();
    void Refresh() override {}

protected:
    void Awake() override;
};
