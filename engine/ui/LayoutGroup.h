#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object (those not ignoring layout), top down, in the layout
// pass. Children are anchored to the top-left corner and get positions (and sizes, where the group
// controls them) from the group.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // "padding" [left, right, top, bottom], "childAlignment".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* rectTransform() const;
    // Puts a child at (x, y) from the parent's top-left corner (y downwards) with the size.
    static void Place(RectTransform* child, float x, float y, float w, float h);
    // Offset inside `available` for content of `size`, by the alignment on an axis (0 x, 1 y).
    float AlignOffset(int axis, float available, float size) const;
};

// A row (Horizontal) or a column (Vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    float preferredWidth() override;
    float preferredHeight() override;
    void SetLayout() override;
    // "spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth",
    // "childForceExpandHeight", plus the group's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float ChildSize(RectTransform* c, int axis) const;
    float Preferred(int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size in rows (filled left to right, then down), as many columns as fit unless a
// column or row count is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float preferredWidth() override;
    float preferredHeight() override;
    void SetLayout() override;
    // Columns and rows for the current children and width.
    void GridShape(int& columns, int& rows) const;
    // "cellSize", "spacing", "constraint", "constraintCount", plus the group's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};

// Sizes its own rectangle to the preferred (or minimum) size of its content.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout() override;
    bool selfController() const override { return true; }
    // "horizontalFit", "verticalFit": "Unconstrained", "MinSize", "PreferredSize".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
