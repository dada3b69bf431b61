/*
 * Sizes UI trees to the screen and turns their meshes into screen-space triangles. Constructing a
 * canvas puts it in a shared registry and, the first time, hooks up the systems; from then on the
 * layout phase runs LayoutAll and a graphics layer runs DrawAll, both over the sorted list from
 * RootCanvases. DrawAll walks each tree depth first, handing clip and alpha down by value, while
 * WorldToScreen places the vertices. Drawing relies on the sizes and meshes that layout leaves
 * behind.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Graphics.h"
#include "engine/render2d/Screen.h"
#include "engine/render2d/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"


namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// No value in `a` means unclipped, which is not the same as an empty clip. Disjoint inputs keep a
// zero-sized rectangle, so the content stays hidden: x spans 0 to 100 and 150 to 200 give x0 =
// 150, x1 = 100 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct DrawState {
    std::optional<Rect> clip;  // screen, bottom-left origin
    float alpha = 1;
};

void DrawGraphic(DrawList& list, const Canvas& cv, const Graphic& g, const DrawState& st) {
    const VertexHelper& mesh = g.mesh();
    if (mesh.currentVertCount() == 0 || st.alpha <= 0) return;
    Matrix4x4 m = g.transform()->localToWorldMatrix();
    Color tint = g.tint();
    tint.a *= st.alpha;
    float h = static_cast<float>(Screen::height());
    // Static so that the buffer keeps its capacity from one graphic to the next.
    static std::vector<DrawVertex> verts;
    verts.clear();
    for (const UIVertex& v : mesh.vertices()) {
        Vector2 s = cv.WorldToScreen(m.MultiplyPoint(v.position));
        verts.push_back(DrawList::Vertex(s.x, h - s.y, v.color * tint, v.uv0.x, 1 - v.uv0.y));
    }
    std::optional<Rect> clip;
    // The draw list counts y from the top, so the flipped rectangle starts at the old top edge:
    // with h = 1920, y = 100 and height 200 it starts at 1920 - 300 = 1620.
    if (st.clip) clip = Rect{st.clip->x, h - st.clip->yMax(), st.clip->width, st.clip->height};
    const Texture* tex = g.mainTexture();
    bool grey = g.material() && g.material()->grey();
    list.AddTriangles(tex, grey, clip ? &*clip : nullptr, verts.data(), static_cast<int>(verts.size()),
                      mesh.indices().data(), mesh.currentIndexCount());
}

// `st` is a copy, so what a node changes reaches its descendants but not its siblings.
void DrawNode(DrawList& list, const Canvas& cv, Transform* t, DrawState st) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (CanvasGroup* grp : go->GetComponents<CanvasGroup>())
        if (grp->enabled()) st.alpha = grp->ignoreParentGroups ? grp->alpha : st.alpha * grp->alpha;
    Mask* mask = go->GetComponent<Mask>();
    bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic;
    if (!hideOwn)
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->enabled()) DrawGraphic(list, cv, *g, st);
    // The clip narrows after the object's own graphics are drawn, so a RectMask2D cuts its
    // descendants and not itself.
    for (RectMask2D* m : go->GetComponents<RectMask2D>())
        if (m->enabled()) st.clip = Intersect(st.clip, m->ScreenRect());
    for (int i = 0; i < t->childCount(); ++i) DrawNode(list, cv, t->GetChild(i), st);
}

bool g_installed = false;
}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
    Install();
}
Canvas::~Canvas() { std::erase(Registry(), this); }

Camera* Canvas::worldCamera() const { return camera_.Get(); }
void Canvas::SetWorldCamera(Camera* cam) { camera_ = cam; }
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Blends the width and height ratios in log space, so doubling one and halving the other cancel
// out at match 0.5. A 2160 x 1920 screen with a 1080 x 1920 reference gives ratios 2 and 1, hence
// exp(0.5 * ln 2), about 1.41. The result is reused until the screen size, reference or match
// changes.
float Canvas::scaleFactor() const {
    Scale& s = scale_;
    if (s.width == Screen::width() && s.height == Screen::height() && s.reference.x == referenceResolution.x &&
        s.reference.y == referenceResolution.y && s.match == matchWidthOrHeight)
        return s.factor;
    float sw = static_cast<float>(Screen::width()) / referenceResolution.x;
    float sh = static_cast<float>(Screen::height()) / referenceResolution.y;
    float t = Mathf::Clamp01(matchWidthOrHeight);
    s = {Screen::width(), Screen::height(), referenceResolution, matchWidthOrHeight,
         std::exp(std::log(sw) * (1 - t) + std::log(sh) * t)};
    return s.factor;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (Camera* cam = worldCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Without a camera the canvas position maps to the screen centre: at scale 2 on a 1080 wide
    // screen, a point 100 units to its right lands at 540 + 200 = 740.
    Vector3 c = transform()->position();
    float k = scaleFactor();
    return {(world.x - c.x) * k + Screen::width() * 0.5f, (world.y - c.y) * k + Screen::height() * 0.5f};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Vector3 c = transform()->position();
    if (Camera* cam = worldCamera()) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // A screen point has no depth, so the result is put on the canvas's own z plane.
        return {w.x, w.y, c.z};
    }
    float k = scaleFactor();
    return {(screen.x - Screen::width() * 0.5f) / k + c.x, (screen.y - Screen::height() * 0.5f) / k + c.y, c.z};
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    float k = scaleFactor();
    Vector2 size{Screen::width() / k, Screen::height() / k};
    // Setters run only on a real change. Anchors must coincide, because sizeDelta is the full size
    // only when they do.
    if (rt->sizeDelta() != size || rt->anchorMin() != rt->anchorMax()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size);
    }
    if (Camera* cam = worldCamera()) {
        // Orthographic size is half the visible height. The camera then follows the canvas in x
        // and y but keeps its own z.
        cam->orthographicSize = size.y * 0.5f;
        Vector3 c = transform()->position();
        Vector3 cp = cam->transform()->position();
        if (cp.x != c.x || cp.y != c.y) cam->transform()->SetPosition({c.x, c.y, cp.z});
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        Transform* p = c->transform()->parent();
        // A nested canvas is left out because DrawNode reaches it through its parent's tree.
        if (p && p->gameObject()->GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Sibling order of the roots: compare the paths of sibling indices from the top.
    auto key = [](Canvas* c) {
        std::vector<int> k;
        for (Transform* t = c->transform(); t; t = t->parent()) k.insert(k.begin(), t->GetSiblingIndex());
        return k;
    };
    std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Vectors compare lexicographically, so path {0, 2} sorts before {1}, and a parent's path
        // before its descendants'.
        return key(a) < key(b);
    });
    return out;
}

void Canvas::LayoutAll() {
    for (Canvas* c : RootCanvases()) {
        // Fitting comes first: it adds a missing RectTransform and sets the root size that the
        // rebuild works from.
        c->FitToScreen();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

void Canvas::DrawAll(DrawList& list) {
    for (Canvas* c : RootCanvases()) DrawNode(list, *c, c->transform(), {});
}

void Canvas::Install() {
    // Every canvas constructor calls this, so the flag keeps the layer and the layout system from
    // being added twice.
    if (g_installed) return;
    g_installed = true;
    (void)UiComponents::Registered();
    Graphics::Install();
    Font::RegisterLoader();
    Graphics::AddLayer(100, DrawAll);
    Engine::AddSystem(Engine::Phase::Layout, LayoutAll);
    EventSystem::Install();
}

// The cached scale needs no reset here, as scaleFactor compares its inputs on each call.
void Canvas::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "referenceResolution", referenceResolution);
    props::Read(p, "matchWidthOrHeight", matchWidthOrHeight);
    props::Read(p, "sortingOrder", sortingOrder);
}
