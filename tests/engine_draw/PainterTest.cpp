/*
 * Draws one list of quads into two 96 by 64 software surfaces, once with SdlPainter and once with
 * plain SDL_RenderGeometry calls, and compares the results. The list holds one quad for each kind
 * of fill under test: gradients, solid colours, and pictures plain, scaled and tinted.
 * PaintPlainly makes the reference once, then the painter repaints its own target three times from
 * the same list. Both ways must present before the pixels are read, because SDL may queue drawing
 * until then.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/backend/SdlPainter.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Texture.h"

namespace {
constexpr int kW = 96, kH = 64;

// A picture whose colours run smoothly, so that scaling it two ways gives near the same pixels.
std::shared_ptr<Texture> Smooth() {
    // No channel leaves its byte: the top one runs from 60 to 120, the next from 200 down to 144,
    // the lowest from 100 to 145. The lowest is alpha, so the picture is see-through throughout
    // and has to be blended.
    auto t = std::make_shared<Texture>(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            t->SetPixel(x, y, static_cast<uint32_t>(60 + x * 4) << 24 | static_cast<uint32_t>(200 - y * 8) << 16 |
                                  0x8000u | static_cast<uint32_t>(100 + x * 3));
    return t;
}

// Colours are given clockwise from the top left, but the vertices start at the bottom left. Here y
// grows downwards: {4, 4, 40, 24} starts at (4, 28), then goes to (4, 4). Passing left, right,
// right, left therefore makes a gradient across the columns.
void Quad(DrawList& list, const Texture* tex, const Rect& r, Color tl, Color tr, Color br, Color bl) {
    const DrawVertex q[4] = {DrawList::Vertex(r.x, r.yMax(), bl, 0, 1), DrawList::Vertex(r.x, r.y, tl, 0, 0),
                             DrawList::Vertex(r.xMax(), r.y, tr, 1, 0), DrawList::Vertex(r.xMax(), r.yMax(), br, 1, 1)};
    list.AddQuad(tex, false, nullptr, q);
}

struct Target {
    // Declared before the renderer because members are initialised in this order and the renderer
    // needs the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    const uint8_t* Pixel(int x, int y) const {
        // Rows are stepped by pitch, in bytes, since a row may be longer than its pixels.
        return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    }
};

// SDL's own way with the same triangles: what the painter's shortcuts must look like.
void PaintPlainly(Target& t, const DrawList& list, const Texture& picture) {
    const Color bg = list.background();
    SDL_SetRenderDrawColor(t.renderer, static_cast<Uint8>(bg.r * 255 + 0.5f), static_cast<Uint8>(bg.g * 255 + 0.5f),
                           static_cast<Uint8>(bg.b * 255 + 0.5f), 255);
    SDL_RenderClear(t.renderer);
    // Untextured geometry blends by this mode, textured geometry by the texture's own, so both are
    // set.
    SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_BLEND);
    SDL_Texture* tex = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                         picture.width(), picture.height());
    SDL_UpdateTexture(tex, nullptr, picture.pixels().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // This cast holds only while the list's vertices have the memory layout of SDL_Vertex.
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    // Batches are ranges in one shared index array, so the whole vertex array goes with each. A
    // batch with another texture than the picture is drawn with none, as white times the vertex
    // colour is that colour.
    for (const DrawBatch& b : list.batches())
        SDL_RenderGeometry(t.renderer, b.texture == &picture ? tex : nullptr, v, static_cast<int>(list.vertices().size()),
                           list.indices().data() + b.firstIndex, b.indexCount);
    SDL_RenderPresent(t.renderer);
    // The texture is freed only after presenting, when the queued draws that use it are done.
    SDL_DestroyTexture(tex);
}

TEST(PainterTest, ItsShortcutsInSoftwareDrawWhatTheRendererWould) {
    const Color white = Color::white(), clear{1, 1, 1, 0};
    const Color tint{0.3f, 0.6f, 0.9f, 0.75f}, glass{0.9f, 0.2f, 0.1f, 0.5f};
    const Color top{0.9f, 0.9f, 1, 1}, bottom{0.1f, 0.2f, 0.6f, 1}, left{1, 0.8f, 0, 0.8f}, right{0, 0.4f, 1, 0.8f};
    auto picture = Smooth();
    DrawList list;
    list.Clear({0.2f, 0.25f, 0.3f, 1});
    Quad(list, Texture::White().get(), {0, 0, kW, kH}, top, top, bottom, bottom);              // rows
    Quad(list, nullptr, {4, 4, 40, 24}, left, right, right, left);                             // columns
    Quad(list, nullptr, {50, 6, 30, 20}, glass, glass, glass, glass);                          // solid, blended
    Quad(list, picture.get(), {10, 34, 16, 8}, white, white, white, white);                    // its own size
    Quad(list, picture.get(), {30, 32, 32, 16}, white, white, white, white);                   // twice its size
    Quad(list, picture.get(), {66, 34, 16, 8}, tint, tint, tint, tint);                        // tinted
    Quad(list, picture.get(), {66, 46, 24, 12}, tint, tint, tint, tint);                       // tinted and scaled
    Quad(list, Texture::White().get(), {0, 60, kW, 4}, clear, clear, clear, clear);            // nothing to see

    Target plain;
    PaintPlainly(plain, list, *picture);
    Target painted;
    // Declared after its target, so it is destroyed before the renderer it draws with.
    SdlPainter painter(painted.renderer);
    // The second frame draws from the copies the painter kept after the first.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        painter.Paint(list);
        SDL_RenderPresent(painted.renderer);
        int worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Red, green and blue are compared and alpha is left out. The bytes widen to
                    // int, so the difference may be negative before abs.
                    const int d = std::abs(painted.Pixel(x, y)[c] - plain.Pixel(x, y)[c]);
                    worst = std::max(worst, d);
                }
        // A picture is sampled a little differently (whole texels copied, not filtered between),
        // a gradient's rows rounded on their own: near, not the same.
        EXPECT_LE(worst, 10);
    }
}
}  // namespace
