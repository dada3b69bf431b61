/*
 * Paints anti-aliased shapes, text and other canvases onto a float RGBA picture and saves it as
 * PNG. Each shape hands Shade a bounding box and a signed distance function, negative inside the
 * shape; Shade turns the distance at each pixel centre into coverage and passes the colour to
 * Blend. Text and Draw work out their own coverage and also end in Blend, which does the clipping
 * and compositing. Colours are held with straight, not premultiplied, alpha, so code that averages
 * them has to weight by alpha.
 */
#include "tools/atlas_art/ArtCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace {
float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Projects p onto the line and clamps to the segment, so past an end the distance is to that end
// point. From (0, 0) to (10, 0), the point (13, 4) gives t = 1.3, clamped to 1, and distance 5. A
// segment of no length counts as its start point.
float SegmentDistance(ArtCanvas::Point p, ArtCanvas::Point a, ArtCanvas::Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2) : 0;
    float ex = p.x - (a.x + dx * t), ey = p.y - (a.y + dy * t);
    return std::sqrt(ex * ex + ey * ey);
}

ArtCanvas::Rgba Mix(const ArtCanvas::Rgba& a, const ArtCanvas::Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// `a` and `b` mixed by weight t of `b`, alpha included.
ArtCanvas::Rgba Over(const ArtCanvas::Rgba& a, const ArtCanvas::Rgba& b, float t) {
    float wa = a.a * (1 - t), wb = b.a * t, alpha = wa + wb;
    if (alpha <= 0) return {0, 0, 0, 0};
    // Weighting by alpha keeps the colour of a clear side out: opaque red mixed half and half with
    // a clear colour stays red, at alpha 0.5.
    return {(a.r * wa + b.r * wb) / alpha, (a.g * wa + b.g * wb) / alpha, (a.b * wa + b.b * wb) / alpha, alpha};
}
}  // namespace

// The pixels start fully clear. Widening before the product keeps it from overflowing int.
ArtCanvas::ArtCanvas(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width) * height) {}

// Without an alpha pair the colour is opaque: "#FF8000" gives about (1, 0.5, 0, 1). On a wrong
// length `out` is untouched, so callers can preset a default. The characters must be hex digits.
bool ArtCanvas::ParseColor(const std::string& text, Rgba& out) {
    std::string h = text[0] == '#' ? text.substr(1) : text;
    if (h.size() != 6 && h.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < h.size() / 2; ++i) v[i] = static_cast<unsigned>(std::stoul(h.substr(i * 2, 2), nullptr, 16));
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

// Puts c over the pixel, with its alpha scaled by coverage. Opaque red at coverage 0.5 over opaque
// white gives (1, 0.5, 0.5) at alpha 1. Points off the canvas are ignored, so callers need not
// clip.
void ArtCanvas::Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Rgba& d = px_[static_cast<size_t>(y) * width_ + x];
    float a = c.a * coverage;
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    // Alpha is stored last because the three lines above need its old value.
    d.a = outA;
}

template <typename Sdf>
void ArtCanvas::Shade(float x0, float y0, float x1, float y1, const Paint& p, Sdf sdf) {
    // The box is a pixel wider than the shape to hold the soft edge, and is cut to the canvas. A
    // box smaller than its shape would cut the shape off.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    // At least 1, so that a flat shape does not divide by zero in the gradient.
    float span = std::max(1.0f, y1 - y0);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Sampled at the pixel centre. Coverage is 0.5 - d, clamped: full at d = -0.5, half on
            // the edge and none at d = 0.5.
            float d = sdf(x + 0.5f, y + 0.5f);
            Rgba fill = p.gradient ? Mix(p.fill, p.fillBottom, Clamp01((y + 0.5f - y0) / span)) : p.fill;
            if (p.strokeWidth > 0) {
                // The outline is the band inside the edge; the fill covers the rest (a clear fill
                // leaves a ring).
                float outer = Clamp01(0.5f - d), inner = Clamp01(0.5f - (d + p.strokeWidth));
                // Stroke and fill are mixed first and blended once, so the backdrop does not show
                // through their seam. With a stroke of 3, d = -1 is all stroke, d = -3 half of
                // each and d = -4 all fill. As inner is at most outer, the ratio stays within 0
                // and 1.
                if (outer > 0) Blend(x, y, Over(p.stroke, fill, inner / outer), outer);
            } else {
                Blend(x, y, fill, Clamp01(0.5f - d));
            }
        }
}

