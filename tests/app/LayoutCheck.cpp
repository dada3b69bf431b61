#include "tests/app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Screen.h"
#include "engine/render2d/Sprite.h"
#include "engine/render2d/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
// Screen pixels a part may pass an edge or another part by before it counts (rounding, outlines).
constexpr float kSlack = 2.0f;
// A drawn part this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// Share of a text's or button's area that must lie under an opaque part to count as hidden.
constexpr float kHiddenShare = 0.2f;
// An opaque part of another panel larger than this share of the screen hides that panel on purpose.
constexpr float kWholePanelShare = 0.4f;

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsInside(GameObject* go, GameObject* ancestor) {
    for (Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// The text without its colour tags, for the report.
std::string Shown(const Text& t) {
    std::string s = t.text(), out;
    bool tag = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (t.supportRichText() && s[i] == '<' && (s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0))
            tag = true;
        if (!tag) out += s[i] == '\n' ? ' ' : s[i];
        if (tag && s[i] == '>') tag = false;
    }
    return out;
}

bool HasWords(const Text& t) {
    for (char c : Shown(t))
        if (c != ' ' && c != '\t') return true;
    return false;
}

// The share of `region` (screen pixels) that an opaque image hides: its picture's solid pixels
// there (an outline, a star's points or a round icon's corners let the parts under it show).
float HiddenShare(const LayoutCheck::Drawn& over, const Rect& region) {
    auto* image = dynamic_cast<Image*>(over.graphic);
    if (!image || over.alpha < kOpaque || Area(region) <= 0) return 0;
    std::shared_ptr<Sprite> sprite = image->sprite();
    if (!sprite || sprite->missing()) return 1;
    const Texture& tex = *sprite->texture;
    const Rect& pic = sprite->rect;
    const Rect& drawn = over.screen;
    constexpr int kSamples = 12;
    int solid = 0;
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
            float sx = region.x + (i + 0.5f) * region.width / kSamples;
            float sy = region.y + (j + 0.5f) * region.height / kSamples;
            int px = static_cast<int>(pic.x + (sx - drawn.x) / drawn.width * pic.width);
            int py = static_cast<int>(pic.y + (sy - drawn.y) / drawn.height * pic.height);
            px = std::clamp(px, 0, tex.width() - 1);
            py = std::clamp(py, 0, tex.height() - 1);
            if ((tex.GetPixel(px, tex.height() - 1 - py) & 0xFF) > 200) ++solid;
        }
    return static_cast<float>(solid) / (kSamples * kSamples);
}

bool IsOverlay(GameObject* panel) {
    return panel && (panel->name.rfind("UI_Teach", 0) == 0 || panel->name.rfind("Panel_GameTeach", 0) == 0);
}

// Whether the panel takes every tap on the screen (a window over a backdrop, seen or not).
bool IsModal(GameObject* panel, const Rect& screen) {
    if (!panel) return false;
    for (Graphic* g : panel->GetComponentsInChildren<Graphic>()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        auto* rt = g->rectTransform();
        Canvas* canvas = g->GetComponentInParent<Canvas>();
        if (!rt || !canvas) continue;
        const auto c = rt->GetWorldCorners();
        Vector2 lo = canvas->WorldToScreen(c[0]), hi = canvas->WorldToScreen(c[2]);
        if (lo.x <= screen.x + 1 && lo.y <= screen.y + 1 && hi.x >= screen.xMax() - 1 && hi.y >= screen.yMax() - 1)
            return true;
    }
    return false;
}

// A graphic that takes taps over at least the whole screen's size: the backdrop of a popup.
bool IsBackdrop(Graphic* g, const Rect& screen) {
    auto* rt = g->rectTransform();
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!g->raycastTarget || !g->isActiveAndEnabled() || !rt || !canvas) return false;
    const auto c = rt->GetWorldCorners();
    Vector2 lo = canvas->WorldToScreen(c[0]), hi = canvas->WorldToScreen(c[2]);
    return hi.x - lo.x >= screen.width - 1 && hi.y - lo.y >= screen.height - 1;
}

// Whether `go` belongs to a popup of its panel: below an object with a backdrop.
bool InPopup(GameObject* go, GameObject* panel, const Rect& screen) {
    for (Transform* t = go->transform(); t && t->gameObject() != panel; t = t->parent())
        for (Graphic* g : t->gameObject()->GetComponents<Graphic>())
            if (IsBackdrop(g, screen)) return true;
    return false;
}

// Whether the graphic is what a finger taps: a button's face, or a picture with its own tap listener.
bool IsButtonFace(Graphic* g) {
    if (g->GetComponent<PlinthEventListener>()) return true;
    for (Transform* t = g->transform(); t; t = t->parent())
        if (auto* s = t->GetComponent<Selectable>()) return s->targetGraphic() == g;
    return false;
}

