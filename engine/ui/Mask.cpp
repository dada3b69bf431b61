/*
 * Turns rectangle masks into screen rectangles and intersects those above an object into one clip.
 * The walk starts at the parent, so a mask doesn't clip graphics on its own object; no enabled
 * mask gives no value.
 */
#include "engine/ui/Mask.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"


Rect RectMask2D::ScreenRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Canvas* cv = GetComponentInParent<Canvas>();
    if (!rt || !cv) return {};
    // Starts inverted so that the first corner sets both bounds. A rotated mask yields its
    // enclosing upright box.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : rt->GetWorldCorners()) {
        Vector2 s = cv->WorldToScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Rect> RectMask2D::ClipFor(const GameObject* go) {
    std::optional<Rect> clip;
    for (Transform* t = go->transform()->parent(); t; t = t->parent())
        for (RectMask2D* m : t->gameObject()->GetComponents<RectMask2D>()) {
            if (!m->enabled()) continue;
            Rect r = m->ScreenRect();
            if (!clip) {
                clip = r;
                continue;
            }
            // Masks that don't overlap give an empty clip: 0 to 100 and 150 to 200 would have
            // width -50, which is raised to 0.
            float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
            float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
            clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    return clip;
}

void Mask::LoadProperties(const nlohmann::json& p, TemplateContext&) { props::Read(p, "showMaskGraphic", showMaskGraphic); }
