/*
 * Builds sprites and converts their pixel rectangle into fractions of the texture.
 */
#include "engine/render2d/Sprite.h"

// In a 200 x 100 texture, the rect (50, 25, 100, 50) gives (0.25, 0.25, 0.5, 0.5).
Rect Sprite::uv() const {
    if (!texture) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(tex);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}
