#include "engine/render2d/DrawList.h"

#include <cmath>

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
    const int before = static_cast<int>(indices_.size());
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (!Turned(vertices[a], vertices[b], vertices[c])) {
            indices_.insert(indices_.end(), {base + a, base + b, base + c});
            continue;
        }
        // A picture turned by a quarter turn still covers an upright rectangle of the frame, and a
        // painter may take two such triangles for an upright copy of the picture and draw it
        // unturned: split at its centre, no two triangles make up a rectangle.
        const DrawVertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
        auto mid = [&](uint8_t DrawVertex::*channel) {
            return static_cast<uint8_t>((va.*channel + vb.*channel + vc.*channel + 1) / 3);
        };
        const DrawVertex centre{(va.x + vb.x + vc.x) / 3,   (va.y + vb.y + vc.y) / 3, mid(&DrawVertex::r),
                                mid(&DrawVertex::g),         mid(&DrawVertex::b),      mid(&DrawVertex::a),
                                (va.u + vb.u + vc.u) / 3,   (va.v + vb.v + vc.v) / 3};
        const int at = static_cast<int>(vertices_.size());
        vertices_.push_back(centre);
        indices_.insert(indices_.end(), {base + a, base + b, at, base + b, base + c, at, base + c, base + a, at});
    }
    batches_.back().indexCount += static_cast<int>(indices_.size()) - before;
}

bool DrawList::Turned(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    // How the picture's axes run on the frame: the screen steps per UV step of the triangle. An
    // upright or mirrored picture moves x with u only and y with v only.
    const float du1 = b.u - a.u, dv1 = b.v - a.v, du2 = c.u - a.u, dv2 = c.v - a.v;
    const float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-12f) return false;  // no picture across it (one colour)
    const float dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
    const float xu = (dx1 * dv2 - dx2 * dv1) / det, xv = (dx2 * du1 - dx1 * du2) / det;
    const float yu = (dy1 * dv2 - dy2 * dv1) / det, yv = (dy2 * du1 - dy1 * du2) / det;
    return std::fabs(xv) + std::fabs(yu) > 1e-3f * (std::fabs(xu) + std::fabs(yv));
}

void DrawList::AddQuad(const Texture* texture, bool grey, const Rect* clip, const DrawVertex quad[4]) {
    static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
    AddTriangles(texture, grey, clip, quad, 4, kQuad, 6);
}
