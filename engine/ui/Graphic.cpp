/*
 * Keeps a graphic's mesh in step with its colour and rectangle. Setters only mark the mesh dirty;
 * Rebuild later clears it, lets OnPopulateMesh fill it, and passes it through the enabled effects.
 * Effects therefore start from a fresh mesh and never pile up on their earlier output.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/render2d/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
uint64_t g_graphicsCreated = 0;
}

Graphic::Graphic() : creationOrder_(++g_graphicsCreated) {}
Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& c) {
    // Setting the same colour again costs no rebuild.
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }
const Texture* Graphic::mainTexture() const { return Texture::White().get(); }

void Graphic::Rebuild() {
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->rect().size() : Vector2{};
    // Only the size is compared, so moving the object does not rebuild. The initial built size of
    // -1, -1 matches no normal rectangle.
    if (!meshDirty_ && size == builtSize_) return;
    meshDirty_ = false;
    builtSize_ = size;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    for (BaseMeshEffect* fx : GetComponents<BaseMeshEffect>())
        if (fx->enabled()) fx->ModifyMesh(mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    vh.AddRect(r.min(), r.max(), color_, {0, 0}, {1, 1});
}

// Takes the point from screen to world through the canvas, then into local space, where the
// rectangle lies. Points on the edges count as hits. raycastTarget is not looked at here.
bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    Canvas* cv = canvas();
    if (!rt || !cv) return false;
    Vector3 local = rt->InverseTransformPoint(cv->ScreenToWorld(screenPoint));
    Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void Graphic::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "color", color_);
    props::Read(p, "raycastTarget", raycastTarget);
    std::string mat;
    if (props::Read(p, "material", mat)) material_ = Resources::Load<Material>(mat);
    // The colour was written directly, past SetColor, so the mesh must be marked here.
    SetAllDirty();
}

// Rebuild skips disabled effects, so switching one on or off changes the mesh and has to mark it
// dirty.
void BaseMeshEffect::OnEnable() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}
