#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Camera;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
    GameObject* selectedObject = nullptr;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

// One pointer's state, as handlers receive it. Positions are screen pixels, origin bottom left.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* lastPress = nullptr;
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<GameObject*> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

// Handler interfaces: a component implements the ones it wants; the event system finds the
// nearest object (the hit one or an ancestor) with an enabled handler.
struct IEventSystemHandler { virtual ~IEventSystemHandler() = default; };
struct IPointerEnterHandler : virtual IEventSystemHandler { virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler : virtual IEventSystemHandler { virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler : virtual IEventSystemHandler { virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler : virtual IEventSystemHandler { virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler : virtual IEventSystemHandler { virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler { virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler : virtual IEventSystemHandler { virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler : virtual IEventSystemHandler { virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler : virtual IEventSystemHandler { virtual void OnDrop(PointerEventData&) = 0; };
struct IScrollHandler : virtual IEventSystemHandler { virtual void OnScroll(PointerEventData&) = 0; };
struct IUpdateSelectedHandler : virtual IEventSystemHandler { virtual void OnUpdateSelected(BaseEventData&) = 0; };
struct ISelectHandler : virtual IEventSystemHandler { virtual void OnSelect(BaseEventData&) = 0; };
struct IDeselectHandler : virtual IEventSystemHandler { virtual void OnDeselect(BaseEventData&) = 0; };
struct IMoveHandler : virtual IEventSystemHandler { virtual void OnMove(AxisEventData&) = 0; };
struct ISubmitHandler : virtual IEventSystemHandler { virtual void OnSubmit(BaseEventData&) = 0; };
struct ICancelHandler : virtual IEventSystemHandler { virtual void OnCancel(BaseEventData&) = 0; };

class ExecuteEvents {
public:
    // Calls fn on every enabled handler of type H on `go`; true when there was one. The handlers
    // are those enabled when the event arrives: one that hides the object (or adds a component)
    // does not keep the event from the object's other handlers.
    template <typename H, typename F>
    static bool Execute(GameObject* go, F fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<H*> handlers;
        for (Component* c : go->components())
            if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) handlers.push_back(h);
        for (H* h : handlers) fn(*h);
        return !handlers.empty();
    }
    // The object itself or its nearest ancestor with an enabled handler of type H; null when none.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            for (Component* c : t->gameObject()->components())
                if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return t->gameObject();
        return nullptr;
    }
    // Execute on the nearest handler; returns the object that handled it (or null).
    template <typename H, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

// Turns the pointer (touch 0, or the left mouse button) into UI events each frame, in the Input
// phase: raycasts the UI in reverse draw order (masks and canvas groups respected), sends enter/
// exit, down/up/click, begin drag/drag/end drag (after `pixelDragThreshold` pixels of movement),
// drop and scroll to the nearest handlers.
class EventSystem {
public:
    static void Install();
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // Every UI hit under the screen point, nearest first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when the pointer is over a raycast target of the UI.
    bool IsPointerOverGameObject() const;
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    const PointerEventData& pointer() const { return pointer_; }

    // One frame of pointer processing (the Input phase calls it).
    void Process();
    // Forgets the pointer state (Engine::Reset leaves objects gone; call before a new test).
    void Reset();

private:
    void ProcessPress(Vector2 pos);
    void ProcessMove(Vector2 pos);
    void ProcessRelease(Vector2 pos);
    void UpdateHover(GameObject* hit);
    void ProcessKeys();
    PointerEventData pointer_;
    Ref<GameObject> selected_;
    Ref<GameObject> press_, drag_, enter_;
    bool pressed_ = false;
    bool touchActive_ = false;
};
