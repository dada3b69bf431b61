#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

// A copy of the mesh behind it, moved by effectDistance, in effectColor (alpha multiplied by the
// vertex alpha when useGraphicAlpha).
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    void ModifyMesh(VertexHelper& vh) override;
    // "effectColor", "effectDistance", "useGraphicAlpha".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    // Rebuilds the mesh as shadow copies at the offsets, then the original on top.
    void Compose(VertexHelper& vh, const std::vector<Vector2>& offsets) const;
};

// Four shadows around the mesh (±x, ±y).
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

// Tints the mesh from bottomColor at its lowest vertex to topColor at its highest.
class Gradient : public BaseMeshEffect {
public:
    Color topColor = Color::white();
    Color bottomColor = Color::black();
    void ModifyMesh(VertexHelper& vh) override;
    // "topColor", "bottomColor".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
