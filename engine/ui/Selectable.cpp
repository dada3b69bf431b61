/*
 * Turns pointer and selection events into three flags and maps them to one tint on the target
 * graphic. Each handler changes its flags and then calls ApplyState, which works out the colour
 * afresh. Update calls it too, so a change in an enclosing canvas group shows without any event.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableFor(gameObject()); }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.Get()) return g;
    return GetComponent<Graphic>();
}

// The first match wins: disabled hides all else, and a widget both hovered and pressed gets
// pressedColor.
void Selectable::ApplyState() {
    if (transition != Transition::ColorTint || !gameObject()) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
              : selected_       ? colors.selectedColor
                                : colors.normalColor;
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}
// Unlike the press, the release is not gated on IsInteractable, so a widget disabled while held
// does not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}
// Drops the press as well: coming back with the button still held shows the highlight, not the
// pressed colour.
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    pressed_ = false;
    ApplyState();
}
void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    ApplyState();
}
void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    ApplyState();
}

void Selectable::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    props::Read(p, "interactable", interactable_);
    std::string s;
    // Any string other than "None" selects ColorTint.
    if (props::Read(p, "transition", s)) transition = s == "None" ? Transition::None : Transition::ColorTint;
    props::Read(p, "normalColor", colors.normalColor);
    props::Read(p, "highlightedColor", colors.highlightedColor);
    props::Read(p, "pressedColor", colors.pressedColor);
    props::Read(p, "disabledColor", colors.disabledColor);
    if (props::Read(p, "targetGraphic", s)) target_ = ctx.FindComponent<Graphic>(s);
}
