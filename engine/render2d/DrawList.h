#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

class Texture;

// One vertex as the backends draw it: pixels from the top left of the frame, 8-bit colour, UV.
// (The layout matches SDL_Vertex, so the SDL backends hand the array over unchanged.)
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Consecutive triangles that share texture, clip and shader.
struct DrawBatch {
    const Texture* texture = nullptr;
    bool grey = false;
    bool clipped = false;
    Rect clip;  // pixels from the top left, when clipped
    int firstIndex = 0;
    int indexCount = 0;
};

// Everything one frame draws, in order: built in the Draw phase, painted by a backend.
class DrawList {
public:
    void Clear(Color background);
    // Triangles (indices relative to the given vertices). A null texture means solid colour. A
    // triangle whose picture is turned on the frame is stored as three around its centre.
    void AddTriangles(const Texture* texture, bool grey, const Rect* clip, const DrawVertex* vertices, int vertexCount,
                      const int* indices, int indexCount);
    // A quad in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Texture* texture, bool grey, const Rect* clip, const DrawVertex quad[4]);

    Color background() const { return background_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    int quadCount() const { return static_cast<int>(indices_.size() / 6); }

    static DrawVertex Vertex(float x, float y, const Color& c, float u, float v);

private:
    // The picture runs across the triangle turned, not just upright or mirrored.
    static bool Turned(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

    Color background_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
};
