/*
 * Computes the sizes and positions of child rectangles for rows, columns and grids, and fits an
 * object to its content. The groups work in both directions: the preferred sizes add up the
 * children for whoever asks, and SetLayout later divides the actual rectangle among the same
 * children. Both take their list from Children and their sizes from shared helpers, so a change
 * there affects measuring and placing together. Positions are worked out from the top-left corner
 * with y downwards, and Place turns them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"


namespace {
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Tests activeSelf, so an inactive ancestor doesn't empty the list. Child order is kept and
// decides the order of placement.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(transform()->GetChild(i));
        if (rt && rt->gameObject()->activeSelf() && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

// With both anchors on one point the size delta is the size itself. The anchored position refers
// to the pivot and y points up: a 100 by 40 child with a centred pivot at (10, 20) gets (60, -40).
void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vector2 pv = child->pivot();
    child->SetAnchoredPosition({x + pv.x * w, -(y + (1 - pv.y) * h)});
}

// The remainder by 3 is the column and the quotient the row, each giving a factor of 0, 0.5 or 1.
// Value 5 means 1 across and 0.5 down, so 100 in 300 is offset by 200 or 100. Content larger than
// the space gives a negative offset and overflows.
float LayoutGroup::AlignOffset(int axis, float available, float size) const {
    int a = static_cast<int>(childAlignment);
    float k = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    return (available - size) * k;
}

void LayoutGroup::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    std::vector<float> pad;
    if (props::Read(p, "padding", pad) && pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
    std::string s;
    if (props::Read(p, "childAlignment", s)) ParseTextAnchor(s, childAlignment);
}

// An axis the group doesn't control uses the child's present size, which Place then writes back
// unchanged.
float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* c, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    if (!control) return Size(c->rect(), axis);
    return axis == 0 ? LayoutUtility::GetPreferredWidth(c) : LayoutUtility::GetPreferredHeight(c);
}

// Sizes add up along the main axis, while the largest counts across it. A row of 50, 30 and 40
// with spacing 10 needs 140 plus padding. The test for an empty list matters because size() - 1 is
// unsigned and would wrap.
float HorizontalOrVerticalLayoutGroup::Preferred(int axis) const {
    auto kids = Children();
    int main = vertical_ ? 1 : 0;
    float total = 0;
    for (RectTransform* c : kids) total = axis == main ? total + ChildSize(c, axis) : std::max(total, ChildSize(c, axis));
    if (axis == main && !kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

float HorizontalOrVerticalLayoutGroup::preferredWidth() { return Preferred(0); }
float HorizontalOrVerticalLayoutGroup::preferredHeight() { return Preferred(1); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto kids = Children();
    if (kids.empty()) return;
    Rect r = self->rect();
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const float availMain = Size(r, main) - (main == 0 ? padding.horizontal() : padding.vertical());
    const float availCross = Size(r, cross) - (cross == 0 ? padding.horizontal() : padding.vertical());
    std::vector<float> sizes;
    float used = spacing * static_cast<float>(kids.size() - 1);
    for (RectTransform* c : kids) {
        sizes.push_back(ChildSize(c, main));
        used += sizes.back();
    }
    bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Spare space is shared equally, and only when the group controls this axis. Two children of
    // 100 with spacing 20 in 400 use 220, so each gains 90. Children are not shrunk when they need
    // more than there is.
    if (controlMain && expandMain && used < availMain) {
        float extra = (availMain - used) / static_cast<float>(kids.size());
        for (float& s : sizes) s += extra;
        used = availMain;
    }
    bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    float pos = (main == 0 ? padding.left : padding.top) + AlignOffset(main, availMain, used);
    for (size_t i = 0; i < kids.size(); ++i) {
        float cs = ChildSize(kids[i], cross);
        // Across the main axis a controlled child fills the space or is capped to it; an
        // uncontrolled one keeps its size and may stick out.
        if (controlCross && expandCross) cs = availCross;
        else if (controlCross) cs = std::min(cs, availCross);
        float crossPos = (cross == 0 ? padding.left : padding.top) + AlignOffset(cross, availCross, cs);
        if (main == 0) Place(kids[i], pos, crossPos, sizes[i], cs);
        else Place(kids[i], crossPos, pos, cs, sizes[i]);
        pos += sizes[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    LayoutGroup::LoadProperties(p, ctx);
    props::Read(p, "spacing", spacing);
    props::Read(p, "childControlWidth", childControlWidth);
    props::Read(p, "childControlHeight", childControlHeight);
    props::Read(p, "childForceExpandWidth", childForceExpandWidth);
    props::Read(p, "childForceExpandHeight", childForceExpandHeight);
}

void GridLayoutGroup::GridShape(int& columns, int& rows) const {
    int n = static_cast<int>(Children().size());
    // At least 1, since the count is used as a divisor below.
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Division rounded up: 7 children in 3 columns need 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        RectTransform* self = rectTransform();
        float width = self ? self->rect().width - padding.horizontal() : cellSize.x;
        // N columns have N - 1 gaps, so one spacing is added to the width before dividing. A width
        // of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3; the small addend keeps
        // rounding from turning that into 2.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        columns = std::min(columns, std::max(1, n));
        rows = (n + columns - 1) / columns;
    }
}

float GridLayoutGroup::preferredWidth() {
    int c, r;
    GridShape(c, r);
    return padding.horizontal() + c * cellSize.x + std::max(0, c - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() {
    int c, r;
    GridShape(c, r);
    return padding.vertical() + r * cellSize.y + std::max(0, r - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto kids = Children();
    int columns, rows;
    GridShape(columns, rows);
    // A fixed column count can exceed the number of children; aligning by the used columns keeps a
    // short single row from being offset by empty cells.
    int usedColumns = std::min(columns, static_cast<int>(kids.size()));
    Rect r = self->rect();
    float w = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float x0 = padding.left + AlignOffset(0, r.width - padding.horizontal(), w);
    float y0 = padding.top + AlignOffset(1, r.height - padding.vertical(), h);
    for (size_t i = 0; i < kids.size(); ++i) {
        // GridShape gives 0 columns only when there are no children, and then this loop doesn't
        // run.
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(kids[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    LayoutGroup::LoadProperties(p, ctx);
    props::Read(p, "cellSize", cellSize);
    props::Read(p, "spacing", spacing);
    std::string s;
    if (props::Read(p, "constraint", s))
        constraint = s == "FixedColumnCount" ? Constraint::FixedColumnCount
                     : s == "FixedRowCount"  ? Constraint::FixedRowCount
                                             : Constraint::Flexible;
    props::Read(p, "constraintCount", constraintCount);
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    if (horizontalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, horizontalFit == FitMode::MinSize
                                                                           ? LayoutUtility::GetMinWidth(rt)
                                                                           : LayoutUtility::GetPreferredWidth(rt));
    // The height is asked for after the width is set, because it can depend on it: a flexible grid
    // counts its rows from the current width.
    if (verticalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, verticalFit == FitMode::MinSize
                                                                         ? LayoutUtility::GetMinHeight(rt)
                                                                         : LayoutUtility::GetPreferredHeight(rt));
}

void ContentSizeFitter::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    auto mode = [](const std::string& s) {
        // An unknown name falls back to Unconstrained, which leaves that axis alone.
        return s == "MinSize" ? FitMode::MinSize : s == "PreferredSize" ? FitMode::PreferredSize : FitMode::Unconstrained;
    };
    std::string s;
    if (props::Read(p, "horizontalFit", s)) horizontalFit = mode(s);
    if (props::Read(p, "verticalFit", s)) verticalFit = mode(s);
}
