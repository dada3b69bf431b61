/*
 * Draws a DrawList through an SDL renderer, batch by batch and in list order. Paint uploads a
 * batch's texture if it changed, then takes its indices six at a time. On a software renderer,
 * pairs of triangles that form an upright rectangle become fills, gradient lines or picture
 * copies; the rest gathers in pending_ and goes out as geometry in Flush. Uploaded and pre-scaled
 * textures are cached with the frame they were last used in, and Prune drops those left unused.
 */
#include "engine/backend/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/log/Log.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Texture.h"

// Paint reinterprets the list's vertices as SDL_Vertex without converting them, so a differing
// size or offset has to stop the build.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex colour offset");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex uv offset");

namespace {
// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whole pixels: a rectangle's pixels are those whose centres it covers.
SDL_Rect PixelsOf(const Rect& r) {
    // From 0.4 to 2.6 the edges become ceil(-0.1) = 0 and ceil(2.1) = 3, so pixels 0, 1 and 2. Two
    // rectangles sharing an edge round it alike and so neither overlap nor leave a gap.
    const int x0 = static_cast<int>(std::ceil(r.x - 0.5f)), y0 = static_cast<int>(std::ceil(r.y - 0.5f));
    const int x1 = static_cast<int>(std::ceil(r.xMax() - 0.5f)), y1 = static_cast<int>(std::ceil(r.yMax() - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    // No overlap gives zero width and height, which callers test before drawing.
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// The span of the triangles' corners, as pixels that may be touched.
SDL_Rect Span(const SDL_Vertex* v, const int* idx, int count) {
    float x0 = v[idx[0]].position.x, x1 = x0, y0 = v[idx[0]].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        const SDL_FPoint& p = v[idx[i]].position;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Widened by a pixel on both sides, as this is used to rule triangles out, not to draw:
    // corners from 3.2 to 7.5 give pixels 2 to 8. The count must be at least 1, since the first
    // index is read unconditionally.
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    return {ix0, iy0, static_cast<int>(std::ceil(x1)) + 1 - ix0, static_cast<int>(std::ceil(y1)) + 1 - iy0};
}

bool Transparent(const SDL_Vertex* v, const int* idx, int count) {
    for (int i = 0; i < count; ++i)
        if (v[idx[i]].color.a != 0) return false;
    return true;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // In software a picture is blended onto the window's pixels fastest when both lay their
    // channels out alike: pictures are kept in the window's order (with alpha).
    SDL_Window* window = software_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    // An unknown window format leaves format_ as it was; the two formats tested differ in alpha
    // but keep red, green and blue in the same places.
    const Uint32 shown = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (shown == SDL_PIXELFORMAT_RGB888 || shown == SDL_PIXELFORMAT_ARGB8888) format_ = SDL_PIXELFORMAT_ARGB8888;
}

SdlPainter::~SdlPainter() {
    // These textures belong to the renderer, so the painter has to be destroyed while the renderer
    // still exists.
    for (auto& [id, u] : textures_) SDL_DestroyTexture(u.texture);
    for (auto& [key, u] : scaled_) SDL_DestroyTexture(u.texture);
}

// Hands out the cached texture, refreshed when the picture's version moved on. An all-white
// picture comes back as solid with a null texture, since white times the vertex colour is just
// that colour. False means there is neither, and the batch cannot be drawn. The cache keeps
// ownership of the texture.
bool SdlPainter::Upload(const Texture& tex, SDL_Texture*& texture, bool& solid) {
    Uploaded& u = textures_[tex.id()];
    u.lastFrame = frame_;
    if (u.version != tex.version()) Refresh(tex, u);
    texture = u.texture;
    solid = u.plainWhite;
    return texture || solid;
}

void SdlPainter::Refresh(const Texture& tex, Uploaded& u) {
    const auto& px = tex.pixels();
    // All four channels must be 255, so a white picture with any transparency is still uploaded. A
    // picture without pixels counts as plain white too.
    u.plainWhite = std::all_of(px.begin(), px.end(), [](uint8_t c) { return c == 255; });
    u.version = tex.version();
    if (u.plainWhite) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
        return;
    }
    if (!u.texture) u.texture = MakeTexture(tex.width(), tex.height());
    if (!u.texture) {
        u.version = 0;  // tried again next frame
        return;
    }
    Store(u.texture, px.data(), tex.width(), tex.height(), tex.width() * 4);
}

SDL_Texture* SdlPainter::MakeTexture(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(Str("cannot make a texture of ", width, "x", height, ": ", SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SdlPainter::Store(SDL_Texture* texture, const uint8_t* rgba, int width, int height, int pitch) {
    if (format_ == SDL_PIXELFORMAT_ABGR8888) {
        SDL_UpdateTexture(texture, nullptr, rgba, pitch);
        return;
    }
    // A member buffer, so its memory is used again by later uploads. Its rows are packed at width
    // * 4 bytes, whatever the pitch of the input.
    converted_.resize(static_cast<size_t>(width) * height * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ABGR8888, rgba, pitch, format_, converted_.data(), width * 4);
    SDL_UpdateTexture(texture, nullptr, converted_.data(), width * 4);
}

// Returns a copy of the source part already scaled and tinted, or null when the caller should let
// the renderer do both. Version, size and colour are part of the key, so a changed picture gets a
// new entry and the old one ages until Prune removes it.
SDL_Texture* SdlPainter::Prepared(const Texture& source, const SDL_Rect& src, int width, int height,
                                   const SDL_Color& colour) {
    const ScaledKey key{source.id(), source.version(), src.x, src.y, src.w, src.h, width, height,
                        static_cast<uint32_t>(colour.r << 24 | colour.g << 16 | colour.b << 8 | colour.a)};
    auto [it, added] = scaled_.try_emplace(key);
    Uploaded& u = it->second;
    // A key first seen in frame 10 yields null for all its draws in that frame; the first draw in
    // frame 11 builds the texture. If building fails, the entry stays empty and a later frame
    // tries again.
    const bool again = !added && u.lastFrame != frame_;
    u.lastFrame = frame_;
    // What changes from frame to frame (a picture growing in, fading out) is scaled and tinted as
    // it is drawn; what is drawn alike a second frame running is prepared once and kept.
    if (u.texture || !again) return u.texture;
    // Wraps the source's pixels without copying them. SDL wants a non-const pointer, but the
    // surface is only read here.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(source.pixels().data()), source.width(),
                                                           source.height(), 32, source.width() * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (from) SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);  // the pixels as they are
    // Equal sizes are copied texel for texel. The linear stretch needs both surfaces in the same
    // 32-bit format, which is why the target is made in the source's format and Store converts
    // afterwards.
    const bool scaled = from && to &&
                        (src.w == width && src.h == height ? SDL_BlitSurface(from, &src, to, nullptr)
                                                           : SDL_SoftStretchLinear(from, &src, to, nullptr)) == 0;
    if (scaled && (u.texture = MakeTexture(width, height))) {
        // The tint as the renderer applies it: each channel times the tint's, over 255.
        const uint8_t tint[4] = {colour.r, colour.g, colour.b, colour.a};
        // A white tint would change nothing and is skipped. Otherwise i % 4 picks the channel: 200
        // under a tint of 128 gives 25600 / 255 = 100. Alpha is scaled too, so the caller must
        // draw the result without a further tint.
        if (tint[0] != 255 || tint[1] != 255 || tint[2] != 255 || tint[3] != 255)
            for (int y = 0; y < height; ++y) {
                uint8_t* row = static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(y) * to->pitch;
                for (int i = 0; i < width * 4; ++i) row[i] = static_cast<uint8_t>(row[i] * tint[i % 4] / 255);
            }
        Store(u.texture, static_cast<const uint8_t*>(to->pixels), width, height, to->pitch);
    }
    // Frees the wrapper alone; the pixels stay with the source. Either surface may be null here.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return u.texture;
}

void SdlPainter::Prune() {
    auto prune = [this](auto& kept, uint64_t frames) {
        for (auto it = kept.begin(); it != kept.end();) {
            // lastFrame is never ahead of frame_, so the unsigned difference cannot wrap.
            if (frame_ - it->second.lastFrame > frames) {
                SDL_DestroyTexture(it->second.texture);
                it = kept.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Ages count Paint calls, and Prune runs at multiples of 120. A scaled picture last used in
    // frame 130 is 110 old at frame 240 and stays; at 360 it is 230 old and goes.
    prune(textures_, 300);
    prune(scaled_, 120);
}

// Draws the gathered triangles with one texture, or in plain vertex colours when it is null. The
// indices refer to the whole list's vertices, so Paint must have set vertices_ first. They are
// dropped even when drawing fails, so they cannot leak into the next batch.
void SdlPainter::Flush(SDL_Texture* texture) {
    if (pending_.empty()) return;
    if (SDL_RenderGeometry(renderer_, texture, vertices_, vertexCount_, pending_.data(),
                           static_cast<int>(pending_.size())) != 0)
        Log::Error(Str("cannot draw: ", SDL_GetError()));
    pending_.clear();
}

// Recognises indices such as 0 1 2 2 3 0: four different vertices, with 0 and 2 shared. Vertices
// are told apart by index, so two triangles that repeat a corner under a new index are refused and
// drawn as geometry.
std::optional<SdlPainter::Corners> SdlPainter::CornersOf(const SDL_Vertex* v, const int* idx) {
    // Four corners of an upright rectangle, the two triangles meeting on its diagonal.
    int corners[4], n = 0;
    for (int i = 0; i < 6; ++i)
        if (std::find(corners, corners + n, idx[i]) == corners + n) {
            if (n == 4) return std::nullopt;
            corners[n++] = idx[i];
        }
    if (n != 4) return std::nullopt;
    float xa = v[corners[0]].position.x, xb = xa, ya = v[corners[0]].position.y, yb = ya;
    for (int c : corners) {
        xa = std::min(xa, v[c].position.x), xb = std::max(xb, v[c].position.x);
        ya = std::min(ya, v[c].position.y), yb = std::max(yb, v[c].position.y);
    }
    // A flat shape has no four distinct corners, and a zero side would later be the divisor in
    // FillGradient.
    if (xa == xb || ya == yb) return std::nullopt;
    Corners out;
    out.rect = {xa, ya, xb - xa, yb - ya};
    for (int c : corners) {
        const SDL_FPoint& p = v[c].position;
        // Compared exactly, without tolerance: each corner must lie on both an outer x and an
        // outer y, which turns away rotated and slanted shapes.
        if ((p.x != xa && p.x != xb) || (p.y != ya && p.y != yb)) return std::nullopt;
        // Indexed by bottom, then right, so at[0][0] is the top left and at[1][1] the bottom
        // right. A slot already taken means two vertices sit on one corner.
        const SDL_Vertex*& slot = out.at[p.y == yb][p.x == xb];
        if (slot) return std::nullopt;
        slot = &v[c];
    }
    std::vector<int> shared;
    for (int i = 0; i < 3; ++i)
        if (std::find(idx + 3, idx + 6, idx[i]) != idx + 6) shared.push_back(idx[i]);
    if (shared.size() != 2) return std::nullopt;
    const SDL_FPoint &p = v[shared[0]].position, &q = v[shared[1]].position;
    if (p.x == q.x || p.y == q.y) return std::nullopt;  // they meet on an edge, not the diagonal
    return out;
}

// Red along the top and blue along the bottom makes rows true and columns false: the colour
// changes downwards, from at[0][0] to at[1][0]. With columns alone it changes to the right,
// towards at[0][1].
std::optional<SdlPainter::Gradient> SdlPainter::GradientOf(const Corners& c) {
    const auto& at = c.at;
    const bool rows = SameColour(at[0][0]->color, at[0][1]->color) && SameColour(at[1][0]->color, at[1][1]->color);
    const bool columns = SameColour(at[0][0]->color, at[1][0]->color) && SameColour(at[0][1]->color, at[1][1]->color);
    if (rows == columns) return std::nullopt;  // one colour, or four: the renderer's own way
    return Gradient{c.rect, rows, at[0][0]->color, rows ? at[1][0]->color : at[0][1]->color};
}

// False means the corners differ in colour and nothing was drawn, so the caller must use
// triangles. True means the rectangle is dealt with, even when no pixel of it lies inside the
// clip.
bool SdlPainter::Fill(const Corners& c, const SDL_Rect& clip) {
    const SDL_Color colour = c.at[0][0]->color;
    for (const auto& row : c.at)
        for (const SDL_Vertex* v : row)
            if (!SameColour(v->color, colour)) return false;
    const SDL_Rect r = Intersect(PixelsOf(c.rect), clip);
    if (r.w <= 0 || r.h <= 0) return true;
    // An opaque colour replaces what is below it, so there is nothing to blend.
    SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &r);
    // Geometry without a texture takes the renderer's blend mode, so later triangles rely on this
    // being put back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Draws an evenly coloured, upright picture as a rectangle copy. False leaves it to the triangles;
// true means done, also when it covers no whole pixel. No clip is passed in: the renderer's clip
// rectangle, set by Paint, cuts the copy.
bool SdlPainter::Copy(const Corners& c, const Texture& source, SDL_Texture* tex) {
    const auto& at = c.at;
    const SDL_Color colour = at[0][0]->color;
    for (const auto& row : at)
        for (const SDL_Vertex* v : row)
            if (!SameColour(v->color, colour)) return false;
    // The picture upright, not mirrored: u grows to the right, v downwards, along the edges.
    const SDL_FPoint lt = at[0][0]->tex_coord, rb = at[1][1]->tex_coord;
    if (at[0][1]->tex_coord.y != lt.y || at[1][0]->tex_coord.x != lt.x || at[0][1]->tex_coord.x != rb.x ||
        at[1][0]->tex_coord.y != rb.y || rb.x <= lt.x || rb.y <= lt.y)
        return false;
    const int tw = source.width(), th = source.height();
    // Whole texels and whole pixels: a picture drawn at its own size is copied, not scaled.
    const SDL_Rect src{static_cast<int>(std::lround(lt.x * tw)), static_cast<int>(std::lround(lt.y * th)),
                       static_cast<int>(std::lround((rb.x - lt.x) * tw)), static_cast<int>(std::lround((rb.y - lt.y) * th))};
    const SDL_Rect dst = PixelsOf(c.rect);
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    const SDL_Rect* from = &src;
    const SDL_Rect whole{0, 0, dst.w, dst.h};
    SDL_Color mod = colour;
    const bool tinted = !SameColour(colour, {255, 255, 255, 255});
    // A copy at its own size and in white needs no preparation. When Prepared gives null, the
    // original texture is kept and SDL scales and tints it below.
    if (src.w != dst.w || src.h != dst.h || tinted)
        if (SDL_Texture* prepared = Prepared(source, src, dst.w, dst.h, colour)) {
            tex = prepared;
            // The prepared texture holds just the wanted part with its tint, so all of it is
            // drawn, in white.
            from = &whole;
            mod = {255, 255, 255, 255};
        }
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex, mod.a);
    SDL_RenderCopy(renderer_, tex, from, &dst);
    // Colour and alpha mods stay on a texture until changed, and this one is cached for later
    // draws.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

// Draws the gradient as lines one pixel thick, rows or columns, each in the colour at its centre.
// Length cannot be zero, as CornersOf refuses flat shapes.
void SdlPainter::FillGradient(const Gradient& g, const SDL_Rect& clip) {
    const SDL_Rect shape = Intersect(PixelsOf(g.rect), clip);
    const float start = g.rows ? g.rect.y : g.rect.x, length = g.rows ? g.rect.height : g.rect.width;
    const int first = g.rows ? shape.y : shape.x, count = g.rows ? shape.h : shape.w;
    for (int i = 0; i < count; ++i) {
        // Measured from the full rectangle, not the clipped one, so clipping does not shift the
        // colours. With start 10 and length 4 the line at 10 gives 0.5 / 4 = 0.125; a channel
        // going from 0 to 200 is then 25.
        const float t = std::clamp((first + i + 0.5f - start) / length, 0.0f, 1.0f);
        auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
        const SDL_Color c{mix(g.from.r, g.to.r), mix(g.from.g, g.to.g), mix(g.from.b, g.to.b), mix(g.from.a, g.to.a)};
        if (c.a == 0) continue;
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect line =
            g.rows ? SDL_Rect{shape.x, first + i, shape.w, 1} : SDL_Rect{first + i, shape.y, 1, shape.h};
        SDL_RenderFillRect(renderer_, &line);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::Paint(const DrawList& list, const Rect* area) {
    // Counted before any texture is touched, since Upload and Prepared stamp their entries with
    // it.
    ++frame_;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // The logical size is 0 by 0 when none is set; the output's own size counts then.
    if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect target{0, 0, w, h};
    if (area) target = Intersect(target, PixelsOf(*area));
    if (target.w <= 0 || target.h <= 0) return;

    Color bg = list.background();
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    // SDL_RenderClear ignores the clip rectangle and would wipe the whole target, so a partial
    // repaint fills its area instead.
    if (area) {
        SDL_RenderSetClipRect(renderer_, &target);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &target);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    // Solid colour blends as a picture does.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Points into the list, so the list must stay unchanged until the last Flush.
    vertices_ = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    vertexCount_ = static_cast<int>(list.vertices().size());
    const int* indices = list.indices().data();
    for (const DrawBatch& b : list.batches()) {
        SDL_Texture* tex = nullptr;
        bool solid = !b.texture;
        const Texture* source = b.texture ? (b.grey ? &b.texture->Grey() : b.texture) : nullptr;
        if (source && !Upload(*source, tex, solid)) continue;
        SDL_Rect clip = target;
        // The clip's position is cut to whole pixels and its size rounded: x 10.7 with width 20.6
        // gives 10 and 21.
        if (b.clipped)
            clip = Intersect(clip, {static_cast<int>(b.clip.x), static_cast<int>(b.clip.y),
                                    static_cast<int>(b.clip.width + 0.5f), static_cast<int>(b.clip.height + 0.5f)});
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, area || b.clipped ? &clip : nullptr);
        // Two triangles at a time: most pairs are one rectangle.
        for (int i = 0; i < b.indexCount; i += 6) {
            const int* pair = indices + b.firstIndex + i;
            // The last group may be a single triangle: nine indices make one group of six and one
            // of three, which skips the rectangle path.
            const int count = std::min(6, b.indexCount - i);
            const SDL_Rect span = Span(vertices_, pair, count);
            // With alpha 0 at all corners the blend between them is invisible too, so such shapes
            // cost no draw call.
            if (!SDL_HasIntersection(&span, &clip) || Transparent(vertices_, pair, count)) continue;
            // Other renderers take the whole batch as geometry in one Flush.
            if (software_ && count == 6)
                if (std::optional<Corners> corners = CornersOf(vertices_, pair)) {
                    std::optional<Gradient> g = solid ? GradientOf(*corners) : std::nullopt;
                    Flush(tex);  // drawn in order: what is pending goes first
                    if (g) {
                        FillGradient(*g, clip);
                        continue;
                    }
                    // A solid rectangle with four different colours fails both tests, has no
                    // texture to copy, and ends up in pending_ with the odd shapes.
                    if (solid && Fill(*corners, clip)) continue;
                    if (tex && Copy(*corners, *source, tex)) continue;
                }
            pending_.insert(pending_.end(), pair, pair + count);
        }
        // The next batch may bring another texture and clip, so nothing pending may outlast this
        // one.
        Flush(tex);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Runs once the list is drawn, so no texture is destroyed while a batch still holds it.
    if (frame_ % 120 == 0) Prune();
}
