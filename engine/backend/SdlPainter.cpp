#include "engine/backend/SdlPainter.h"

#include <SDL.h>

#include <cstddef>

#include "engine/log/Log.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Texture.h"

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex colour offset");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex uv offset");

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}

SdlPainter::~SdlPainter() {
    for (auto& [id, u] : textures_) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlPainter::Upload(const Texture& tex) {
    Uploaded& u = textures_[tex.id()];
    u.lastFrame = frame_;
    if (u.texture && u.version == tex.version()) return u.texture;
    if (!u.texture) {
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, tex.width(),
                                      tex.height());
        if (!u.texture) {
            Log::Error(Str("cannot make a texture of ", tex.width(), "x", tex.height(), ": ", SDL_GetError()));
            textures_.erase(tex.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(u.texture, nullptr, tex.pixels().data(), tex.width() * 4);
    u.version = tex.version();
    return u.texture;
}

void SdlPainter::Prune() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > 300) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Paint(const DrawList& list) {
    ++frame_;
    Color bg = list.background();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    const auto* verts = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int nverts = static_cast<int>(list.vertices().size());
    for (const DrawBatch& b : list.batches()) {
        SDL_Texture* tex = nullptr;
        if (b.texture) tex = Upload(b.grey ? b.texture->Grey() : *b.texture);
        if (b.clipped) {
            SDL_Rect r{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y), static_cast<int>(b.clip.width + 0.5f),
                       static_cast<int>(b.clip.height + 0.5f)};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (SDL_RenderGeometry(renderer_, tex, verts, nverts, list.indices().data() + b.firstIndex, b.indexCount) != 0)
            Log::Error(Str("cannot draw: ", SDL_GetError()));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % 120 == 0) Prune();
}
