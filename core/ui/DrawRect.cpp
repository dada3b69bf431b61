/*
 * Turns two opposite corners, given in either order, into five filled overlay rectangles: a faint
 * interior and four one-pixel edges.
 */
#include "core/ui/DrawRect.h"

#include <algorithm>

#include "core/ui/DebugGui.h"

void DrawRect::Draw(float startX, float startY, float endX, float endY) {
    Rect r(std::min(startX, endX), std::min(startY, endY), std::abs(endX - startX), std::abs(endY - startY));
    DebugGui::Label(r, "", Color(0, 1, 0, 0.1f), 0);
    const Color edge(0, 1, 0, 1);
    DebugGui::Label(Rect(r.x, r.y, r.width, 1), "", edge, 0);
    // Subtracting 1 keeps the bottom edge inside the rectangle.
    DebugGui::Label(Rect(r.x, r.y + r.height - 1, r.width, 1), "", edge, 0);
    DebugGui::Label(Rect(r.x, r.y, 1, r.height), "", edge, 0);
    DebugGui::Label(Rect(r.x + r.width - 1, r.y, 1, r.height), "", edge, 0);
}
