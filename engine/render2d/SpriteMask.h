#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render2d/Sprite.h"

// A rectangle in the world (the bounds of its sprite at its transform) that sprites with a mask
// interaction are drawn inside or outside of.
class SpriteMask : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;
    std::shared_ptr<Sprite> sprite;
    Rect worldBounds() const;
    static std::vector<SpriteMask*> Active();
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