std::string Px(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " px"; }

struct Walker {
    std::vector<LayoutCheck::Drawn>& out;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    int order = 0;

    void Node(Transform* t, std::optional<Rect> clip, float alpha, GameObject* panelNow) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance())
            for (const auto& [path, obj] : ui->uiObjs)
                if (obj.Get() == go) panelNow = go;
        for (CanvasGroup* grp : go->GetComponents<CanvasGroup>())
            if (grp->enabled()) alpha = grp->ignoreParentGroups ? grp->alpha : alpha * grp->alpha;
        Mask* mask = go->GetComponent<Mask>();
        bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic;
        if (!hideOwn)
            for (Graphic* g : go->GetComponents<Graphic>())
                if (g->enabled()) Add(*g, clip, alpha, panelNow);
        for (RectMask2D* m : go->GetComponents<RectMask2D>())
            if (m->enabled()) clip = clip ? Intersect(*clip, m->ScreenRect()) : m->ScreenRect();
        for (int i = 0; i < t->childCount(); ++i) Node(t->GetChild(i), clip, alpha, panelNow);
    }

    void Add(Graphic& g, const std::optional<Rect>& clip, float alpha, GameObject* panelNow) {
        const VertexHelper& mesh = g.mesh();
        float a = g.color().a * g.tint().a * alpha;
        if (mesh.currentVertCount() == 0 || a <= 0.02f) return;
        Matrix4x4 m = g.transform()->localToWorldMatrix();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& v : mesh.vertices()) {
            Vector2 s = canvas->WorldToScreen(m.MultiplyPoint(v.position));
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        Rect r{x0, y0, x1 - x0, y1 - y0};
        if (clip) r = Intersect(r, *clip);
        if (Area(r) <= 0) return;
        out.push_back({&g, panelNow, r, a, order++});
    }
};
}  // namespace

std::string LayoutCheck::PathOf(GameObject* go) {
    std::string path = go->name;
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        bool isPanel = false;
        if (ui)
            for (const auto& [p, obj] : ui->uiObjs) isPanel = isPanel || obj.Get() == go;
        if (isPanel || (t->GetComponent<Canvas>() && !t->parent())) break;
        path = t->gameObject()->name + "/" + path;
        go = t->gameObject();
    }
    return path;
}

void LayoutCheck::Fault(GameObject* part, const std::string& what) {
    std::string line = screen_ + ": " + PathOf(part) + ": " + what;
    if (std::find(faults_.begin(), faults_.end(), line) == faults_.end()) faults_.push_back(line);
}

void LayoutCheck::Collect() {
    drawn_.clear();
    for (Canvas* c : Canvas::RootCanvases()) {
        Walker w{drawn_, c, nullptr, static_cast<int>(drawn_.size())};
        w.Node(c->transform(), std::nullopt, 1.0f, c->gameObject());
    }
    for (size_t i = 0; i < drawn_.size(); ++i) drawn_[i].order = static_cast<int>(i);
}

Rect LayoutCheck::Bounds(GameObject* part) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Drawn& d : drawn_) {
        if (!IsInside(d.graphic->gameObject(), part)) continue;
        x0 = std::min(x0, d.screen.x), y0 = std::min(y0, d.screen.y);
        x1 = std::max(x1, d.screen.xMax()), y1 = std::max(y1, d.screen.yMax());
    }
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

void LayoutCheck::KeepApart(GameObject* a, GameObject* b, const std::string& what) {
    if (drawn_.empty()) Collect();
    Rect ra = Bounds(a), rb = Bounds(b);
    Rect both = Intersect(ra, rb);
    if (both.width > kSlack && both.height > kSlack)
        Fault(a, what + ": over " + PathOf(b) + " by " + Px(both.width) + " x " + Px(both.height));
}

bool LayoutCheck::BehindBackdrop(const Drawn& under, const Drawn& over, const Rect& screen) const {
    for (int i = under.order + 1; i < over.order; ++i)
        if (IsBackdrop(drawn_[i].graphic, screen)) return true;
    return false;
}

