/*
 * Reworks a UI mesh in place, through the VertexHelper handed to ModifyMesh. Shadow and Outline go
 * through Compose, which multiplies the geometry. Gradient keeps the vertex count and recolours
 * whatever vertices it finds, copies added by an effect that ran earlier included.
 */
#include "engine/ui/MeshEffects.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"


void Shadow::Compose(VertexHelper& vh, const std::vector<Vector2>& offsets) const {
    // Copied out first, because Clear empties the helper that the copies are then written back
    // into.
    const std::vector<UIVertex> verts = vh.vertices();
    const std::vector<int> idx = vh.indices();
    vh.Clear();
    auto append = [&](Vector2 d, bool shadow) {
        int base = vh.currentVertCount();
        for (UIVertex v : verts) {
            v.position.x += d.x;
            v.position.y += d.y;
            if (shadow) {
                Color c = effectColor;
                if (useGraphicAlpha) c.a *= v.color.a;
                v.color = c;
            }
            vh.AddVert(v);
        }
        // Indices are shifted to the copy's own first vertex: a four-vertex quad under Outline
        // gets bases 0, 4, 8, 12 and 16, the last for the original.
        for (int i : idx) vh.indices().push_back(base + i);
    };
    for (Vector2 d : offsets) append(d, true);
    append({0, 0}, false);
}

void Shadow::ModifyMesh(VertexHelper& vh) { Compose(vh, {effectDistance}); }

void Shadow::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "effectColor", effectColor);
    props::Read(p, "effectDistance", effectDistance);
    props::Read(p, "useGraphicAlpha", useGraphicAlpha);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    const float dx = effectDistance.x, dy = effectDistance.y;
    Compose(vh, {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}});
}

void Gradient::ModifyMesh(VertexHelper& vh) {
    auto& verts = vh.vertices();
    if (verts.empty()) return;
    auto [lo, hi] = std::minmax_element(verts.begin(), verts.end(),
                                        [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    float y0 = lo->position.y, h = hi->position.y - y0;
    for (UIVertex& v : verts) {
        // A mesh without height takes topColor throughout; otherwise a vertex at y 15 in a mesh
        // from 10 to 30 gets t = 0.25.
        float t = h > 0 ? (v.position.y - y0) / h : 1;
        v.color = v.color * Color::Lerp(bottomColor, topColor, t);
    }
}

void Gradient::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "topColor", topColor);
    props::Read(p, "bottomColor", bottomColor);
}
