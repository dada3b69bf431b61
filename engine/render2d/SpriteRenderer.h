#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render2d/Material.h"
#include "engine/render2d/Sprite.h"

class DrawList;
class Camera;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite in the world at its transform. Sprites draw by `sortingOrder`, then in the order
// the renderers were created. A missing sprite draws nothing.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Null: the default material. Material::Grey() draws in grey.
    std::shared_ptr<Material> material;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Sets the sprite by atlas name (a missing name logs once and draws nothing).
    void SetSprite(const std::string& name);
    uint64_t creationOrder() const { return creationOrder_; }
    // The sprite's world bounds (min xy, size) as drawn now.
    Rect worldBounds() const;

    // "sprite", "color", "sortingOrder", "flipX", "flipY", "material".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

    // Every enabled renderer in draw order (sorting order, then creation order).
    static std::vector<SpriteRenderer*> SortedForDrawing();
    void Draw(DrawList& list, const Camera& cam, const Rect* clip) const;

private:
    uint64_t creationOrder_;
};
