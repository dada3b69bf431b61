#include "objects/Obs_endPoint.h"

#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "engine/render2d/SpriteRenderer.h"
#include "level/GameUICtrl.h"

void Obs_endPoint::InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
    PlaceInCell(_high, _wide, _mapType, _pos);
}

void Obs_endPoint::Open() {
    if (isOpen) return;
    isOpen = true;
    BaseConfigs::GetInstance().gameMuBiao[0] = true;
    BaseConfigs::PlaySound("Rocket_opening");
    if (Transform* lit = transform()->Find("open")) lit->gameObject()->SetActive(true);
    if (Transform* lock = transform()->Find("lock")) lock->gameObject()->SetActive(false);
    // Level 1 explains the open door once the counter's step has been shown.
    auto& cfg = BaseConfigs::GetInstance();
    GameUICtrl* ui = cfg.gameUICtrl.Get();
    if (ui && cfg.curGameLevel == 1 && ui->curGameTeachID == 4) ui->StartShowTeach(5);
}

// The hero has walked into the open door.
void Obs_endPoint::Die() {
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get()) hero->ShowSuccessAni();
}

void Obs_endPoint::MouseChoose() {
    auto& cfg = BaseConfigs::GetInstance();
    if (isSelect) return;
    if (!cfg.DetectionIsCanMouseChoose(high, wide, mapType, BaseConfigs::PtEnemyType::Default, 0)) return;
    LinkAfterLastItem();
}

void Obs_endPoint::SelectThis(bool _isAddList) {
    auto& cfg = BaseConfigs::GetInstance();
    isSelect = true;
    cfg.SelectGameTarget(mapType, gameObject(), _isAddList, 0);
    if (_isAddList) selectIndex = static_cast<int>(cfg.list_curSelect.size()) - 1;
}

void Obs_endPoint::RelieveSelectThis(bool _isInitiative) {
    if (_isInitiative) return;
    isSelect = false;
    BaseConfigs::GetInstance().Remove_list_curSelect_item(gameObject());
}
