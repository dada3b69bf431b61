/*
 * Tracks the sprite renderers that exist, lists the drawable ones in order and turns each into one
 * textured quad. SortedForDrawing filters and sorts; Draw then takes the sprite's local corners
 * through the object's matrix and the camera to screen pixels and adds the quad to the draw list.
 * worldBounds starts from the same corners. maskInteraction is only stored here: Draw does not
 * read it and uses the clip rectangle its caller passes.
 */
#include "engine/render2d/SpriteRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"


namespace {
// Grows by one per renderer and is not reused after a destruction, so ties in sortingOrder have
// one fixed answer.
uint64_t g_created = 0;
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> all;
    return all;
}

// The sprite's corners in its local space: bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> LocalCorners(const Sprite& s) {
    Vector2 size = s.worldSize();
    // The pivot lies at the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1 to 1 and y
    // 0 to 1.
    float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    return {Vector3{x0, y0, 0}, Vector3{x0, y0 + size.y, 0}, Vector3{x0 + size.x, y0 + size.y, 0},
            Vector3{x0 + size.x, y0, 0}};
}
}  // namespace

SpriteRenderer::SpriteRenderer() : creationOrder_(++g_created) { Registry().push_back(this); }
SpriteRenderer::~SpriteRenderer() { std::erase(Registry(), this); }

void SpriteRenderer::SetSprite(const std::string& name) { sprite = Atlas::GetSprite(name); }

std::vector<SpriteRenderer*> SpriteRenderer::SortedForDrawing() {
    std::vector<SpriteRenderer*> out;
    out.reserve(Registry().size());
    for (SpriteRenderer* s : Registry())
        if (s->IsAlive() && s->isActiveAndEnabled() && s->sprite && !s->sprite->missing()) out.push_back(s);
    // std::sort does not keep equal elements in place, so the creation order has to be compared
    // explicitly or overlapping sprites could swap.
    std::sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder_ < b->creationOrder_;
    });
    return out;
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Starts inverted, so the first corner replaces both ends; taking the minimum and maximum of
    // all four corners keeps the box right under rotation and negative scale.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : LocalCorners(*sprite)) {
        Vector3 w = m.MultiplyPoint(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Draw(DrawList& list, const Camera& cam, const Rect* clip) const {
    if (!sprite || sprite->missing()) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    Rect uv = sprite->uv();
    float u0 = uv.x, u1 = uv.xMax(), v0 = 1 - uv.y, v1 = 1 - uv.yMax();  // texture rows run downwards
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Listed in the corner order of LocalCorners: bottom-left, top-left, top-right, bottom-right.
    // Both must change together. Flips swap texture coordinates only, so the quad stays in place.
    const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v1, v0};
    auto corners = LocalCorners(*sprite);
    float h = static_cast<float>(Screen::height());
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 s = cam.WorldToScreenPoint(m.MultiplyPoint(corners[i]));
        // Turns a y counted from the bottom into one counted from the top: 100 in a 960 pixel
        // frame becomes 860.
        quad[i] = DrawList::Vertex(s.x, h - s.y, color, us[i], vs[i]);
    }
    list.AddQuad(sprite->texture.get(), material && material->grey(), clip, quad);
}

void SpriteRenderer::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    std::string name;
    // Keys that are absent or of the wrong type leave the current value alone.
    if (props::Read(p, "sprite", name)) SetSprite(name);
    props::Read(p, "color", color);
    props::Read(p, "sortingOrder", sortingOrder);
    props::Read(p, "flipX", flipX);
    props::Read(p, "flipY", flipY);
    std::string mat;
    if (props::Read(p, "material", mat)) material = Resources::Load<Material>(mat);
    std::string mask;
    if (props::Read(p, "maskInteraction", mask))
        maskInteraction = mask == "VisibleInsideMask"    ? SpriteMaskInteraction::VisibleInsideMask
                          : mask == "VisibleOutsideMask" ? SpriteMaskInteraction::VisibleOutsideMask
                                                         : SpriteMaskInteraction::None;
}
