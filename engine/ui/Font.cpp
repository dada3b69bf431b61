/*
 * Turns code points into metrics and white pictures packed into one texture page per font.
 * GetGlyph is the way in: it looks in the cache, and on a miss builds the glyph either as a plain
 * box or by choosing a face, rendering it, finding room in the page and copying the coverage
 * there. Font files are opened on first use at each size, and cached glyphs keep their page space
 * as long as the font lives. The fixed-metrics switch is shared by all fonts.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
bool g_fixed = false;
constexpr int kPage = 2048;
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

// The static initialiser runs once, so a failed start is logged once and remembered, with no
// second try. A library already started elsewhere is accepted.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(Str("cannot start SDL_ttf: ", TTF_GetError()));
        return false;
    }();
    return ok;
}
}  // namespace

// One font file with an open handle for each size asked for; it owns the handles and closes them.
struct Font::Face {
    std::string file;
    std::map<int, TTF_Font*> sizes;
    // Set by the first failed open. From then on At returns null for sizes not tried before as
    // well as cached ones, and the error is logged once.
    bool broken = false;
    ~Face() {
        for (auto& [s, f] : sizes) TTF_CloseFont(f);
    }
    TTF_Font* At(int size) {
        if (broken) return nullptr;
        if (auto it = sizes.find(size); it != sizes.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(file.c_str(), size);
        if (!f) {
            Log::Error(Str("cannot open font ", file, ": ", TTF_GetError()));
            broken = true;
            return nullptr;
        }
        return sizes[size] = f;
    }
};

// The full-width range stops at 0xFF60 because the half-width forms begin right after it.
bool IsWideCodePoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// The lead byte gives the length and the top bits, and each following byte adds six more. The
// bytes E4 B8 AD give 4, 0x38 and 0x2D, which join to 0x4E2D.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the string, becomes
        // U+FFFD and moves on one byte, so E4 B8 at the end gives two of them.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// Picks the shortest form by value: 0xE9 is below 0x800, so it becomes C3 A9.
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Font::Font(std::string name, std::vector<std::string> files) : name_(std::move(name)), files_(std::move(files)) {
    page_ = std::make_shared<Texture>(kPage, kPage);
    page_->name = "font:" + name_;
    // A white block in the corner for fixed-metrics glyphs.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) page_->SetPixel(x, y, 0xFFFFFFFFu);
    // The pen starts to the right of the white block, so the first row of glyphs cannot overwrite
    // it.
    penX_ = 6;
    for (auto& f : files_) {
        auto face = std::make_unique<Face>();
        face->file = f;
        faces_.push_back(std::move(face));
    }
}

Font::~Font() = default;

void Font::SetFixedMetrics(bool on) { g_fixed = on; }
bool Font::fixedMetrics() { return g_fixed; }

// Built on the first call and then shared. The constructor is private, which rules out
// make_shared.
std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font(new Font("Default", {kDejaVu, kZenHei}));
    return font;
}

// Returns null when the file is not found, and logs and returns null when the JSON is malformed or
// lacks "faces". Each successful call makes a new font with its own page.
std::shared_ptr<Font> Font::Load(const std::string& name) {
    auto text = Resources::ReadFile("Fonts/" + name, {".json"});
    if (!text) return nullptr;
    try {
        auto j = nlohmann::json::parse(*text);
        return std::shared_ptr<Font>(new Font(name, j.at("faces").get<std::vector<std::string>>()));
    } catch (const std::exception& e) {
        Log::Error(Str("Fonts/", name, ".json: ", e.what()));
        return nullptr;
    }
}

void Font::RegisterLoader() {
    Resources::RegisterLoader<Font>([](const std::string& path) -> std::shared_ptr<Font> {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        std::string name = path.substr(path.rfind('/') + 1);
        if (name == "Default") return Default();
        return Load(name);
    });
}

float Font::lineHeight(int size) const {
    if (g_fixed || faces_.empty()) return size * 1.25f;
    // The cast is needed because At may open the face and store the handle. The first face alone
    // sets the line height, even for text drawn from a later one.
    auto* self = const_cast<Font*>(this);
    TTF_Font* f = EnsureTtf() ? self->faces_[0]->At(size) : nullptr;
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.25f;
}

float Font::ascent(int size) const {
    if (g_fixed || faces_.empty()) return static_cast<float>(size);
    auto* self = const_cast<Font*>(this);
    TTF_Font* f = EnsureTtf() ? self->faces_[0]->At(size) : nullptr;
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(size);
}

const Font::Glyph& Font::GetGlyph(char32_t c, int size) {
    // Bit 63 holds the mode, the bits from 32 up the size, and the low 32 the code point: 'A' at
    // size 16 gives 0x1000000041. With the mode in the key, switching it never returns a glyph of
    // the other kind.
    uint64_t key = (static_cast<uint64_t>(g_fixed) << 63) | (static_cast<uint64_t>(size) << 32) | c;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Failed results are cached too, so they are not retried. The returned reference stays valid
    // as the map grows, since rehashing does not move its elements.
    return glyphs_[key] = g_fixed ? FixedGlyph(c, size) : MakeGlyph(c, size);
}

Font::Glyph Font::FixedGlyph(char32_t c, int size) const {
    Glyph g;
    g.advance = size * (IsWideCodePoint(c) ? 1.0f : 0.5f);
    g.visible = !(c == ' ' || c == '\t' || c == '\n' || c == 0x3000 || c == 0xA0);
    g.box = {0, 0, g.advance, static_cast<float>(size)};
    // Samples the inner 2 x 2 pixels of the white block, one pixel in from its edges, so filtering
    // does not pick up the empty page around it.
    g.uv = {1.0f / kPage, 1 - 3.0f / kPage, 2.0f / kPage, 2.0f / kPage};
    return g;
}

Font::Face* Font::FaceFor(char32_t c, int size) {
    for (auto& f : faces_) {
        TTF_Font* t = f->At(size);
        if (t && TTF_GlyphIsProvided32(t, c)) return f.get();
    }
    // When no face has the character, the first one is used and draws its own missing-glyph
    // picture.
    return faces_.empty() ? nullptr : faces_[0].get();
}

// Fills the page in rows, left to right, with a one-pixel gap. With the pen at 2040, a width of 10
// needs 2051 pixels, so it starts a new row below the tallest glyph of the current one. x and y
// are set only on success.
bool Font::PlaceInPage(int w, int h, int& x, int& y) {
    if (penX_ + w + 1 > kPage) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kPage || w + 2 > kPage) return false;
    x = penX_;
    y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

Font::Glyph Font::MakeGlyph(char32_t c, int size) {
    Glyph g;
    Face* face = EnsureTtf() ? FaceFor(c, size) : nullptr;
    TTF_Font* f = face ? face->At(size) : nullptr;
    if (!f) return FixedGlyph(c, size);
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &adv) != 0) return FixedGlyph(c, size);
    g.advance = static_cast<float>(adv);
    bool blank = c == ' ' || c == '\t' || c == '\n' || c == 0x3000 || c == 0xA0;
    if (blank) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255});
    // From here on a failure returns the glyph invisible but with its real advance, so the text
    // after it keeps its place.
    if (!s) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return g;
    int px, py;
    if (!PlaceInPage(rgba->w, rgba->h, px, py)) {
        Log::Warning(Str("font page of ", name_, " is full"));
        SDL_FreeSurface(rgba);
        return g;
    }
    auto& pixels = page_->EditPixels();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width x 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t* d = &pixels[(static_cast<size_t>(py + y) * kPage + px + x) * 4];
            // Colour is plain white and the shape lives in alpha alone, so the picture can be
            // tinted when drawn.
            d[0] = d[1] = d[2] = 255;
            d[3] = row[x * 4 + 3];
        }
    }
    // The surface's top is the font's ascent line; its left is the pen.
    float asc = static_cast<float>(TTF_FontAscent(f));
    // With an ascent of 15 and a surface 19 high, the box runs from -4 to 15, leaving 4 below the
    // baseline.
    g.box = {0, asc - rgba->h, static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
    // Page rows count downwards but v counts upwards, hence the 1 - ...: a glyph 19 high at row 1
    // has its bottom at 1 - 20/2048.
    g.uv = {float(px) / kPage, 1 - float(py + rgba->h) / kPage, float(rgba->w) / kPage, float(rgba->h) / kPage};
    g.visible = true;
    SDL_FreeSurface(rgba);
    return g;
}
