#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/Toggle.h"

// A toggle that shows one picture while off (bgState) and another while on (fgState).
class ToggleStateCustom : public Component {
public:
    Ref<Toggle> toggle;
    Ref<GameObject> bgState;
    Ref<GameObject> fgState;

    void ToggleValueChange(bool p_value);
    // "bgState", "fgState" (paths in the template).
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
};
