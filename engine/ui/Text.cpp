/*
 * Turns a string into one coloured quad per visible glyph. Parse strips the rich-text tags and
 * gives each remaining character its colour, Layout breaks those runs into lines with pen
 * positions, and OnPopulateMesh aligns the lines in the rectangle and emits the quads. Measure and
 * the preferred sizes go through the same Parse and Layout, so their figures agree with the mesh
 * as long as wrapping and line-height rules stay the same in all of them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"


// One character left after the tags are stripped, line breaks included. Line refers to runs by
// index, so the vector from Parse must outlive the use of its lines.
struct Text::Run {
    char32_t c;
    Color color;
};

// chars and xs run in parallel. pen counts every advance while width stops at the last non-blank,
// so "ab " with advances of 10 has pen 30 and width 20, and alignment ignores the trailing blank.
struct Text::Line {
    std::vector<int> chars;  // indices into the runs
    std::vector<float> xs;   // pen x of each
    float width = 0;         // without trailing blanks
    float pen = 0;
};

namespace {
// Decides both where a line may wrap and what is left out of its width. The ideographic space
// (0x3000) and the no-break space (0xA0) count as blanks too.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

bool NamedColor(const std::string& v, Color& out) {
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()}};
    for (auto& [n, c] : names)
        if (v == n) return out = c, true;
    // The '#' test keeps out anything TryParseHtml might accept beyond hex notation, so names are
    // limited to the table above. An empty v is fine, as v[0] is then the terminator.
    return Color::TryParseHtml(v, out) && v[0] == '#';
}

// Length of a recognised tag at s[i] ('<'), or 0; opens/closes a colour on the stack.
size_t MatchTag(const std::u32string& s, size_t i, std::vector<Color>& stack) {
    size_t end = s.find(U'>', i);
    if (end == std::u32string::npos) return 0;
    std::string tag = EncodeUtf8(s.substr(i + 1, end - i - 1));
    if (tag.rfind("color=", 0) == 0) {
        Color c;
        std::string v = tag.substr(6);
        // Quotes are optional: color="red" and color=red give the same result.
        if (v.size() > 1 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // An unknown colour makes the whole tag unrecognised, so it is drawn as ordinary text.
        if (!NamedColor(v, c)) return 0;
        stack.push_back(c);
        return end - i + 1;
    }
    if (tag == "/color") {
        // The bottom entry is the label's own colour and must stay, since Parse reads stack.back()
        // for each character. A surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return end - i + 1;
    }
    // Size, bold and italic tags are removed from the text but change nothing in how it is drawn.
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0)
        return end - i + 1;
    return 0;
}
}  // namespace

bool ParseTextAnchor(const std::string& name, TextAnchor& out) {
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    // The index is cast straight to the enum, so the names must keep the order of TextAnchor.
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return out = static_cast<TextAnchor>(i), true;
    return false;
}

Text* Text::AddLabel(GameObject* go, const std::string& text, int size, Color color) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->raycastTarget = false;
    return t;
}

Text::Text() { raycastTarget = true; }

void Text::SetText(const std::string& t) {
    // Setting the same string again costs no rebuild, so callers may do it every frame.
    if (t == text_) return;
    text_ = t;
    SetAllDirty();
}

Font& Text::UsedFont() const { return font_ ? *font_ : *Font::Default(); }
const Texture* Text::mainTexture() const { return UsedFont().page().get(); }

std::vector<Text::Run> Text::Parse(const std::string& s) const {
    std::u32string u = DecodeUtf8(s);
    std::vector<Run> out;
    std::vector<Color> stack{color()};
    for (size_t i = 0; i < u.size(); ++i) {
        if (richText_ && u[i] == U'<')
            if (size_t n = MatchTag(u, i, stack)) {
                // The loop's own ++i supplies the last step past the '>'.
                i += n - 1;
                continue;
            }
        Color c = stack.back();
        // A tagged colour is faded by the label's alpha: tag alpha 1 in a label of alpha 0.5 gives
        // 0.5. The base colour already holds that alpha, and multiplying again would give 0.25.
        c.a *= stack.size() > 1 ? color().a : 1.0f;
        out.push_back({u[i], c});
    }
    return out;
}

// Greedy line breaking; a negative maxWidth means breaks at '\n' alone. There is always at least
// one line, even for empty text. wordSplit is set to true but never reset, so the caller must
// start it at false.
std::vector<Text::Line> Text::Layout(const std::vector<Run>& runs, float maxWidth, bool* wordSplit) {
    Font& font = UsedFont();
    std::vector<Line> lines(1);
    auto place = [&](int idx) {
        Line& l = lines.back();
        l.chars.push_back(idx);
        l.xs.push_back(l.pen);
        l.pen += font.GetGlyph(runs[idx].c, fontSize_).advance;
        if (!IsBlank(runs[idx].c)) l.width = l.pen;
    };
    size_t i = 0;
    while (i < runs.size()) {
        char32_t c = runs[i].c;
        if (c == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // Blanks are placed without a width check, so they may hang over the right edge instead of
        // starting a new line.
        if (IsBlank(c)) {
            place(static_cast<int>(i++));
            continue;
        }
        // A word: Latin letters up to a blank, or a single wide character.
        size_t j = i + 1;
        if (!IsWideCodePoint(c))
            while (j < runs.size() && runs[j].c != U'\n' && !IsBlank(runs[j].c) && !IsWideCodePoint(runs[j].c)) ++j;
        float w = 0;
        for (size_t k = i; k < j; ++k) w += font.GetGlyph(runs[k].c, fontSize_).advance;
        // The word moves down whole if it does not fit: with maxWidth 100, pen 60 and w 50, 110 is
        // too wide. A line still without visible text is not broken, which avoids an empty line
        // before an overlong word. The 0.01 absorbs rounding.
        if (maxWidth >= 0 && lines.back().width > 0 && lines.back().pen + w > maxWidth + 0.01f) lines.emplace_back();
        for (size_t k = i; k < j; ++k) {
            float adv = font.GetGlyph(runs[k].c, fontSize_).advance;
            // Splits a word wider than a line: glyphs of 20 in a width of 100 go five to a line. A
            // line takes its first glyph whatever its width.
            if (maxWidth >= 0 && lines.back().width > 0 && lines.back().pen + adv > maxWidth + 0.01f) {
                lines.emplace_back();
                if (wordSplit) *wordSplit = true;
            }
            place(static_cast<int>(k));
        }
        i = j;
    }
    return lines;
}

// Counts without layout, so glyphs on lines cut off by truncation are included.
int Text::VisibleGlyphCount(const std::string& s) const {
    Font& font = UsedFont();
    int count = 0;
    for (const Run& run : Parse(s))
        if (run.c != U'\n' && font.GetGlyph(run.c, fontSize_).visible) ++count;
    return count;
}

float Text::preferredWidth() {
    float w = 0;
    for (auto& l : Layout(Parse(TextForMesh()), -1)) w = std::max(w, l.width);
    return w;
}

// Depends on the current width when wrapping, so the width must be settled first. With a line
// height of 30, spacing 1.5 and three lines: 30 + 2 * 45 = 120.
float Text::preferredHeight() {
    RectTransform* rt = rectTransform();
    float maxW = hOverflow_ == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1;
    auto lines = Layout(Parse(TextForMesh()), maxW);
    float lh = UsedFont().lineHeight(fontSize_);
    return lh + (static_cast<float>(lines.size()) - 1) * lh * lineSpacing_;
}

Text::Fit Text::Measure() {
    Fit fit;
    RectTransform* rt = rectTransform();
    if (!rt) return fit;
    Rect r = rt->rect();
    auto lines = Layout(Parse(TextForMesh()), hOverflow_ == HorizontalWrapMode::Wrap ? r.width : -1, &fit.wordSplit);
    float lh = UsedFont().lineHeight(fontSize_), step = lh * lineSpacing_;
    fit.lines = static_cast<int>(lines.size());
    fit.shownLines = fit.lines;
    // Must match the loop in OnPopulateMesh. With lines of 30, spacing 1 and a height of 70, three
    // lines need 90 and two need 60, so two show; none may fit at all. widest and height still
    // cover every line.
    if (vOverflow_ == VerticalWrapMode::Truncate)
        while (fit.shownLines > 0 && (fit.shownLines - 1) * step + lh > r.height + 0.01f) --fit.shownLines;
    for (const Line& l : lines) fit.widest = std::max(fit.widest, l.width);
    fit.height = lh + (fit.lines - 1) * step;
    return fit;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Font& font = UsedFont();
    auto runs = Parse(TextForMesh());
    auto lines = Layout(runs, hOverflow_ == HorizontalWrapMode::Wrap ? r.width : -1);
    float lh = font.lineHeight(fontSize_), step = lh * lineSpacing_, asc = font.ascent(fontSize_);
    size_t kept = lines.size();
    if (vOverflow_ == VerticalWrapMode::Truncate)
        while (kept > 0 && (kept - 1) * step + lh > r.height + 0.01f) --kept;
    // kept is unsigned, so kept - 1 would wrap around at zero.
    float total = kept ? lh + (kept - 1) * step : 0;
    int a = static_cast<int>(alignment_);
    // The enum is a 3 by 3 grid read row by row: MiddleRight is 5, giving column 2 and row 1.
    int col = a % 3, row = a / 3;
    // y grows upwards, and top is the upper edge of the block: in a rectangle from 0 to 100 with
    // total 60 it is 100, 80 or 60 for the three rows.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.y + total;
    for (size_t li = 0; li < kept; ++li) {
        const Line& l = lines[li];
        float x0 = col == 0 ? r.x : col == 1 ? r.center().x - l.width * 0.5f : r.xMax() - l.width;
        float baseline = top - li * step - asc;
        for (size_t k = 0; k < l.chars.size(); ++k) {
            const Run& run = runs[l.chars[k]];
            const Font::Glyph& g = font.GetGlyph(run.c, fontSize_);
            if (!g.visible) continue;
            Vector2 lo{x0 + l.xs[k] + g.box.x, baseline + g.box.y};
            vh.AddRect(lo, lo + g.box.size(), run.color, g.uv.min(), g.uv.max());
        }
    }
}

// Writes the fields directly instead of using the setters, so one SetAllDirty at the end covers
// them all. An unknown alignment name keeps the current value.
void Text::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Graphic::LoadProperties(p, ctx);
    props::Read(p, "text", text_);
    props::Read(p, "fontSize", fontSize_);
    std::string s;
    if (props::Read(p, "font", s)) font_ = Resources::Load<Font>(s);
    if (props::Read(p, "alignment", s)) ParseTextAnchor(s, alignment_);
    props::Read(p, "lineSpacing", lineSpacing_);
    if (props::Read(p, "horizontalOverflow", s)) hOverflow_ = s == "Overflow" ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
    if (props::Read(p, "verticalOverflow", s)) vOverflow_ = s == "Overflow" ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
    props::Read(p, "richText", richText_);
    SetAllDirty();
}
