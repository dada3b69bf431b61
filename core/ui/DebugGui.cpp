/*
 * Runs an immediate-mode overlay: components register when enabled, a draw-phase pass calls their
 * OnGUI, and the items they record are painted on a high layer. Taps wait in one list until a pass
 * takes them, so the buttons of that pass test the same presses. Items collect in a building list
 * that replaces the shown list only when the pass ends, so painting works on a whole pass. All
 * this state is static and shared by the behaviours.
 */
#include "core/ui/DebugGui.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/object/Ref.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Graphics.h"
#include "engine/ui/Font.h"

namespace {
// Above the interface's canvases.
constexpr int kOverlayLayer = 1000;
constexpr int kDefaultFontSize = 14;

std::vector<Ref<OnGuiBehaviour>>& Behaviours() {
    // A function-local static is built on first use, so the list exists whichever behaviour asks
    // first.
    static std::vector<Ref<OnGuiBehaviour>> list;
    return list;
}

void Fill(DrawList& list, const Rect& r, const Color& c) {
    const DrawVertex quad[4] = {DrawList::Vertex(r.x, r.y + r.height, c, 0, 0), DrawList::Vertex(r.x, r.y, c, 0, 0),
                                DrawList::Vertex(r.x + r.width, r.y, c, 0, 0),
                                DrawList::Vertex(r.x + r.width, r.y + r.height, c, 0, 0)};
    list.AddQuad(nullptr, false, nullptr, quad);
}

float TextWidth(Font& font, const std::u32string& text, int size) {
    float width = 0;
    for (char32_t c : text) width += font.GetGlyph(c, size).advance;
    return width;
}

// One line of text whose top-left corner is `at`, clipped to `clip`.
void Write(DrawList& list, const std::u32string& text, int size, Vector2 at, const Color& c, const Rect& clip) {
    Font& font = *Font::Default();
    float pen = at.x;
    const float baseline = at.y + font.ascent(size);
    for (char32_t ch : text) {
        const Font::Glyph& g = font.GetGlyph(ch, size);
        if (g.visible) {
            const float left = pen + g.box.x, right = left + g.box.width;
            // Glyph boxes measure upwards from the baseline while screen y grows downwards. With
            // baseline 20, box.y -2 and height 10, top is 12 and bottom is 22.
            const float top = baseline - (g.box.y + g.box.height), bottom = baseline - g.box.y;
            const float u0 = g.uv.x, u1 = g.uv.x + g.uv.width, v0 = 1 - g.uv.y, v1 = 1 - (g.uv.y + g.uv.height);
            const DrawVertex quad[4] = {DrawList::Vertex(left, bottom, c, u0, v0), DrawList::Vertex(left, top, c, u0, v1),
                                        DrawList::Vertex(right, top, c, u1, v1), DrawList::Vertex(right, bottom, c, u1, v0)};
            list.AddQuad(font.page().get(), false, &clip, quad);
        }
        // Invisible glyphs such as spaces draw nothing but still move the pen.
        pen += g.advance;
    }
}

// Text centred in the rectangle, or from its top-left corner.
void WriteIn(DrawList& list, const std::string& text, int size, const Rect& r, const Color& c, bool centred) {
    const std::u32string chars = DecodeUtf8(text);
    Vector2 at{r.x, r.y};
    if (centred) {
        Font& font = *Font::Default();
        // Text wider than the rectangle gets a start left of r.x; the clip in Write then cuts both
        // ends evenly.
        at.x = r.x + (r.width - TextWidth(font, chars, size)) / 2;
        at.y = r.y + (r.height - font.lineHeight(size)) / 2;
    }
    Write(list, chars, size, at, c, r);
}
}  // namespace

void DebugGui::Label(const Rect& rect, const std::string& text, const Color& color, int fontSize) {
    building_.push_back({Kind::Label, rect, text, color, fontSize});
}

void DebugGui::Box(const Rect& rect, const std::string& title) { building_.push_back({Kind::Box, rect, title}); }

bool DebugGui::Button(const Rect& rect, const std::string& text) {
    building_.push_back({Kind::Button, rect, text});
    // The answer comes from the presses taken at the start of this pass. A press does not get used
    // up, so overlapping buttons that contain it all return true.
    return std::any_of(presses_.begin(), presses_.end(), [&](Vector2 p) { return rect.Contains(p); });
}

void DebugGui::Press(Vector2 point) { pending_.push_back(point); }

void DebugGui::Install() {
    if (installed_) return;
    installed_ = true;
    Engine::AddSystem(Engine::Phase::Draw, RunPass, -10);
    Graphics::AddLayer(kOverlayLayer, Paint);
}

void DebugGui::Paint(DrawList& list) {
    for (const Item& item : shown_) {
        // A size of zero or less means the default of 14.
        const int size = item.fontSize > 0 ? item.fontSize : kDefaultFontSize;
        switch (item.kind) {
            case Kind::Label:
                if (item.text.empty())
                    Fill(list, item.rect, item.color);
                else
                    WriteIn(list, item.text, size, item.rect, item.color, false);
                break;
            case Kind::Box:
                Fill(list, item.rect, Color(0, 0, 0, 0.5f));
                // The title gets a strip 1.5 times the font size at the top of the box: 21 pixels
                // for size 14.
                WriteIn(list, item.text, size, Rect(item.rect.x, item.rect.y, item.rect.width, size * 1.5f),
                        Color::white(), true);
                break;
            case Kind::Button:
                Fill(list, item.rect, Color(0.4f, 0.4f, 0.4f, 0.9f));
                WriteIn(list, item.text, size, item.rect, Color::white(), true);
                break;
        }
    }
}

void DebugGui::RunPass() {
    // Emptying pending_ here means a tap that arrives during the pass is kept for the next one.
    presses_ = std::exchange(pending_, {});
    building_.clear();
    auto& list = Behaviours();
    std::erase_if(list, [](const Ref<OnGuiBehaviour>& b) { return !b; });
    // Iterates over a copy because OnGUI may enable or disable behaviours, which changes the
    // shared list and would invalidate the iteration.
    for (auto copy = list; auto& b : copy)
        if (OnGuiBehaviour* g = b.Get(); g && g->isActiveAndEnabled()) g->OnGUI();
    shown_ = building_;
    // Each press lasts for one pass; left in place, it would also answer a Button call made
    // outside a pass.
    presses_.clear();
}

void OnGuiBehaviour::OnEnable() {
    DebugGui::Install();
    Behaviours().emplace_back(this);
}

void OnGuiBehaviour::OnDisable() {
    std::erase_if(Behaviours(), [this](const Ref<OnGuiBehaviour>& b) { return b.Get() == this || !b; });
}
