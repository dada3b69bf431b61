#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render2d/Material.h"
#include "engine/ui/VertexHelper.h"

class Canvas;
class RectTransform;
class Texture;

// Something the UI draws: a mesh in the object's rectangle with a colour. Its mesh is rebuilt in
// the layout pass when marked dirty; mesh effects (Outline, Shadow, Gradient) on the same object
// modify it. The drawn colour is colour x tint (the tint is what Button transitions set) x the
// alpha of the enclosing canvas groups.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    Color color() const { return color_; }
    void SetColor(const Color& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    Color tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    bool raycastTarget = true;
    std::shared_ptr<Material> material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Creation order: ties in drawing are never left to chance.
    uint64_t creationOrder() const { return creationOrder_; }

    virtual void SetVerticesDirty() { meshDirty_ = true; }
    virtual void SetLayoutDirty() { meshDirty_ = true; }
    void SetAllDirty() { SetVerticesDirty(); SetLayoutDirty(); }
    // Rebuilds the mesh now if it is dirty or the rectangle changed (the layout pass calls this).
    void Rebuild();
    // The mesh as last built, effects applied (local space).
    const VertexHelper& mesh() const { return mesh_; }
    virtual const Texture* mainTexture() const;

    // True when the screen point falls on this graphic (its rectangle, seen by `cam`).
    virtual bool Raycast(Vector2 screenPoint) const;

    // "color", "raycastTarget", "material" ("GraySprite").
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetAllDirty(); }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
    bool meshDirty_ = true;
    Vector2 builtSize_{-1, -1};
    uint64_t creationOrder_;
};

// A component that changes the mesh of the graphic on its object (Outline, Shadow, Gradient).
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
