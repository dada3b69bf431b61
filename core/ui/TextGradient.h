#pragma once
#include "core/ui/Color32.h"
#include "engine/ui/Graphic.h"

// A vertical colour gradient over a text's whole mesh (all lines together), from bottomColor at the
// lowest vertex to topColor at the highest, with the middle colour at `center`. Replaces the
// label's own colour.
class TextGradient : public BaseMeshEffect {
public:
    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};
    float center = 0.5f;

    void ModifyMesh(VertexHelper& vh) override;
    Color32 CenterColor(Color32 bc, Color32 tc, float time) const;
    // "topColor", "bottomColor", "center".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
