#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
class DrawList;
class Texture;

// Paints a draw list with an SDL renderer: the window's, or a software renderer on a surface for
// snapshots. Uploads textures on first use and again when their pixels change; forgets textures
// that no frame has used for a while.
//
// It leaves out what cannot show (triangles outside the area painted, wholly transparent ones)
// and draws a picture that is plain white as solid colour. With SDL's own software renderer, whose
// triangles are costly, an upright picture in one colour is copied as a block of pixels (one drawn
// at another size than its own, or tinted, from a scaled and tinted copy kept while it is drawn
// alike) and a rectangle whose colour runs from one edge to the other
// (a gradient) is filled one row or column of pixels at a time.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Paints the whole list over the whole target, or with `area` (pixels from the top left) only
    // what falls inside that rectangle, over what the target already shows outside it.
    void Paint(const DrawList& list, const Rect* area = nullptr);

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        bool plainWhite = false;
    };
    // A rectangle of solid colour running from one edge (`from`: top or left) to the other.
    struct Gradient {
        Rect rect;
        bool rows;  // the colour changes from top to bottom
        SDL_Color from, to;
    };
    // The renderer's texture for `tex` (null where it paints as solid colour: plain white);
    // false when it can be neither.
    bool Upload(const Texture& tex, SDL_Texture*& texture, bool& solid);
    void Refresh(const Texture& tex, Uploaded& u);
    void Prune();
    // Draws the pending triangles of the batch and forgets them.
    void Flush(SDL_Texture* texture);
    // The corners of the upright rectangle the two triangles at `indices` make, if they make one.
    struct Corners {
        Rect rect;
        const SDL_Vertex* at[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};  // [bottom][right]
    };
    static std::optional<Corners> CornersOf(const SDL_Vertex* vertices, const int* indices);
    static std::optional<Gradient> GradientOf(const Corners& corners);
    // Fills a rectangle of one colour (false: its corners differ).
    bool Fill(const Corners& corners, const SDL_Rect& clip);
    // Copies a picture drawn upright in one colour as a block of pixels (false: not such a one).
    bool Copy(const Corners& corners, const Texture& source, SDL_Texture* texture);
    // The part `src` of the picture scaled to width x height and tinted, kept while it is drawn
    // so; null where it is to be scaled and tinted as it is drawn.
    SDL_Texture* Prepared(const Texture& source, const SDL_Rect& src, int width, int height, const SDL_Color& colour);
    SDL_Texture* MakeTexture(int width, int height);
    // Puts RGBA pixels into a texture of the renderer's format.
    void Store(SDL_Texture* texture, const uint8_t* rgba, int width, int height, int pitch);
    void FillGradient(const Gradient& g, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<uint64_t, Uploaded> textures_;
    struct ScaledKey {
        uint64_t texture, version;
        int x, y, w, h, width, height;
        uint32_t colour;
        auto operator<=>(const ScaledKey&) const = default;
    };
    std::map<ScaledKey, Uploaded> scaled_;
    uint64_t frame_ = 0;
    const SDL_Vertex* vertices_ = nullptr;
    int vertexCount_ = 0;
    std::vector<int> pending_;
    uint32_t format_ = SDL_PIXELFORMAT_ABGR8888;  // of the renderer's textures
    std::vector<uint8_t> converted_;
};
