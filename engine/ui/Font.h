#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render2d/Texture.h"

// A font: glyph metrics and glyph pictures at any pixel size. Real fonts come from SDL2_ttf with a
// list of faces tried in order (DejaVu for Latin, WenQuanYi Zen Hei for CJK); in fixed-metrics mode
// (headless tests) every glyph is a box of known size so layout is exact:
//   advance = 0.5 x size (1.0 x size for CJK and full-width), line height = 1.25 x size,
//   ascent = size, glyph box = advance x size standing on the baseline.
class Font {
public:
    struct Glyph {
        float advance = 0;
        Rect box;     // relative to the pen on the baseline, y up (pixels of the font size)
        Rect uv;      // in the glyph page, 0..1, y up
        bool visible = false;
    };

    ~Font();
    // The game's default font (DejaVu Sans, then WenQuanYi Zen Hei for what DejaVu lacks).
    static std::shared_ptr<Font> Default();
    // Fonts from resources/Fonts/<name>.json: { "faces": ["/usr/share/fonts/...ttf", ...] }.
    static std::shared_ptr<Font> Load(const std::string& name);
    static void RegisterLoader();

    // Fixed metrics instead of the font files (set by tests before building text).
    static void SetFixedMetrics(bool on);
    static bool fixedMetrics();

    const Glyph& GetGlyph(char32_t c, int size);
    float lineHeight(int size) const;
    float ascent(int size) const;
    const std::shared_ptr<Texture>& page() const { return page_; }
    const std::string& name() const { return name_; }

private:
    struct Face;
    Font(std::string name, std::vector<std::string> files);
    Glyph MakeGlyph(char32_t c, int size);
    Glyph FixedGlyph(char32_t c, int size) const;
    Face* FaceFor(char32_t c, int size);
    bool PlaceInPage(int w, int h, int& x, int& y);

    std::string name_;
    std::vector<std::string> files_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool fixedBuilt_ = false;
};

// Whether a code point is drawn wide (CJK and full-width forms).
bool IsWideCodePoint(char32_t c);
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);
