/*
 * Assembles one shared draw list per frame by running registered drawing functions in order.
 * Install adds the sprite world as a layer and hooks BuildFrame into the engine's Draw phase.
 * BuildFrame then clears the list and lets each layer append to it, so later layers paint over
 * earlier ones. The list returned by frame() is the same object each time, refilled in place by
 * the next build.
 */
#include "engine/render2d/Graphics.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Render2dComponents.h"
#include "engine/render2d/Screen.h"
#include "engine/render2d/SpriteMask.h"
#include "engine/render2d/SpriteRenderer.h"

namespace {
struct Layer {
    int order;
    std::function<void(DrawList&)> draw;
};
// Keyed by id; ids only grow, so walking the map gives the order in which layers were added.
std::map<int, Layer>& Layers() {
    static std::map<int, Layer> layers;
    return layers;
}
int g_nextLayer = 1;
DrawList g_frame;

// Screen rectangle (top-left origin) of a world rectangle seen by `cam`.
Rect ToClip(const Camera& cam, const Rect& world) {
    Vector3 a = cam.WorldToScreenPoint({world.x, world.y, 0});
    Vector3 b = cam.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    float h = static_cast<float>(Screen::height());
    // Screen points count y from the bottom and clips from the top, so the upper edge becomes y.
    // With height 600 and edges at 400 and 500, the clip starts at 100 and is 100 high.
    return {a.x, h - b.y, b.x - a.x, b.y - a.y};
}

void DrawMasked(DrawList& list, const Camera& cam, const SpriteRenderer& sr, const std::vector<SpriteMask*>& masks) {
    if (masks.empty()) {
        if (sr.maskInteraction == SpriteMaskInteraction::None) sr.Draw(list, cam, nullptr);
        return;
    }
    if (sr.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        for (SpriteMask* m : masks) {
            Rect clip = ToClip(cam, m->worldBounds());
            sr.Draw(list, cam, &clip);
        }
        return;
    }
    // Outside the (first) mask: the four bands around it.
    Rect hole = ToClip(cam, masks.front()->worldBounds());
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The bands do not overlap, so a translucent sprite is not blended twice. In an 800 x 600
    // frame, a hole at 300, 200 of 100 x 50 leaves 800 x 200 above, 800 x 350 below, 300 x 50 on
    // the left and 400 x 50 on the right.
    const Rect bands[4] = {{0, 0, w, std::max(0.0f, hole.y)},
                           {0, hole.yMax(), w, std::max(0.0f, h - hole.yMax())},
                           {0, hole.y, std::max(0.0f, hole.x), hole.height},
                           {hole.xMax(), hole.y, std::max(0.0f, w - hole.xMax()), hole.height}};
    for (const Rect& b : bands) sr.Draw(list, cam, &b);
}

void DrawWorld(DrawList& list) {
    auto sprites = SpriteRenderer::SortedForDrawing();
    auto masks = SpriteMask::Active();
    // Cameras form the outer loop, so everything a deeper-valued camera draws lands on top of the
    // cameras before it.
    for (Camera* cam : Camera::allCameras()) {
        for (SpriteRenderer* sr : sprites) {
            // The & 31 keeps the shift within the 32 bits of the mask; a larger shift would be
            // undefined.
            if (!(cam->cullingMask & (1u << (sr->gameObject()->layer & 31)))) continue;
            if (sr->maskInteraction == SpriteMaskInteraction::None) sr->Draw(list, *cam, nullptr);
            else DrawMasked(list, *cam, *sr, masks);
        }
    }
}
}  // namespace

void Graphics::Install() {
    static bool installed = false;
    // A second run would add the world layer and the draw system again, and so draw everything
    // twice.
    if (installed) return;
    installed = true;
    (void)Render2dComponents::Registered();
    Atlas::RegisterLoaders();
    Material::RegisterLoader();
    AddLayer(0, DrawWorld);
    Engine::AddSystem(Engine::Phase::Draw, [] { BuildFrame(); });
}

int Graphics::AddLayer(int order, std::function<void(DrawList&)> draw) {
    int id = g_nextLayer++;
    Layers()[id] = {order, std::move(draw)};
    return id;
}

void Graphics::RemoveLayer(int id) { Layers().erase(id); }

void Graphics::BuildFrame() {
    Camera* main = Camera::main();
    g_frame.Clear(main ? main->backgroundColor : Color{0.12f, 0.13f, 0.18f, 1});
    // These pointers stay valid when a draw function adds a layer, which then waits for the next
    // frame. It must not remove a layer that is still to be drawn.
    std::vector<const Layer*> ordered;
    for (auto& [id, layer] : Layers()) ordered.push_back(&layer);
    // Stable, so layers of equal order draw in the order they were added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Layer* a, const Layer* b) { return a->order < b->order; });
    for (const Layer* l : ordered) l->draw(g_frame);
}

const DrawList& Graphics::frame() { return g_frame; }