void LayoutCheck::CheckFrame() {
    Collect();
    std::map<Graphic*, Rect> seen;
    for (const Drawn& d : drawn_) seen[d.graphic] = d.screen;
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const Drawn& d : drawn_) {
        GameObject* go = d.graphic->gameObject();
        auto* text = dynamic_cast<Text*>(d.graphic);
        Selectable* button = nullptr;
        for (Transform* t = go->transform(); t && !button; t = t->parent())
            if (auto* s = t->GetComponent<Selectable>(); s && s->targetGraphic() == d.graphic && s->IsInteractable())
                button = s;
        if (text && !HasWords(*text)) text = nullptr;
        if (!text && !button) continue;
        const std::string quoted = text ? " \"" + Shown(*text) + "\"" : "";

        if (text) {
            Text::Fit fit = text->Measure();
            Rect box = go->GetComponent<RectTransform>()->rect();
            if (fit.wordSplit) Fault(go, "a word split over two lines in a box " + Px(box.width) + " wide" + quoted);
            if (fit.shownLines < fit.lines)
                Fault(go, "shows " + std::to_string(fit.shownLines) + " of its " + std::to_string(fit.lines) +
                              " lines" + quoted);
            if (text->horizontalOverflow() == HorizontalWrapMode::Overflow && fit.widest > box.width + kSlack)
                Fault(go, "a line " + Px(fit.widest) + " wide in a box " + Px(box.width) + " wide" + quoted);
            if (text->verticalOverflow() == VerticalWrapMode::Overflow && fit.lines > 1 &&
                fit.height > box.height + kSlack)
                Fault(go, std::to_string(fit.lines) + " lines " + Px(fit.height) + " tall in a box " +
                              Px(box.height) + " tall" + quoted);
        }

        // A part wholly off the screen is parked there until it slides in.
        const Rect& r = d.screen;
        if (Area(Intersect(r, screen)) <= 0) continue;
        // A backdrop that takes a tap anywhere reaches past the screen on purpose.
        const bool backdrop = IsBackdrop(d.graphic, screen);
        // A part on its way in or out is looked at where it stops.
        auto last = lastSeen_.find(d.graphic);
        const bool moving = last != lastSeen_.end() && (std::abs(last->second.x - r.x) > 0.5f || std::abs(last->second.y - r.y) > 0.5f);
        if (moving) continue;
        float out = std::max({screen.x - r.x, r.xMax() - screen.xMax(), screen.y - r.y, r.yMax() - screen.yMax()});
        if (out > kSlack && edges_ && !backdrop) Fault(go, "reaches " + Px(out) + " out of the screen" + quoted);

        // A button stands on the plate it belongs to (its parent's sliced picture), not over its edge.
        if (button && button->gameObject() == go)
            if (Transform* up = go->transform()->parent())
                if (auto* plate = up->GetComponent<Image>(); plate && plate->enabled() && plate->type() == Image::Type::Sliced)
                    for (const Drawn& p : drawn_)
                        if (p.graphic == plate) {
                            // Past two edges at once is a badge on the plate's corner (a close button).
                            const Rect& q = p.screen;
                            const float pasts[4] = {q.x - r.x, r.xMax() - q.xMax(), q.y - r.y, r.yMax() - q.yMax()};
                            float past = 0;
                            int edges = 0;
                            for (float v : pasts)
                                if (v > kSlack) past = std::max(past, v), ++edges;
                            if (edges == 1)
                                Fault(go, "reaches " + Px(past) + " past the edge of " + PathOf(up->gameObject()));
                        }

        GameObject* own = button ? button->gameObject() : go;
        for (const Drawn& over : drawn_) {
            if (over.order <= d.order || !dynamic_cast<Image*>(over.graphic) || over.alpha < kOpaque) continue;
            Rect both = Intersect(r, over.screen);
            if (Area(both) <= kHiddenShare * Area(r)) continue;
            GameObject* og = over.graphic->gameObject();
            if (IsInside(og, own) || (lifted_ && IsInside(og, lifted_))) continue;
            if (over.panel != d.panel && Area(over.screen) > kWholePanelShare * Area(screen)) continue;
            // The switch between two screens covers the screen on purpose while it runs.
            if (PathOf(og).rfind("UI_SwitchAnimation", 0) == 0) continue;
            // The pointing hand is over what it points at on purpose.
            if (IsOverlay(over.panel) && og->name == "hand") continue;
            // A tutorial's box stands over the dimmed screen on purpose; its buttons may not.
            if (over.panel != d.panel && IsOverlay(over.panel)) {
                if (!IsButtonFace(over.graphic)) continue;
            } else if (over.panel != d.panel && IsModal(over.panel, screen)) {
                continue;  // a window that takes every tap hides the screen under it on purpose
            } else if (over.panel == d.panel && (BehindBackdrop(d, over, screen) ||
                                                 (InPopup(og, over.panel, screen) && !InPopup(go, d.panel, screen)))) {
                continue;  // so does a popup over the rest of its panel
            }
            if (Area(both) * HiddenShare(over, both) > kHiddenShare * Area(r))
                Fault(go, "under " + PathOf(og) + " (" + Px(both.width) + " x " + Px(both.height) + ")" + quoted);
        }
    }
    lastSeen_ = std::move(seen);
}

std::string LayoutCheck::Report() const {
    std::ostringstream s;
    for (const std::string& f : faults_) s << f << "\n";
    return s.str();
}
