#pragma once
#include "engine/object/Component.h"

// Put on any tappable widget of a panel: a tap opens the store at the tab `jumpToTarget` names
// (the values of UI_Store::jumpToTarget).
class JumpToStore : public Component {
public:
    int jumpToTarget = 0;

    void JumpTo();
    // "jumpToTarget".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Start() override;
};
