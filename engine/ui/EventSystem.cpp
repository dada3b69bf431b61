/*
 * Turns mouse, touch and key state into calls on UI handlers, using one shared system that runs in
 * the input phase. Process picks the pointer position, raycasts the canvases and keeps the front
 * hit, then updates hover, press, drag, release, scroll and keys in that order. The press stage
 * records which objects own the press and the drag, and the later stages send their events to
 * those owners even when the pointer has moved elsewhere. Handlers receive the same mutable
 * pointer data, so a value set by one stage or handler is seen by the next.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace {
EventSystem g_system;

// Graphics that can be hit, in draw order.
void CollectTargets(Transform* t, std::vector<Graphic*>& out) {
    GameObject* go = t->gameObject();
    // An inactive object drops its whole subtree, while a disabled graphic drops only itself.
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) out.push_back(g);
    for (int i = 0; i < t->childCount(); ++i) CollectTargets(t->GetChild(i), out);
}

bool InsideMasks(const GameObject* go, Vector2 p) {
    std::optional<Rect> clip = RectMask2D::ClipFor(go);
    // No clip value means no mask applies, so the point passes; otherwise points on the edges
    // count as inside.
    if (!clip) return true;
    return p.x >= clip->x && p.x <= clip->xMax() && p.y >= clip->y && p.y <= clip->yMax();
}

// The chain from `go` up to its root.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}
}  // namespace

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Engine::Phase::Input, [] { g_system.Process(); }, 100);
}

EventSystem* EventSystem::current() { return &g_system; }

// Walks both the canvases and each canvas's graphics in reverse draw order, so what was drawn last
// comes first in the result. Groups, masks and the graphic's own test must all accept the point.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> targets;
        CollectTargets((*it)->transform(), targets);
        for (auto g = targets.rbegin(); g != targets.rend(); ++g) {
            GameObject* go = (*g)->gameObject();
            if (!CanvasGroup::BlocksRaycastsFor(go) || !InsideMasks(go, screenPoint) || !(*g)->Raycast(screenPoint))
                continue;
            hits.push_back({go, *g, screenPoint, (*it)->ScreenToWorld(screenPoint)});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    // A finger takes precedence over the mouse here, and the raycast is done afresh instead of
    // reusing the last frame's hit.
    Vector2 p = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    return !RaycastAll(p).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    BaseEventData data;
    data.selectedObject = go;
    // Stored before the handlers run, so one that asks for the current selection already sees the
    // new object.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
}

// Clears the state silently: no exit, up or end drag events are sent.
void EventSystem::Reset() {
    pointer_ = PointerEventData{};
    selected_ = nullptr;
    press_ = drag_ = enter_ = nullptr;
    pressed_ = false;
}

// Compares the old and new ancestor chains and notifies only the objects that differ. Moving from
// button A to button B in the same panel sends exit to A and enter to B, and nothing to the panel.
// Exits run from the innermost object outwards, enters from the outermost inwards.
void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = enter_.Get();
    if (old == hit) return;
    auto oldChain = Chain(old), newChain = Chain(hit);
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    pointer_.pointerEnter = hit;
    enter_ = hit;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    // Set last, so enter handlers still find the previous chain in `hovered`.
    pointer_.hovered = newChain;
}

void EventSystem::ProcessPress(Vector2 pos) {
    PointerEventData& d = pointer_;
    // Both positions start equal, so the drag distance is measured from zero.
    d.position = d.pressPosition = pos;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* hit = d.pointerCurrentRaycast.gameObject;
    Canvas* cv = hit ? hit->GetComponentInParent<Canvas>() : nullptr;
    d.pressEventCamera = cv ? cv->worldCamera() : nullptr;
    GameObject* target = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // The nearest down handler owns the press; a click handler is looked up only when there is
    // none.
    if (!target) target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Checked after the down handlers have run, so a target that selected itself keeps the
    // selection, while a press elsewhere clears it.
    if (GameObject* sel = selected_.Get(); sel && sel != target) SetSelectedGameObject(nullptr);
    float now = Time::unscaledTime;
    // Counts quick presses on the same target. Presses at 1.0, 1.2 and 1.4 seconds count 1, 2 and
    // 3, because clickTime moves forward with each press; a gap of 0.3 or more starts again at 1.
    d.clickCount = (target && target == d.lastPress && now - d.clickTime < 0.3f) ? d.clickCount + 1 : 1;
    d.clickTime = now;
    press_ = target;
    d.pointerPress = target;
    d.rawPointerPress = hit;
    // The drag owner is searched for separately and may be another object, such as a scrolling
    // ancestor of the pressed button.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    drag_ = drag;
    d.pointerDrag = drag;
    // Runs after useDragThreshold was set to true, so a handler can clear it to start dragging
    // without the minimum distance.
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    pressed_ = true;
}

void EventSystem::ProcessMove(Vector2 pos) {
    PointerEventData& d = pointer_;
    d.delta = pos - d.position;
    d.position = pos;
    d.pointerPress = press_.Get();
    d.pointerDrag = drag_.Get();
    GameObject* drag = drag_.Get();
    // With no drag handler the click stays possible, however far the pointer travels.
    if (!drag) return;
    if (!d.dragging) {
        float moved = (pos - d.pressPosition).magnitude();
        // With a threshold of 10, a distance of 9 pixels is still a press and 10 begins the drag.
        // The distance is taken from the press point, so slow movement adds up.
        if (d.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag ends the press of anything else: no click follows.
        if (GameObject* p = press_.Get(); p && p != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            press_ = nullptr;
            d.pointerPress = nullptr;
        }
        // Applies even when the same object owns press and drag: it still gets its up event on
        // release, but no click.
        d.eligibleForClick = false;
    }
    // OnDrag follows OnBeginDrag in the same frame, and keeps coming while the pointer is held
    // still.
    if (d.IsPointerMoving() || d.dragging)
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(Vector2 pos) {
    PointerEventData& d = pointer_;
    d.delta = pos - d.position;
    d.position = pos;
    GameObject* hit = d.pointerCurrentRaycast.gameObject;
    GameObject* press = press_.Get();
    d.pointerPress = press;
    // The up event goes to the press owner, even if the pointer is no longer over it.
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the nearest click handler under the release point to be the press owner. If a
    // child with a down handler took the press, its parent's click handler gets nothing.
    if (press && press == clickTarget && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    // The drop is delivered before the end of the drag, and `dragging` is still true for both.
    if (GameObject* drag = drag_.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Kept for the click count of the next press; it is null when a drag took the press away, so
    // counting restarts.
    d.lastPress = press;
    d.dragging = false;
    d.eligibleForClick = false;
    press_ = drag_ = nullptr;
    d.pointerPress = d.pointerDrag = d.rawPointerPress = nullptr;
    pressed_ = false;
}

void EventSystem::ProcessKeys() {
    GameObject* sel = selected_.Get();
    if (!sel) return;
    BaseEventData data;
    data.selectedObject = sel;
    // `sel` is read once, so a submit in this frame goes to the same object even if this handler
    // changes the selection.
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    if (!sendNavigationEvents) return;
    if (Input::GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Process() {
    Vector2 pos = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0), held = Input::GetMouseButton(0);
    // A touch screen without a mouse: the first finger is the pointer.
    if (!down && !up && !held && Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        pos = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !up;
    }
    auto hits = RaycastAll(pos);
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    pointer_.pointerId = -1;
    if (GameObject* h = pointer_.pointerCurrentRaycast.gameObject) {
        Canvas* cv = h->GetComponentInParent<Canvas>();
        pointer_.enterEventCamera = cv ? cv->worldCamera() : nullptr;
    }
    // Hover is updated before the press, so an object gets its enter event before its down event.
    UpdateHover(pointer_.pointerCurrentRaycast.gameObject);
    if (down) ProcessPress(pos);
    else if (pressed_ && (held || up)) ProcessMove(pos);
    // Not an else branch: a tap that goes down and up within one frame is pressed and released in
    // the same call.
    if (up && pressed_) ProcessRelease(pos);
    if (!down && !held && !up) pointer_.position = pos;
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        pointer_.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pointer_.pointerCurrentRaycast.gameObject,
                                                        [&](IScrollHandler& h) { h.OnScroll(pointer_); });
    }
    // Keys come last, so an object selected by this frame's press gets its update at once.
    ProcessKeys();
}
