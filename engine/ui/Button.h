#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

// A tap target: onClick runs when the pointer goes down and up on it without dragging, while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
};
