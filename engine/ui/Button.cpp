/*
 * Pointer clicks with the left button and submits both end in onClick, provided the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"


void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}
