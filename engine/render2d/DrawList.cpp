#include "engine/render2d/DrawList.h"

#include "engine/math/Mathf.h"

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
bool SameClip(const DrawBatch& b, const Rect* clip) {
    if (!clip) return !b.clipped;
    return b.clipped && b.clip.x == clip->x && b.clip.y == clip->y && b.clip.width == clip->width &&
           b.clip.height == clip->height;
}
}  // namespace

DrawVertex DrawList::Vertex(float x, float y, const Color& c, float u, float v) {
    return {x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), Mathf::Clamp01(u), Mathf::Clamp01(v)};
}

void DrawList::Clear(Color background) {
    background_ = background;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::AddTriangles(const Texture* texture, bool grey, const Rect* clip, const DrawVertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().grey != grey ||
        !SameClip(batches_.back(), clip)) {
        DrawBatch b;
        b.texture = texture;
        b.grey = grey;
        b.clipped = clip != nullptr;
        if (clip) b.clip = *clip;
        b.firstIndex = static_cast<int>(indices_.size());
        batches_.push_back(b);
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    batches_.back().indexCount += indexCount;
}

void DrawList::AddQuad(const Texture* texture, bool grey, const Rect* clip, const DrawVertex quad[4]) {
    static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
    AddTriangles(texture, grey, clip, quad, 4, kQuad, 6);
}
