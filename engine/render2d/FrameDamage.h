#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render2d/DrawList.h"

// What changed on screen from one frame to the next, found by comparing the two frames' draw
// lists triangle by triangle, with the version of each triangle's picture: nothing, a rectangle of
// pixels, or the whole frame. A painter that keeps the last frame's pixels repaints only that
// rectangle (everything that overlaps it, in order); one that does not repaints the whole frame
// whenever anything changed, and nothing when nothing did.
class FrameDamage {
public:
    enum class Kind { None, Area, All };
    struct Result {
        Kind kind = Kind::All;
        Rect area;  // pixels from the top left, whole pixels; the whole frame for All
    };
    // Compares `list` with the list given last and keeps it for the next call. The frame is
    // `width` x `height` pixels: changes outside it damage nothing.
    Result Next(const DrawList& list, int width, int height);
    // The next comparison reports the whole frame (the pixels shown were lost: the window was
    // resized or uncovered, or the renderer dropped them).
    void Invalidate() { valid_ = false; }

private:
    struct Triangle {
        DrawVertex v[3];
        uint64_t texture = 0;  // id, 0 for solid colour
        uint64_t version = 0;
        bool grey = false;
        bool clipped = false;
        Rect clip;
        bool operator==(const Triangle& o) const;
    };
    static void Flatten(const DrawList& list, std::vector<Triangle>& out);

    std::vector<Triangle> last_, next_;
    Color background_;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
};