void ArtCanvas::RoundRect(float x, float y, float w, float h, float radius, const Paint& p) {
    // hx and hy are the half sizes of the rectangle left after taking the radius off each side;
    // the radius should not exceed half the shorter side, or they turn negative.
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    Shade(x, y, x + w, y + h, p, [=](float px, float py) {
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // The first term is the distance outside that inner rectangle, the second the negative
        // depth inside it. For a 20 by 20 shape with radius 4, the point (9, 9) from the centre is
        // 3 past the inner corner both ways: 4.24 - 4 = 0.24, just outside.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void ArtCanvas::Circle(float cx, float cy, float r, const Paint& p) {
    Shade(cx - r, cy - r, cx + r, cy + r, p, [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; });
}

void ArtCanvas::Polygon(const std::vector<Point>& pts, const Paint& p, float round) {
    if (pts.size() < 3) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& q : pts) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    Shade(x0 - round, y0 - round, x1 + round, y1 + round, p, [&](float px, float py) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, SegmentDistance({px, py}, pts[j], pts[i]));
            // Counts crossings to the right by the even-odd rule, so areas a self-crossing outline
            // covers twice are holes. The strict comparison counts a shared corner once and skips
            // level edges, which would divide by zero.
            if ((pts[i].y > py) != (pts[j].y > py) &&
                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        // Taking `round` off the distance moves the edge outwards, and the corners become arcs.
        return (inside ? -d : d) - round;
    });
}

void ArtCanvas::Line(const std::vector<Point>& pts, float width, const Rgba& color) {
    if (pts.size() < 2) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& q : pts) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    Paint p;
    p.fill = color;
    float half = width / 2;
    Shade(x0 - half, y0 - half, x1 + half, y1 + half, p, [&](float px, float py) {
        float d = 1e9f;
        // Taking the nearest segment makes the polyline one shape, so a translucent colour is not
        // laid on twice at the joints.
        for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance({px, py}, pts[i - 1], pts[i]));
        return d - half;
    });
}

// Draws nothing when the font cannot be opened or rendering fails, without telling the caller. The
// size is cut to a whole number.
void ArtCanvas::Text(const std::string& text, float cx, float cy, float size, const Rgba& color,
                     const std::string& fontFile) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), static_cast<int>(size));
    if (!font) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!s) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    int ox = static_cast<int>(cx - rgba->w / 2.0f), oy = static_cast<int>(cy - rgba->h / 2.0f);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch, which may be more than four bytes a pixel. The text is
            // rendered white, and its alpha alone is used, as coverage for the wanted colour.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            Blend(ox + x, oy + y, color, row[x * 4 + 3] / 255.0f);
        }
    SDL_FreeSurface(rgba);
}

void ArtCanvas::Draw(const ArtCanvas& src, float x, float y, float w, float h) {
    // The tighter side decides: a 200 by 100 source in a 96 by 96 box gets scale 0.48, becomes 96
    // by 48 and sits 24 pixels down.
    float scale = std::min({1.0f, w / std::max(1, src.width_), h / std::max(1, src.height_)});
    float ox = x + (w - src.width_ * scale) / 2, oy = y + (h - src.height_ * scale) / 2;
    int dx0 = static_cast<int>(std::floor(ox)), dy0 = static_cast<int>(std::floor(oy));
    int dx1 = static_cast<int>(std::ceil(ox + src.width_ * scale)), dy1 = static_cast<int>(std::ceil(oy + src.height_ * scale));
    for (int dy = dy0; dy < dy1; ++dy)
        for (int dx = dx0; dx < dx1; ++dx) {
            // Box-filter the source pixels under this destination pixel.
            float sx0 = (dx - ox) / scale, sy0 = (dy - oy) / scale, step = 1 / scale;
            Rgba sum;
            int n = 0;
            for (float sy = sy0; sy < sy0 + step; sy += 1)
                for (float sx = sx0; sx < sx0 + step; sx += 1) {
                    int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
                    ++n;
                    // The sample is already counted in n, so a pixel partly off the source fades
                    // out. The sign is tested on the floats because the cast turns -0.5 into 0.
                    if (sx < 0 || sy < 0 || ix >= src.width_ || iy >= src.height_) continue;
                    const Rgba& c = src.px_[static_cast<size_t>(iy) * src.width_ + ix];
                    sum.r += c.r * c.a, sum.g += c.g * c.a, sum.b += c.b * c.a, sum.a += c.a;
                }
            if (n == 0 || sum.a <= 0) continue;
            // The colour is divided by the summed alpha to make it straight again, and the mean
            // alpha becomes the coverage.
            Blend(dx, dy, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1}, sum.a / n);
        }
}

bool ArtCanvas::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < width_; ++x) {
            const Rgba& c = px_[static_cast<size_t>(y) * width_ + x];
            // Clamping keeps the value within a byte, and the added 0.5 rounds to nearest: 0.5
            // becomes 128. PNG stores straight alpha too, so the colours need no conversion.
            row[x * 4 + 0] = static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f);
            row[x * 4 + 1] = static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f);
            row[x * 4 + 2] = static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f);
            row[x * 4 + 3] = static_cast<uint8_t>(Clamp01(c.a) * 255 + 0.5f);
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
