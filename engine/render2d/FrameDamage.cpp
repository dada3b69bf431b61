/*
 * Finds the part of the frame to repaint by comparing this frame's triangles with those of the
 * frame before. Each draw list is flattened into self-contained triangles, the equal ones at both
 * ends are skipped, and the boxes of the others are joined into one rectangle. The previous
 * frame's triangles, size and background are kept between calls, so Next should see each frame
 * once, in order.
 */
#include "engine/render2d/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/render2d/Texture.h"

namespace {
// Compares exactly, with no tolerance, so even a movement of a fraction of a pixel counts as a
// change.
bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && a.u == b.u &&
           a.v == b.v;
}
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Grows to whole pixels around what it is given, within the frame.
class Bounds {
public:
    Bounds(int width, int height) : width_(width), height_(height) {}
    // A triangle may reach a pixel beyond its corners (rounding, filtering): one pixel of margin.
    void Add(float x0, float y0, float x1, float y1) {
        // For example, x from 10.3 to 20.2 becomes 9 to 22: rounded outwards to 10 and 21, then
        // widened by the margin.
        x0 = std::max(std::floor(x0) - 1, 0.0f);
        y0 = std::max(std::floor(y0) - 1, 0.0f);
        x1 = std::min(std::ceil(x1) + 1, static_cast<float>(width_));
        y1 = std::min(std::ceil(y1) + 1, static_cast<float>(height_));
        // Drops a box outside the frame: in a frame 80 wide, x from 100 to 110 becomes 99 to 80.
        if (x1 <= x0 || y1 <= y0) return;
        // The first box is taken as it is; joining it with the initial zeros would stretch the
        // area to the top left corner.
        if (empty_) {
            x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
            empty_ = false;
            return;
        }
        x0_ = std::min(x0_, x0), y0_ = std::min(y0_, y0), x1_ = std::max(x1_, x1), y1_ = std::max(y1_, y1);
    }
    bool empty() const { return empty_; }
    Rect rect() const { return {x0_, y0_, x1_ - x0_, y1_ - y0_}; }

private:
    int width_, height_;
    bool empty_ = true;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// Adds the triangle's bounding box, cut down to its clip, since nothing outside the clip was
// painted.
template <typename T>
void AddTriangle(Bounds& bounds, const T& t) {
    float x0 = std::min({t.v[0].x, t.v[1].x, t.v[2].x}), x1 = std::max({t.v[0].x, t.v[1].x, t.v[2].x});
    float y0 = std::min({t.v[0].y, t.v[1].y, t.v[2].y}), y1 = std::max({t.v[0].y, t.v[1].y, t.v[2].y});
    if (t.clipped) {
        x0 = std::max(x0, t.clip.x), y0 = std::max(y0, t.clip.y);
        x1 = std::min(x1, t.clip.xMax()), y1 = std::min(y1, t.clip.yMax());
    }
    bounds.Add(x0, y0, x1, y1);
}
}  // namespace

bool FrameDamage::Triangle::operator==(const Triangle& o) const {
    // The version shows new pixels in a texture whose id stayed the same. The clip counts only
    // when it is in use.
    return SameVertex(v[0], o.v[0]) && SameVertex(v[1], o.v[1]) && SameVertex(v[2], o.v[2]) &&
           texture == o.texture && version == o.version && grey == o.grey && clipped == o.clipped &&
           (!clipped || SameRect(clip, o.clip));
}

// Batch limits are not kept, so regrouping the same triangles is no change. Textures are stored by
// id and version, so the kept list never has to reach a texture that may be gone by the next
// frame.
void FrameDamage::Flatten(const DrawList& list, std::vector<Triangle>& out) {
    out.clear();
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawBatch& b : list.batches()) {
        Triangle t;
        t.texture = b.texture ? b.texture->id() : 0;
        t.version = b.texture ? b.texture->version() : 0;
        t.grey = b.grey;
        t.clipped = b.clipped;
        if (b.clipped) t.clip = b.clip;
        for (int i = 0; i + 2 < b.indexCount; i += 3) {
            for (int k = 0; k < 3; ++k) t.v[k] = vertices[indices[b.firstIndex + i + k]];
            out.push_back(t);
        }
    }
}

FrameDamage::Result FrameDamage::Next(const DrawList& list, int width, int height) {
    Flatten(list, next_);
    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Must be worked out before the members below are overwritten with this frame's values.
    const bool comparable = valid_ && width == width_ && height == height_ && list.background() == background_;
    // Swapping lets the two vectors trade places, so their memory is used again on later frames.
    std::swap(last_, next_);  // last_ is now this frame, next_ the one before
    background_ = list.background();
    width_ = width, height_ = height;
    valid_ = true;
    if (!comparable) return {Kind::All, whole};

    const std::vector<Triangle>&now = last_, &before = next_;
    // Triangles that stayed the same at the start and at the end of the lists are left out; what
    // lies between changed, was added or went away. Where as many lie between in both, they are
    // compared one by one.
    const size_t shorter = std::min(now.size(), before.size());
    // The tail stops at shorter - head so that no triangle is matched from both ends. With A B C
    // before and A X B C now, head is 1 and tail is 2, which leaves only X.
    size_t head = 0, tail = 0;
    while (head < shorter && now[head] == before[head]) ++head;
    while (tail < shorter - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) ++tail;
    Bounds bounds(width, height);
    const size_t nowEnd = now.size() - tail, beforeEnd = before.size() - tail;
    if (nowEnd - head == beforeEnd - head) {
        for (size_t i = head; i < nowEnd; ++i)
            if (!(now[i] == before[i])) {
                AddTriangle(bounds, now[i]);
                // The old place needs repainting too, or a moved triangle would leave its former
                // picture behind.
                AddTriangle(bounds, before[i]);
            }
    } else {
        for (size_t i = head; i < nowEnd; ++i) AddTriangle(bounds, now[i]);
        for (size_t i = head; i < beforeEnd; ++i) AddTriangle(bounds, before[i]);
    }
    // Also reached when triangles differ but lie wholly outside the frame.
    if (bounds.empty()) return {Kind::None, {}};
    return {Kind::Area, bounds.rect()};
}
