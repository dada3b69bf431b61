/*
 * Turns the engine's current frame into pixels without a window. Init sets the screen size and
 * installs the canvas, Step advances the engine, and both Capture and Snapshot go through Render,
 * which paints the frame on a new surface that its caller must free. Nothing is kept between
 * renders, so each one uploads its textures again.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/SdlPainter.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render2d/Graphics.h"
#include "engine/render2d/Screen.h"
#include "engine/render2d/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace {
// Paints the frame on a fresh software surface; null on failure.
SDL_Surface* Render() {
    // Before the first step there is no drawn frame to paint, so one is built here; later calls
    // reuse what the last step left.
    if (Time::frameCount == 0) Graphics::BuildFrame();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32,
                                                          SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error(Str("cannot make a frame surface: ", SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    if (!ren) {
        Log::Error(Str("cannot start the software renderer: ", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner block ends the painter, which holds textures of this renderer, before the
        // renderer is destroyed.
        SdlPainter painter(ren);
        painter.Paint(Graphics::frame());
        SDL_RenderPresent(ren);
    }
    SDL_DestroyRenderer(ren);
    return surface;
}
}  // namespace

void HeadlessBackend::Init(int width, int height) {
    Screen::SetSize(width, height);
    Canvas::Install();
}

void HeadlessBackend::Step(float dt) { Engine::Step(dt); }

std::shared_ptr<Texture> HeadlessBackend::Capture() {
    SDL_Surface* s = Render();
    if (!s) return nullptr;
    auto tex = std::make_shared<Texture>(s->w, s->h);
    auto& px = tex->EditPixels();
    for (int y = 0; y < s->h; ++y) {
        // Rows are copied singly because the surface's pitch may exceed w * 4. At width 540 a row
        // holds 2160 bytes, so row 2 lands at offset 4320.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        std::copy(row, row + s->w * 4, px.begin() + static_cast<size_t>(y) * s->w * 4);
    }
    SDL_FreeSurface(s);
    return tex;
}

bool HeadlessBackend::Snapshot(const std::string& path) {
    SDL_Surface* s = Render();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error(Str("cannot write ", path, ": ", IMG_GetError()));
    SDL_FreeSurface(s);
    return ok;
}
