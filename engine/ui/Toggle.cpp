/*
 * Keeps an on/off state, its check mark and its group in step. Clicks and submits go through Tap,
 * which applies the user-facing rules, then through Set, where the state changes, the group is
 * told and listeners are called. The group answers by calling back into the setters of its other
 * toggles.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Graphic.h"


Toggle::~Toggle() = default;

Graphic* Toggle::graphic() const { return graphic_.Get(); }
void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }
// Leaves the old group before joining the new one; null just leaves. A toggle that joins while on
// turns the others off without callbacks.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, false);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::Set(bool on, bool notify) {
    // Returning on an unchanged value also ends loops of listeners that set each other.
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // The group comes before this toggle's own listeners: tapping B while A is on reports A off
    // first, then B on, and B already reads as on during A's callback.
    if (on)
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Tap() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    // Applies to taps alone; SetIsOn(false) can still switch off the last toggle of a group.
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) Tap();
}
void Toggle::OnSubmit(BaseEventData&) { Tap(); }

void Toggle::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Selectable::LoadProperties(p, ctx);
    // Must come before the graphic and the group, as both setters act on isOn_. If several toggles
    // of a group load as on, the last to join stays on.
    props::Read(p, "isOn", isOn_);
    std::string s;
    if (props::Read(p, "graphic", s)) SetGraphic(ctx.FindComponent<Graphic>(s));
    if (props::Read(p, "group", s)) SetGroup(ctx.FindComponent<ToggleGroup>(s));
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops entries whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Walks a copy because listeners may add or remove toggles, which would invalidate iteration
    // over toggles_.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* other = r.Get();
        if (!other || other == t || !other->isOn()) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::LoadProperties(const nlohmann::json& p, TemplateContext&) { props::Read(p, "allowSwitchOff", allowSwitchOff); }
