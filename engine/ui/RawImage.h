#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render2d/Texture.h"
#include "engine/ui/Graphic.h"

// A whole texture (or the part `uvRect` names) in the rectangle, without an atlas sprite: video
// frames, models drawn into a texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); SetVerticesDirty(); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r; SetVerticesDirty(); }
    void SetNativeSize();
    const Texture* mainTexture() const override;
    // "texture" (a resource path of a PNG), "uvRect" [x, y, w, h], plus Graphic's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};
