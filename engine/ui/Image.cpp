/*
 * Builds the mesh that shows a sprite, or a plain coloured rectangle when there is none.
 * OnPopulateMesh settles the rectangle and UVs, then hands over to the nine-part, filled or simple
 * form. Filled shapes become polygons whose UVs are measured against the whole rectangle, so a
 * partial fill uncovers the picture instead of squeezing it. Sprite and fill setters only mark the
 * mesh dirty; the geometry follows at the next Rebuild.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"


namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, float tx, float ty) { return {a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty}; }

// The rectangle shrunk to the sprite's aspect, centred on the pivot's side as the rect is.
Rect FitAspect(const Rect& r, const Sprite& s, Vector2 pivot) {
    // Guards the divisions below; a flat sprite or rectangle is left as it is.
    if (s.rect.height <= 0 || r.height <= 0) return r;
    float spriteAspect = s.rect.width / s.rect.height, rectAspect = r.width / r.height;
    Rect out = r;
    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so the height drops to
    // 50, and a pivot of 0.5 moves it up by 25.
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

// Appends a polygon (a fan around its first vertex) with UVs mapped from `r` to `uv`.
void AddPolygon(VertexHelper& vh, const std::vector<Vector2>& pts, const Rect& r, const Rect& uv, const Color& c) {
    if (pts.size() < 3) return;
    // Indices are relative to the vertices already in the helper, so the polygon can be added to a
    // mesh that is not empty.
    int base = vh.currentVertCount();
    for (Vector2 p : pts) {
        // A rectangle without width or height maps to the lower UV edge rather than dividing by
        // zero.
        float tx = r.width > 0 ? (p.x - r.x) / r.width : 0, ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
        vh.AddVert({p.x, p.y, 0}, c, {uv.x + uv.width * tx, uv.y + uv.height * ty});
    }
    // Four points give the triangles 0 1 2 and 0 2 3. The fan is right only if every point is
    // visible from the first one.
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) vh.AddTriangle(base, base + i, base + i + 1);
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetSprite(const std::string& atlasName) { SetSprite(Atlas::GetSprite(atlasName)); }

void Image::SetFillAmount(float f) {
    fillAmount_ = Mathf::Clamp01(f);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    // Without a usable sprite the rectangle keeps its present size.
    if (!sprite_ || sprite_->missing()) return;
    if (auto* rt = rectTransform()) {
        rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
        rt->SetSizeDelta(sprite_->rect.size());
    }
}

float Image::preferredWidth() { return sprite_ && !sprite_->missing() ? sprite_->rect.width : 0; }
float Image::preferredHeight() { return sprite_ && !sprite_->missing() ? sprite_->rect.height : 0; }

const Texture* Image::mainTexture() const {
    if (sprite_) return sprite_->texture.get();
    return Graphic::mainTexture();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    // A missing sprite draws nothing, whereas no sprite at all still draws the coloured rectangle.
    if (!rt || (sprite_ && sprite_->missing())) return;
    Rect r = rt->rect();
    Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    // Sliced images are left out, as their borders are there to absorb the stretching.
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced) r = FitAspect(r, *sprite_, rt->pivot());
    // A sliced image whose sprite has no border falls through to the simple rectangle.
    if (type_ == Type::Sliced && sprite_ && sprite_->hasBorder()) PopulateSliced(vh, r, uv);
    else if (type_ == Type::Filled) PopulateFilled(vh, r, uv);
    else vh.AddRect(r.min(), r.max(), color(), uv.min(), uv.max());
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r, const Rect& uv) {
    const Sprite& s = *sprite_;
    // Border in canvas units equals the border in pixels; shrink it when the rect is too small.
    float l = s.border.x, b = s.border.y, rr = s.border.z, t = s.border.w;
    // With borders of 20 on both sides and a width of 30, kx is 30 / 40 = 0.75. Each side becomes
    // 15 wide and the middle column vanishes.
    float kx = (l + rr) > r.width ? r.width / (l + rr) : 1, ky = (b + t) > r.height ? r.height / (b + t) : 1;
    const float xs[4] = {r.x, r.x + l * kx, r.xMax() - rr * kx, r.xMax()};
    const float ys[4] = {r.y, r.y + b * ky, r.yMax() - t * ky, r.yMax()};
    // The UV cuts use the unshrunk border, so a narrow rectangle squeezes the whole border picture
    // instead of cropping it. A border of 16 on a sprite 64 wide takes a quarter of the UV width.
    const float us[4] = {uv.x, uv.x + uv.width * l / s.rect.width, uv.xMax() - uv.width * rr / s.rect.width, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * b / s.rect.height, uv.yMax() - uv.height * t / s.rect.height,
                         uv.yMax()};
    // Columns or rows without extent are skipped, so at most nine rectangles are added.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                vh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color(), {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r, const Rect& uv) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // The references let the same arithmetic serve both axes.
        float& pos = horizontal ? part.x : part.y;
        float& len = horizontal ? part.width : part.height;
        float full = len;
        len = full * fillAmount_;
        // Origin 1 fills from the right or the top: at width 100 and amount 0.3 the part is 30
        // wide and starts 70 in.
        if (fillOrigin_ == 1) pos += full - len;
        AddPolygon(vh, {part.min(), {part.x, part.yMax()}, part.max(), {part.xMax(), part.y}}, r, uv, color());
        return;
    }
    PopulateRadial(vh, r, uv);
}

void Image::PopulateRadial(VertexHelper& vh, const Rect& r, const Rect& uv) {
    // The swept area is the rectangle clipped to a wedge: walk the rect's outline from the start
    // direction through `fillAmount` of the full angle, around the centre (for 90/180, a corner or an
    // edge midpoint).
    float full = fillMethod_ == FillMethod::Radial90 ? 90.0f : fillMethod_ == FillMethod::Radial180 ? 180.0f : 360.0f;
    Vector2 centre = r.center();
    float startDeg = 0;
    if (fillMethod_ == FillMethod::Radial360) {
        static const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
        // The mask keeps the index within the four entries whatever origin was loaded.
        startDeg = starts[fillOrigin_ & 3];
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 c[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float s[4] = {180, 90, 0, 270};
        Vector2 k = c[fillOrigin_ & 3];
        centre = Lerp2(r.min(), r.max(), k.x, k.y);
        startDeg = s[fillOrigin_ & 3];
    } else {
        // Corners run bottom left, top left, top right, bottom right. A clockwise fill from the
        // first starts at 90 degrees, pointing up, and turns towards 0, pointing right.
        static const Vector2 c[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float s[4] = {90, 0, 270, 180};
        Vector2 k = c[fillOrigin_ & 3];
        centre = Lerp2(r.min(), r.max(), k.x, k.y);
        startDeg = s[fillOrigin_ & 3];
    }
    // Angles grow counter-clockwise, so a clockwise sweep is negative. A Radial360 at 0.5 from the
    // bottom goes from 270 down to 90 and covers the left half.
    float sweep = full * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    float reach = (r.width + r.height) * 2;  // far enough to leave the rectangle
    std::vector<Vector2> pts{centre};
    // Slices span at most 3 degrees, so 180 degrees take 60 steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3.0f)));
    for (int i = 0; i <= steps; ++i) {
        float a = (startDeg + sweep * i / steps) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(a), std::sin(a)};
        // Clip the ray centre + dir * t to the rectangle.
        float t = reach;
        // The nearest edge ahead of the ray wins. The small threshold leaves out edges the ray
        // runs almost parallel to, where the division would blow up.
        if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, (r.x - centre.x) / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, (r.y - centre.y) / dir.y);
        // Rounding can put the centre slightly past an edge; the clamp stops the ray from going
        // backwards.
        pts.push_back(centre + dir * std::max(0.0f, t));
    }
    // A fan of thin slices follows the outline closely enough; corners are kept by adding them.
    std::vector<Vector2> outline{centre};
    // Joining points on two edges directly would cut the corner off. In a 100 x 100 rectangle at
    // the origin, {100, 98} and {97, 100} differ in both coordinates, so {100, 100} goes between
    // them: x from the first, y from the second.
    for (size_t i = 1; i < pts.size(); ++i) {
        if (i > 1) {
            Vector2 a = pts[i - 1], b = pts[i];
            bool onDifferentEdges = std::fabs(a.x - b.x) > 1e-3f && std::fabs(a.y - b.y) > 1e-3f;
            if (onDifferentEdges) {
                // The corner between them lies on a's edge and b's edge.
                Vector2 corner{std::fabs(a.x - r.x) < 1e-3f || std::fabs(a.x - r.xMax()) < 1e-3f ? a.x : b.x,
                               std::fabs(a.y - r.y) < 1e-3f || std::fabs(a.y - r.yMax()) < 1e-3f ? a.y : b.y};
                outline.push_back(corner);
            }
        }
        outline.push_back(pts[i]);
    }
    AddPolygon(vh, outline, r, uv, color());
}

void Image::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Graphic::LoadProperties(p, ctx);
    std::string s;
    if (props::Read(p, "sprite", s)) SetSprite(s);
    // Any name other than these two gives Simple.
    if (props::Read(p, "imageType", s)) type_ = s == "Sliced" ? Type::Sliced : s == "Filled" ? Type::Filled : Type::Simple;
    if (props::Read(p, "fillMethod", s)) {
        // The order must match the FillMethod values, since the index is cast to one. An unknown
        // name leaves the method unchanged.
        static const char* names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
        for (int i = 0; i < 5; ++i)
            if (s == names[i]) fillMethod_ = static_cast<FillMethod>(i);
    }
    props::Read(p, "fillOrigin", fillOrigin_);
    // This writes the field directly, past SetFillAmount, so the clamp to 0..1 is repeated here.
    if (props::Read(p, "fillAmount", fillAmount_)) fillAmount_ = Mathf::Clamp01(fillAmount_);
    props::Read(p, "fillClockwise", fillClockwise_);
    props::Read(p, "preserveAspect", preserveAspect_);
    SetAllDirty();
}
