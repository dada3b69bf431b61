#pragma once
#include <string>

#include "core/ui/UIBase.h"
#include "core/ui/UI_PromptBase.h"

// The toast: one line of text that shows for 2 seconds (game time) and hides itself. Made once,
// hidden between uses, reused by every later Create.
class UI_Prompt : public UI_PromptBase, public DiruRori::UIBase {
public:
    static UI_Prompt* Instance() { return _instance.Get(); }
    static void Create(const std::string& p_tip);

    void Show(const std::string& p_text);
    void Hide();
    void Refresh() override {}

protected:
    void Awake() override;

private:
    static inline Ref<UI_Prompt> _instance;
};
