/*
 * Recolours a text mesh by height: ModifyMesh turns each vertex's y into a fraction between the
 * lowest and highest vertex, and CenterColor maps that fraction to a colour through two blends
 * that meet at center.
 */
#include "core/ui/TextGradient.h"

#include <algorithm>

#include "engine/resources/Template.h"

void TextGradient::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    auto& verts = vh.vertices();
    auto [lo, hi] = std::minmax_element(verts.begin(), verts.end(),
                                        [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    const float minY = lo->position.y, height = hi->position.y - lo->position.y;
    for (UIVertex& v : verts) {
        // A mesh of no height lies all on its lowest line.
        const float f = height > 0 ? (v.position.y - minY) / height : 0.0f;
        v.color = CenterColor(bottomColor, topColor, f).ToColor();
    }
}

Color32 TextGradient::CenterColor(Color32, Color32, float time) const {
    // The extremes give one flat colour, and returning early for 1 also keeps the last division
    // below from dividing by zero.
    if (center == 0.0f) return bottomColor;
    if (center == 1.0f) return topColor;
    Color32 mid = Color32::Lerp(bottomColor, topColor, 0.5f);
    // With center 0.25, a vertex at 0.1 is 40% of the way from bottomColor to mid, and one at
    // 0.625 is halfway from mid to topColor.
    if (time < center) return Color32::Lerp(bottomColor, mid, time / center);
    return Color32::Lerp(mid, topColor, (time - center) / (1 - center));
}

void TextGradient::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    Color c;
    if (props::Read(props, "topColor", c)) topColor = Color32::From(c);
    if (props::Read(props, "bottomColor", c)) bottomColor = Color32::From(c);
    props::Read(props, "center", center);
}
