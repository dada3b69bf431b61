/*
 * Turns anchors, pivot and sizeDelta into a rectangle and a local position. Size is never stored:
 * rect() works it out from the parent's rect(), up the chain, on each call. The position is stored
 * only as the Transform's local position, so the anchored position is that minus an anchor
 * reference point. The reference last used is cached with its parent, and SyncWithParent compares
 * it with the live one to move the object after the parent has changed size.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"


namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Vector2 RectTransform::ParentSize() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect().size() : Vector2{};
}

// The point, in the parent's local coordinates, that anchoredPosition is measured from: the
// pivot's fraction of the way between the anchors. For a parent spanning -100 to 100, anchors 0
// and 1 and pivot 0.25 give -50. Without a RectTransform parent it is the origin.
Vector2 RectTransform::AnchorReference() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    if (!p) return {};
    Rect pr = p->rect();
    Vector2 a = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
    // The local position still matches the cached reference if the parent has resized since, so
    // the live one would give a false value until SyncWithParent runs. After a change of parent
    // the cache no longer applies.
    Vector2 ref = (refValid_ && refParent_ == parent()) ? refCache_ : AnchorReference();
    Vector3 lp = localPosition();
    return {lp.x - ref.x, lp.y - ref.y};
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    refCache_ = AnchorReference();
    refParent_ = parent();
    refValid_ = true;
    SetLocalPosition({refCache_.x + v.x, refCache_.y + v.y, localPosition().z});
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetAnchoredPosition({v.x, v.y});
    Vector3 lp = localPosition();
    SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::SyncWithParent() {
    Vector2 live = AnchorReference();
    // Moves by the shift of the reference, so a reference going from 100 to 150 adds 50 to x.
    // Under a new parent the old reference means nothing, and the live one is only recorded.
    if (refValid_ && refParent_ == parent() && live != refCache_) {
        Vector3 lp = localPosition();
        SetLocalPosition({lp.x + live.x - refCache_.x, lp.y + live.y - refCache_.y, lp.z});
    }
    refCache_ = live;
    refParent_ = parent();
    refValid_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must be read before the anchors change, since without a valid cache it is computed from
    // them.
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(ap);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and position 0, going from -50 to -30 makes d 20, the size 80 and the position 10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition({ap.x + d.x * (1 - pivot_.x), ap.y + d.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition({ap.x + d.x * pivot_.x, ap.y + d.y * pivot_.y});
}

Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    Vector2 size{(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    Vector2 sd = sizeDelta_;
    // Solves rect()'s size formula for sizeDelta: 150 wanted, in a parent 200 wide with an anchor
    // span of 0.5, gives 50.
    if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMax(), 0}),
            m.MultiplyPoint({r.xMax(), r.y, 0})};
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::TakeOver(Transform& from) {
    Transform::TakeOver(from);
    if (auto* r = dynamic_cast<RectTransform*>(&from)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        // The cached reference goes along with the local position it belongs to; otherwise
        // anchoredPosition could change in the takeover.
        refCache_ = r->refCache_;
        refParent_ = r->refParent_;
        refValid_ = r->refValid_;
    }
}

void RectTransform::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Transform::LoadProperties(p, ctx);
    props::Read(p, "anchorMin", anchorMin_);
    props::Read(p, "anchorMax", anchorMax_);
    props::Read(p, "pivot", pivot_);
    props::Read(p, "sizeDelta", sizeDelta_);
    Vector2 ap;
    // Comes after the anchors and pivot, which the reference depends on. With neither position key
    // the pivot goes to the reference point; "position" alone leaves the local position as it is.
    if (props::Read(p, "anchoredPosition", ap)) SetAnchoredPosition(ap);
    else if (!p.contains("position")) SetAnchoredPosition({0, 0});
    Changed();
}
