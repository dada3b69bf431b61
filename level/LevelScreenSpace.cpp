/*
 * Converts positions between the level's spaces through the board camera and the UI manager, and
 * falls back to a neutral value when either is missing.
 */
#include "level/LevelScreenSpace.h"

#include "core/ui/UIMgr.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/ui/RectTransformUtility.h"

Vector3 LevelScreenSpace::ScreenToBoard(const Camera* _boardCamera, const Vector3& _screen) {
    if (!_boardCamera) return Vector3();
    const Vector3 world = _boardCamera->ScreenToWorldPoint(Vector3(_screen.x, _screen.y, 0));
    return Vector3(world.x, world.y, 0);
}

Vector2 LevelScreenSpace::BoardToPanel(const Camera* _boardCamera, const Vector3& _board) {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (!ui || !_boardCamera) return Vector2(0, 0);
    return ui->ScreenToUIPos(RectTransformUtility::WorldToScreenPoint(_boardCamera, _board));
}

float LevelScreenSpace::WorldPerCanvasUnit(const GameObject* _panel) {
    // The x scale stands for both axes, so this suits a uniformly scaled canvas: at scale 0.01, 50
    // canvas units make 0.5 world units.
    return _panel ? _panel->transform()->lossyScale().x : 1.0f;
}
