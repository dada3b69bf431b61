/*
 * Turns quads into mesh data: four corners are appended as vertices, then two triangles share the
 * diagonal from the first corner to the third, with indices offset by the vertex count taken
 * beforehand.
 */
#include "engine/ui/VertexHelper.h"

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int base = currentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

void VertexHelper::AddRect(Vector2 min, Vector2 max, const Color& c, Vector2 uvMin, Vector2 uvMax) {
    const UIVertex q[4] = {{{min.x, min.y, 0}, c, {uvMin.x, uvMin.y}},
                           {{min.x, max.y, 0}, c, {uvMin.x, uvMax.y}},
                           {{max.x, max.y, 0}, c, {uvMax.x, uvMax.y}},
                           {{max.x, min.y, 0}, c, {uvMax.x, uvMin.y}}};
    AddUIVertexQuad(q);
}
