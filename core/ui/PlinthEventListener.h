#pragma once
#include <functional>

#include "engine/object/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

// Relays an object's pointer, drag, selection and submit events to handlers set by code. A handler
// slot holds one handler (assigning replaces it); a listener list holds any number. Drags are also
// passed on to the scroll view the object stood in when the relay was added, so tappable cells
// inside a list still scroll it.
class PlinthEventListener : public EventTrigger {
public:
    using PointEventDataDelegate = std::function<void(PointerEventData&)>;
    using BaseEventDataDelegate = std::function<void(BaseEventData&)>;

    PointEventDataDelegate onPointerEnter;
    UIEvent<> onPointerEnterNoParameter;
    PointEventDataDelegate onPointerExit;
    UIEvent<> onPointerExitNoParameter;
    PointEventDataDelegate onPointerDown;
    UIEvent<> onPointerDownNoParameter;
    PointEventDataDelegate onPointerUp;
    UIEvent<> onPointerUpNoParameter;
    PointEventDataDelegate onPointerClick;
    UIEvent<> onPointerClickNoParameter;
    PointEventDataDelegate onDrag;
    PointEventDataDelegate onDrop;
    PointEventDataDelegate onScroll;
    BaseEventDataDelegate onUpdateSelected;
    BaseEventDataDelegate onSelect;
    BaseEventDataDelegate onDeselect;
    BaseEventDataDelegate onMove;
    PointEventDataDelegate onInitializePotentialDrag;
    PointEventDataDelegate onBeginDrag;
    UIEvent<> onBeginDragNoParameter;
    PointEventDataDelegate onEndDrag;
    UIEvent<> onEndDragNoParameter;
    BaseEventDataDelegate onSubmit;
    BaseEventDataDelegate onCancel;
    Ref<ScrollRect> scrollRect;

    // The relay on `go`, or a new one (which then notes the scroll view on `go` or above it).
    static PlinthEventListener* Get(GameObject* go);

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnDrop(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

private:
    template <typename Slot, typename Event>
    static void Call(const Slot& slot, Event& e) {
        if (slot) slot(e);
    }
    // The handler slot, then every listener of the list.
    static void Relay(const PointEventDataDelegate& slot, const UIEvent<>& list, PointerEventData& e) {
        Call(slot, e);
        list.Invoke();
    }
};
