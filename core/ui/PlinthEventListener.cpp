/*
 * Forwards the engine's events on one object to handlers set by code. Events that have a listener
 * list go through Relay, which calls the slot and then the list; the rest go straight to Call,
 * which skips an empty slot. Begin, drag and end are then handed on to the scroll view that Get
 * noted, after the object's own handlers have run.
 */
#include "core/ui/PlinthEventListener.h"

PlinthEventListener* PlinthEventListener::Get(GameObject* go) {
    // Later calls share this relay, so assigning a slot replaces the handler an earlier caller put
    // there.
    if (auto* existing = go->GetComponent<PlinthEventListener>()) return existing;
    auto* relay = go->AddComponent<PlinthEventListener>();
    // Looked up only when the relay is made: an object moved into another list later still drags
    // the first one.
    relay->scrollRect = go->GetComponentInParent<ScrollRect>();
    return relay;
}

void PlinthEventListener::OnPointerEnter(PointerEventData& e) { Relay(onPointerEnter, onPointerEnterNoParameter, e); }
void PlinthEventListener::OnPointerExit(PointerEventData& e) { Relay(onPointerExit, onPointerExitNoParameter, e); }
void PlinthEventListener::OnPointerDown(PointerEventData& e) { Relay(onPointerDown, onPointerDownNoParameter, e); }
void PlinthEventListener::OnPointerUp(PointerEventData& e) { Relay(onPointerUp, onPointerUpNoParameter, e); }
void PlinthEventListener::OnPointerClick(PointerEventData& e) { Relay(onPointerClick, onPointerClickNoParameter, e); }

void PlinthEventListener::OnBeginDrag(PointerEventData& e) {
    Relay(onBeginDrag, onBeginDragNoParameter, e);
    // The scroll view receives the same event object, so a change the handler made to it is seen
    // here too.
    if (ScrollRect* s = scrollRect.Get()) s->OnBeginDrag(e);
}

void PlinthEventListener::OnDrag(PointerEventData& e) {
    Call(onDrag, e);
    if (ScrollRect* s = scrollRect.Get()) s->OnDrag(e);
}

void PlinthEventListener::OnEndDrag(PointerEventData& e) {
    Relay(onEndDrag, onEndDragNoParameter, e);
    if (ScrollRect* s = scrollRect.Get()) s->OnEndDrag(e);
}

void PlinthEventListener::OnInitializePotentialDrag(PointerEventData& e) { Call(onInitializePotentialDrag, e); }
void PlinthEventListener::OnDrop(PointerEventData& e) { Call(onDrop, e); }
void PlinthEventListener::OnScroll(PointerEventData& e) { Call(onScroll, e); }
void PlinthEventListener::OnUpdateSelected(BaseEventData& e) { Call(onUpdateSelected, e); }
void PlinthEventListener::OnSelect(BaseEventData& e) { Call(onSelect, e); }
void PlinthEventListener::OnDeselect(BaseEventData& e) { Call(onDeselect, e); }
void PlinthEventListener::OnMove(AxisEventData& e) { Call(onMove, e); }
void PlinthEventListener::OnSubmit(BaseEventData& e) { Call(onSubmit, e); }
void PlinthEventListener::OnCancel(BaseEventData& e) { Call(onCancel, e); }
