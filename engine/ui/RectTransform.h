#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"

// The transform of UI objects: a rectangle placed relative to the parent's rectangle by anchors
// (normalised points of the parent), a pivot (normalised point of this rectangle), the anchored
// position (pivot relative to the anchor reference point) and sizeDelta (size beyond the anchors'
// span). When the parent's rectangle changes, the layout pass keeps anchoredPosition and moves the
// local position with it.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Like the anchors, keeps anchoredPosition (the rectangle moves around the pivot).
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(const Vector3& v);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local coordinates (the pivot is at the origin).
    Rect rect() const;
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Stretches over the whole parent.
    void StretchToParent();

    // Follows a change of the parent's rectangle (the layout pass calls it top down).
    void SyncWithParent();

    // Template keys (under "transform"): "anchorMin", "anchorMax", "pivot", "anchoredPosition",
    // "sizeDelta", plus the Transform keys.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void TakeOver(Transform& from) override;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 refCache_{};
    const Transform* refParent_ = nullptr;
    bool refValid_ = false;
};
