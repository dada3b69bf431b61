#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

// The mesh of one graphic while it is built: vertices in the graphic's local space and triangles.
// Quads are added as four vertices, bottom-left first, then top-left, top-right, bottom-right.
class VertexHelper {
public:
    void Clear() { vertices_.clear(); indices_.clear(); }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(const Vector3& p, const Color& c, Vector2 uv) { vertices_.push_back({p, c, uv}); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void AddUIVertexQuad(const UIVertex quad[4]);
    // A rectangle (min, max) with its UV rectangle.
    void AddRect(Vector2 min, Vector2 max, const Color& c, Vector2 uvMin, Vector2 uvMax);
    void PopulateUIVertex(UIVertex& v, int i) const { v = vertices_[i]; }
    void SetUIVertex(const UIVertex& v, int i) { vertices_[i] = v; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    std::vector<int>& indices() { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};
