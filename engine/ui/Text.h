#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
// "UpperLeft" ... "LowerRight"; false (out unchanged) for any other name.
bool ParseTextAnchor(const std::string& name, TextAnchor& out);
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label. With rich text, "<color=#RRGGBB[AA]>...</color>" colours a run (tags nest). The mesh
// has one quad per visible glyph, in text order, bottom-left vertex first (blanks and line breaks
// have none), so code can read glyph boxes from the vertices (four per visible character).
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    // A label on `go`: the text centred in its rectangle, of `size` and `color`, not hit by the
    // pointer (the builders of code-made panels use it).
    static Text* AddLabel(GameObject* go, const std::string& text, int size, Color color);
    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    std::shared_ptr<Font> font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f) { font_ = std::move(f); SetAllDirty(); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; SetAllDirty(); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; SetVerticesDirty(); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; SetAllDirty(); }
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { hOverflow_ = m; SetAllDirty(); }
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vOverflow_ = m; SetAllDirty(); }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool r) { richText_ = r; SetAllDirty(); }

    // Size the text needs: the widest line unwrapped, and the height of all lines wrapped at the
    // current width (when wrapping).
    float preferredWidth() override;
    float preferredHeight() override;
    const Texture* mainTexture() const override;

    // How the text lies in its rectangle at its font: the lines it takes, how many of them show
    // (the rest cut off below), its widest line and full height, and whether a word had to be split
    // over two lines because it is wider than the rectangle.
    struct Fit {
        int lines = 0;
        int shownLines = 0;
        float widest = 0;
        float height = 0;
        bool wordSplit = false;
    };
    Fit Measure();

    // The string the mesh is built from (the text itself; link labels and the like override it).
    virtual std::string TextForMesh() const { return text_; }
    // The quads this label's mesh has for `s` (its rich-text tags, blanks and line breaks draw
    // none), so that a part of the text can be found among the vertices.
    int VisibleGlyphCount(const std::string& s) const;

    // "text", "fontSize", "font", "alignment" ("MiddleCenter"...), "lineSpacing",
    // "horizontalOverflow", "verticalOverflow", "richText", plus Graphic's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    struct Run;
    struct Line;
    std::vector<Run> Parse(const std::string& s) const;
    std::vector<Line> Layout(const std::vector<Run>& runs, float maxWidth, bool* wordSplit = nullptr);
    Font& UsedFont() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    bool richText_ = true;
};
