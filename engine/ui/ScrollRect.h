/*
 * Lets the pointer move one rectangle inside another: the five handler interfaces take in drags
 * and the wheel, and LateUpdate gives the component a per-frame step. Settings are plain public
 * fields, while the two RectTransforms are changed through setters. The private fields hold the
 * drag flag and start positions from one call to the next.
 */
#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

#include "engine/ui/RectTransform.h"

// Scrolls `content` inside `viewport` (its own rectangle when none) by dragging and the scroll
// wheel, with inertia after a fling and elastic (or clamped) edges. Normalised positions run 0..1:
// vertical 1 is the top, horizontal 0 the left edge.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* rt);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt);
    // Assigning one of these settings runs no code, so a new value counts from the next time it is
    // read. By default the vertical axis is on and the horizontal one off.
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.0f;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    // Clears the velocity and nothing else: dragging_ keeps its value, so a drag under way is
    // still reported by dragging().
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // "content", "viewport" (paths), "horizontal", "vertical", "movementType", "elasticity",
    // "inertia", "decelerationRate", "scrollSensitivity".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void LateUpdate() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // Const, like the bounds helpers: it hands back an offset for a given delta without changing
    // this component's own fields.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPointer(const PointerEventData& e, Vector2& out) const;
    void SetContentPosition(Vector2 p);
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;

    // Both start out empty and a Ref can yield null, so code using them needs a null check.
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
};
