/*
 * Swaps two pictures whenever a toggle changes, through a listener that Start adds to the toggle;
 * Awake looks for one on the same object if none was set.
 */
#include "core/ui/ToggleStateCustom.h"

#include "engine/resources/Template.h"

void ToggleStateCustom::Awake() {
    if (!toggle) toggle = GetComponent<Toggle>();
}

void ToggleStateCustom::Start() {
    if (Toggle* t = toggle.Get()) t->onValueChanged.AddListener([this](bool on) { ToggleValueChange(on); });
}

void ToggleStateCustom::ToggleValueChange(bool p_value) {
    // Either picture may be absent; the other still switches.
    if (GameObject* bg = bgState.Get()) bg->SetActive(!p_value);
    if (GameObject* fg = fgState.Get()) fg->SetActive(p_value);
}

void ToggleStateCustom::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    std::string path;
    if (props::Read(props, "bgState", path)) bgState = ctx.Find(path);
    if (props::Read(props, "fgState", path)) fgState = ctx.Find(path);
}
