#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An RGBA picture that placeholder art is painted on: anti-aliased shapes by signed distance,
// composited over what is there. Coordinates are pixels, y down.
class ArtCanvas {
public:
    struct Rgba {
        float r = 0, g = 0, b = 0, a = 0;
    };
    struct Point {
        float x, y;
    };

    ArtCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const Rgba& At(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x]; }

    // Each shape is filled with `fill`; with strokeWidth > 0 it gets an outline of `stroke` inside
    // its edge. A gradient fill runs from `fill` at the top of the shape to `fillBottom`.
    struct Paint {
        Rgba fill;
        Rgba fillBottom;
        bool gradient = false;
        Rgba stroke;
        float strokeWidth = 0;
    };
    void RoundRect(float x, float y, float w, float h, float radius, const Paint& p);
    void Circle(float cx, float cy, float r, const Paint& p);
    // `round` > 0 grows the polygon by that many pixels with rounded corners.
    void Polygon(const std::vector<Point>& pts, const Paint& p, float round = 0);
    // A thick polyline with round caps.
    void Line(const std::vector<Point>& pts, float width, const Rgba& color);
    // Text centred on (cx, cy), drawn with the font file at the pixel size.
    void Text(const std::string& text, float cx, float cy, float size, const Rgba& color, const std::string& fontFile);

    // Composites `src` scaled down (never up) to fit the box (x, y, w, h), centred in it.
    void Draw(const ArtCanvas& src, float x, float y, float w, float h);

    bool SavePng(const std::string& path) const;
    static bool ParseColor(const std::string& text, Rgba& out);

private:
    template <typename Sdf>
    void Shade(float x0, float y0, float x1, float y1, const Paint& p, Sdf sdf);
    void Blend(int x, int y, const Rgba& c, float coverage);
    int width_, height_;
    std::vector<Rgba> px_;
};
