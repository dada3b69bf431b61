/*
 * Owns picture data in memory and makes it from PNG files, single pixel writes or a grey
 * conversion. Writers go through EditPixels, which raises the version and drops the cached grey
 * copy, so users of either notice the change.
 */
#include "engine/render2d/Texture.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/log/Log.h"

namespace {
// Atomic, so textures made on different threads still get distinct ids; the first id is 1.
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height)
    : width_(width), height_(height), id_(g_nextTextureId++), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error(Str("cannot read image ", file, ": ", IMG_GetError()));
        return nullptr;
    }
    // On a little-endian machine this packed format lies in memory as R, G, B, A bytes, the order
    // the pixel vector uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Str("cannot convert image ", file, ": ", SDL_GetError()));
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    tex->name = file;
    // One call covers the whole fill. Writing later through a kept reference would not raise the
    // version again.
    auto& px = tex->EditPixels();
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the destination is packed
        // at 4 bytes a pixel.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, px.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return tex;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->SetPixel(0, 0, 0xFFFFFFFFu);
        t->name = "white";
        return t;
    }();
    return white;
}

// Outside the picture this gives 0, the same as transparent black. Bytes 11 22 33 44 (hex) read as
// 0x11223344.
uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &EditPixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

const Texture& Texture::Grey() const {
    // Built on first request. EditPixels is called on the copy, so this texture's own version does
    // not move.
    if (!grey_) {
        grey_ = std::make_shared<Texture>(width_, height_);
        grey_->name = name + "#grey";
        auto& out = grey_->EditPixels();
        for (size_t i = 0; i < pixels_.size(); i += 4) {
            // Weighted by perceived brightness and truncated: pure red (255, 0, 0) gives 76. Alpha
            // is copied unchanged.
            auto l = static_cast<uint8_t>(0.299f * pixels_[i] + 0.587f * pixels_[i + 1] + 0.114f * pixels_[i + 2]);
            out[i] = out[i + 1] = out[i + 2] = l;
            out[i + 3] = pixels_[i + 3];
        }
    }
    return *grey_;
}
