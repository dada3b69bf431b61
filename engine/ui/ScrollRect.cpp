/*
 * Moves a content rectangle behind a viewport in response to dragging, the wheel, inertia and
 * normalised positions. Limits are worked out in the viewport's local space: ContentBounds gives
 * the content's box there, and CalculateOffset the correction that closes a gap at an edge. Input
 * handlers apply a move at once, mostly through SetContentPosition, which also raises
 * onValueChanged. LateUpdate measures the speed during a drag and afterwards uses it to coast or
 * to spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"


namespace {
float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

// Shortens an overshoot so that it grows ever more slowly and stays below viewSize: 50 past the
// edge of a view of 100 gives about 21.6. The sign of the input is kept.
float RubberDelta(float over, float viewSize) {
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Moves towards the target like a damped spring, with the speed carried between calls by the
// caller. The polynomial approximates exponential decay, so one step stays stable for a long dt.
// dt must be above zero, which LateUpdate checks.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target: it then lands exactly there and the speed becomes
    // 0, so there is no bounce.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* rt) { content_ = rt; }
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    // Without an assigned viewport the object's own rectangle serves, so one of the two must be a
    // RectTransform.
    return dynamic_cast<RectTransform*>(transform());
}
void ScrollRect::SetViewport(RectTransform* rt) { viewport_ = rt; }

Rect ScrollRect::ViewBounds() const { return viewport()->rect(); }

// The box around the content's four corners in viewport space, which covers scale and rotation. It
// is never smaller than the view, and CalculateOffset relies on that. Needs a content.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view grows around its pivot, so it rests at its pivot's side.
    Rect view = ViewBounds();
    Vector2 pivot = c->pivot();
    if (b.width < view.width) {
        float d = view.width - b.width;
        // Content 60 wide in a view of 100 with pivot 0 keeps its left edge and is extended to the
        // right; with pivot 1 it is extended to the left.
        b.x -= d * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        float d = view.height - b.height;
        b.y -= d * pivot.y;
        b.height = view.height;
    }
    return b;
}

// The correction needed if the content were moved by delta from where it is now. It is zero for
// free movement and on axes that are switched off.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content()) return offset;
    Rect view = ViewBounds(), b = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float mn = Axis(b.min(), a) + Axis(delta, a), mx = Axis(b.max(), a) + Axis(delta, a);
        float maxOffset = Axis(view.max(), a) - mx, minOffset = Axis(view.min(), a) - mn;
        // Since the box is at least as large as the view, only one side can have a gap. A view
        // from 0 to 100 with content from 10 to 210 gives -10, which brings the left edges
        // together.
        if (a == 0) SetAxis(offset, a, minOffset < -0.001f ? minOffset : maxOffset > 0.001f ? maxOffset : 0);
        else SetAxis(offset, a, maxOffset > 0.001f ? maxOffset : minOffset < -0.001f ? minOffset : 0);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content();
    Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its present position whatever the caller computed. A move that changes
    // nothing raises no event.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& e, Vector2& out) const {
    Canvas* cv = GetComponentInParent<Canvas>();
    if (!cv) return false;
    Vector3 p = viewport()->InverseTransformPoint(cv->ScreenToWorld(e.position));
    out = {p.x, p.y};
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content() || !isActiveAndEnabled() || !LocalPointer(e, pointerStart_)) return;
    contentStart_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!dragging_ || !content() || !LocalPointer(e, local)) return;
    // Measured from where the drag began, not from the last event, so clamping and rubber banding
    // do not add up and the content follows the pointer again on the way back.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(pos - content()->anchoredPosition());
    pos += offset;
    // The offset has already put the content on the edge. Taking away the shortened overshoot lets
    // it hang over by that much, since offset points back inwards.
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content() || !isActiveAndEnabled()) return;
    Vector2 d = e.scrollDelta;
    // Anchored y grows upwards, so a positive wheel step has to lower the content to show what is
    // above.
    d.y *= -1;
    // A list that scrolls on one axis also obeys the other wheel direction when that is the
    // stronger one.
    if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    Vector2 pos = content()->anchoredPosition() + d * scrollSensitivity;
    // The wheel stops at the edge even in Elastic mode; only dragging and inertia can overshoot.
    if (movementType == MovementType::Clamped || movementType == MovementType::Elastic)
        pos += CalculateOffset(pos - content()->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // A stopped clock would cause a division by zero in the speed calculations below.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float v = Axis(velocity, a);
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float cur = Axis(pos, a);
                SetAxis(pos, a, SmoothDamp(cur, cur + Axis(offset, a), v, elasticity, dt));
                // Below one unit per second the speed is cut to 0, so the motion ends instead of
                // creeping on.
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: a rate
                // of 0.25 leaves half the speed after half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(pos, a, Axis(pos, a) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity, a, v);
        }
        // Inertia may have carried the content over the edge in this step, so the new position is
        // corrected before it is applied.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    // Blends in the speed of the last frame by dt * 10, so at 0.02 s a fifth of it counts. This
    // evens out uneven pointer events and leaves the release speed for inertia.
    if (dragging_ && inertia) {
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, fresh, dt * 10);
    }
    prevPosition_ = c->anchoredPosition();
}

float ScrollRect::Normalized(int axis) const {
    if (!content()) return 0;
    Rect view = ViewBounds(), b = ContentBounds();
    float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other. Otherwise a view from 0 to 100 over content from -50 to 250 hides 200 and gives 0.25;
    // 0 is the left or bottom end.
    if (hidden <= 0) return Axis(view.min(), axis) > Axis(b.min(), axis) ? 1.0f : 0.0f;
    return (Axis(view.min(), axis) - Axis(b.min(), axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content()) return;
    Rect view = ViewBounds(), b = ContentBounds();
    float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
    // The inverse of Normalized: with 200 hidden and the view starting at 0, a value of 0.25 puts
    // the content's low edge at -50. The value is not clamped, and a locked axis is moved too.
    float targetMin = Axis(view.min(), axis) - value * hidden;
    Vector2 pos = content()->anchoredPosition();
    SetAxis(pos, axis, Axis(pos, axis) + targetMin - Axis(b.min(), axis));
    RectTransform* c = content();
    // Tiny differences are ignored, so writing back the current value neither stops the motion nor
    // raises an event.
    if (std::fabs(Axis(c->anchoredPosition(), axis) - Axis(pos, axis)) > 0.01f) {
        c->SetAnchoredPosition(pos);
        velocity = {};
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    std::string s;
    // A name that is not found clears the reference; for "viewport" that means falling back to the
    // object's own rectangle.
    if (props::Read(p, "content", s)) content_ = dynamic_cast<RectTransform*>(ctx.Find(s) ? ctx.Find(s)->transform() : nullptr);
    if (props::Read(p, "viewport", s)) viewport_ = dynamic_cast<RectTransform*>(ctx.Find(s) ? ctx.Find(s)->transform() : nullptr);
    props::Read(p, "horizontal", horizontal);
    props::Read(p, "vertical", vertical);
    // Any other string selects Elastic.
    if (props::Read(p, "movementType", s))
        movementType = s == "Unrestricted" ? MovementType::Unrestricted
                       : s == "Clamped"    ? MovementType::Clamped
                                           : MovementType::Elastic;
    props::Read(p, "elasticity", elasticity);
    props::Read(p, "inertia", inertia);
    props::Read(p, "decelerationRate", decelerationRate);
    props::Read(p, "scrollSensitivity", scrollSensitivity);
}
