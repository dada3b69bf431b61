#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render2d/Texture.h"

// A named part of a texture. `rect` is in texture pixels with y from the bottom, `pivot` is
// normalised (0.5, 0.5 is the centre), `border` (left, bottom, right, top pixels) drives sliced
// drawing. A sprite whose texture is null is a missing one: it draws nothing.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{};
    float pixelsPerUnit = 100.0f;

    bool missing() const { return !texture; }
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // UV rectangle (0..1, y up) of the sprite inside its texture.
    Rect uv() const;
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
};
