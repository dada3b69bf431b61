/*
 * Converts points in steps: screen to world on the rectangle's plane, then world to the
 * rectangle's local coordinates, where the containment test is done. Each step passes on the
 * failure of the one before, and the output is left unwritten in that case. A given camera does
 * the conversion itself, so the canvas is looked up only when the camera is null.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector3& world) {
    if (!rect) return false;
    Vector3 plane = rect->position();
    if (cam) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // Only x and y come from the camera and z is the rectangle's own, so this suits a view
        // straight along z, where depth does not shift x and y.
        world = {w.x, w.y, plane.z};
        return true;
    }
    Canvas* cv = rect->GetComponentInParent<Canvas>();
    if (!cv) return false;
    world = cv->ScreenToWorld(screen);
    world.z = plane.z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
    Vector3 p = rect->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
    Rect r = rect->rect();
    // Tested in local space, so rotation and scale are accounted for. Points exactly on an edge
    // count as inside.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

bool RectTransformUtility::WorldToLocalPointInRectangle(const Camera* worldCam, const RectTransform* rect,
                                                        const Vector3& world, Vector2& local) {
    if (!worldCam) return false;
    // The two cameras differ: worldCam only gives the screen point, and null then lets the
    // rectangle's canvas map it back.
    return ScreenPointToLocalPointInRectangle(rect, WorldToScreenPoint(worldCam, world), nullptr, local);
}
