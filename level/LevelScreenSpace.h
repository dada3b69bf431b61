#pragma once
#include "engine/math/Vector.h"

class Camera;
class GameObject;

// The conversions between the level's spaces: screen pixels (origin bottom left), board points
// (one unit per cell), the level screen's panel (canvas units, origin at its centre) and the world
// positions of UI objects. Everything the level screen hands from one space to another goes
// through here.
class LevelScreenSpace {
public:
    // The board point under a screen point, seen by the board camera; (0, 0, 0) without one.
    static Vector3 ScreenToBoard(const Camera* _boardCamera, const Vector3& _screen);
    // The panel position over a board point (board camera to screen, screen to the UI root).
    static Vector2 BoardToPanel(const Camera* _boardCamera, const Vector3& _board);
    // UI world units per canvas unit under `_panel` (the canvas scale), for lengths given in
    // canvas units to a move in world positions.
    static float WorldPerCanvasUnit(const GameObject* _panel);
};
