// The level screen's controller: board touch, attack button and the turn's feedback.
#include "level/GameUICtrl.h"

#include <algorithm>
#include <cmath>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardContent.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/ui/UIMgr.h"
#include "engine/input/Input.h"
#include "engine/render2d/Camera.h"
#include "objects/GameEquipSkill.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

void GameUICtrl::Awake() {
    auto& cfg = Configs();
    cfg.gameUICtrl = this;
    cfg.MapOthers = GameObject::Find("MapOthers");
    cfg.isPause(true);
    cfg.isCanCtrlRole = false;
    Build();
    if (CameraOrthographicSize* rig = cfg.cameraCtrl.Get()) rig->Reset_orthographicSize();
}

// On a boss level the banner waits for the boss's entrance, which starts it.
void GameUICtrl::Start() {
    if (!Configs().isLevelHaveBoss) ShowLevelStartBg();
}

void GameUICtrl::DoStartGame() {
    if (MapCtrl* board = Configs().mapCtrl.Get()) {
        board->NoneCreatEnemy();
        board->GameStartShowRole();
        board->InitMapTypeObj_Key();
    }
    HideBanner();
    CancelInvoke();
}

// --- board touch ------------------------------------------------------------------------------------

void GameUICtrl::Update() {
    // A click whose press and release fall in the same frame still touches.
    const bool down = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    if (!down) {
        touching = false;
        curInputMapObj = nullptr;
        return;
    }
    const Vector2 mouse = Input::mousePosition();
    if (touching) DragTo(lastTouch, mouse);
    else DoChooseTarget(mouse, false);
    lastTouch = mouse;
    touching = true;
}

// A quick drag covers more than a cell between two frames: every object the finger passed over
// is touched in turn, as if the frame had seen each point of the way.
void GameUICtrl::DragTo(const Vector2& _from, const Vector2& _to) {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 from = cam->ScreenToWorldPoint(Vector3(_from.x, _from.y, 0));
    const Vector3 to = cam->ScreenToWorldPoint(Vector3(_to.x, _to.y, 0));
    constexpr float kSweepStep = 0.1f;  // well under the 0.84 of a cell's touch area
    const int steps = std::max(1, static_cast<int>(std::ceil(Vector3::Distance(from, to) / kSweepStep)));
    for (int i = 1; i <= steps; ++i) ChooseAtWorld(Vector3::Lerp(from, to, static_cast<float>(i) / steps), true);
}

void GameUICtrl::DoChooseTarget(const Vector2& _mousePos, bool _isMove) {
    Camera* cam = Camera::main();
    if (!cam) return;
    ChooseAtWorld(cam->ScreenToWorldPoint(Vector3(_mousePos.x, _mousePos.y, 0)), _isMove);
}

void GameUICtrl::ChooseAtWorld(const Vector3& _world, bool _isMove) {
    auto& cfg = Configs();
    if (cfg.isPause() || !cfg.isCanCtrlRole) return;
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    if (equip && equip->cur_EquipID != 0 && equip->canSelectObjMaxNumber == 0) return;
    for (int h = 0; h < static_cast<int>(cfg.mapObjects.size()); ++h)
        for (int w = 0; w < static_cast<int>(cfg.mapObjects[h].size()); ++w) {
            GameObject* obj = cfg.MapObjectAt(h, w);
            BaseMapItem* cell = obj && obj->activeInHierarchy() ? obj->GetComponent<BaseMapItem>() : nullptr;
            if (!cell) continue;
            // Figures stand on their cell's bottom and are touched half a cell above it; boxes,
            // walls, keys and pick-ups stand centred on their cell already.
            const float lift = Cfg::IsCenterBottom(cell->mapType) ? 0.5f : 0.0f;
            if (!DetectionMouseDownInObj(obj->transform()->position(), lift, 0.42f, _world)) continue;
            if (_isMove && curInputMapObj.Get() == obj) return;
            curInputMapObj = obj;
            cell->MouseChoose(_isMove);
            return;
        }
}

Vector3 GameUICtrl::CellTouchPoint(int _high, int _wide) const {
    const auto& cfg = Configs();
    GameObject* obj = cfg.MapObjectAt(_high, _wide);
    BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
    if (!cell) return Vector3(static_cast<float>(_wide), static_cast<float>(cfg.map_allHigh - _high), 0);
    const float lift = Cfg::IsCenterBottom(cell->mapType) ? 0.5f : 0.0f;
    return obj->transform()->position() + Vector3(0, lift, 0);
}

bool GameUICtrl::DetectionMouseDownInObj(const Vector3& _objPos, float _y, float _areaNum,
                                         const Vector3& _touch) const {
    const bool hit = std::fabs(_touch.x - _objPos.x) <= _areaNum && std::fabs(_touch.y - (_objPos.y + _y)) <= _areaNum;
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    if (hit && equip && equip->cur_EquipID != 0 && equip->canSelectObjMaxNumber == 1)
        Configs().NoSelectGameTargetChange(nullptr, false);
    return hit;
}

void GameUICtrl::Btn_yesStepClick() {
    auto& cfg = Configs();
    if (cfg.isPVP_opponentRound || cfg.isPause() || DetectionAtkTeach()) return;
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    if (equip && equip->UseEquip_ToAtk()) return;
    BaseRole* hero = cfg.baseRole.Get();
    if (!hero) return;
    if (cfg.list_curSelect.empty()) {
        // Skipping the attack ends the turn.
        cfg.isCanCtrlRole = false;
        cfg.RoleAtkCallBack();
        return;
    }
    cfg.AddGameSuccessNumber(7, static_cast<int>(cfg.list_curSelect.size()), false);
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) cfg.curRoleAtk = cfg.curSelectAtk;
    if (MapCtrl* board = cfg.mapCtrl.Get()) board->HideDangerUnit();
    hero->DoAtk();
}

// --- path feedback -------------------------------------------------------------------------------------

void GameUICtrl::ChooseTargetShow(const Vector3& _v3, int _reduceAtk, bool _isQzLast) {
    (void)_reduceAtk;
    (void)_isQzLast;
    auto& cfg = Configs();
    MapCtrl* board = cfg.mapCtrl.Get();
    if (!isChooseTargetShown) {
        isChooseTargetShown = true;
        if (board) board->CreatPaths();
    } else if (board) {
        board->DetectionNeedRecover_paths();
    }
    ShowAtkValueAt(_v3, cfg.curSelectAtk);
}

void GameUICtrl::HideChooseTargetShow(bool _isDestroyPaths) {
    isChooseTargetShown = false;
    if (GameObject* badge = atkBadge.Get()) badge->SetActive(false);
    if (_isDestroyPaths)
        if (MapCtrl* board = Configs().mapCtrl.Get()) board->RecoverPaths();
}

void GameUICtrl::AddProp(int _mapType, int _num, int _high, int _wide, int _gemType, bool _isKeyBosReward) {
    (void)_high;
    (void)_wide;
    (void)_gemType;
    auto& cfg = Configs();
    cfg.Add_gameGetPropDic(_mapType, _num);
    if (_isKeyBosReward) cfg.Add_gameGetPropDic_keyBox(_mapType, _num);
    else cfg.Add_gameGetPropDic_other(_mapType, _num);
}

void GameUICtrl::ShowFlashingRed() {
    FlashRed();
    if (CameraOrthographicSize* rig = Configs().cameraCtrl.Get()) rig->ShowScreenShake(0.5f);
}

void GameUICtrl::ShowGameEnd(bool _isSuccess) {
    Configs().isGameSuccess = _isSuccess;
    // The result screen commits the run and presents it; without a panel manager the run is
    // booked here and the end shown on the level screen.
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) {
        ui->UICreate(DiruRori::UIModule::UIGameEnd, false);
        return;
    }
    BookLevelEnd(_isSuccess);
    ShowEndPanel(_isSuccess);
}

// The result screen's booking: a won level records its goals and grants what was collected; the
// account is committed either way.
void GameUICtrl::BookLevelEnd(bool _isSuccess) {
    const auto& cfg = Configs();
    const auto& hook = BoardContent::Get().levelEnd;
    if (!hook || cfg.gameType != Cfg::GameType::LevelMode) return;
    BoardContent::LevelResult result{cfg.curGameLevel, _isSuccess, {}, {}};
    if (_isSuccess) {
        for (int i = 0; i < 3; ++i)
            if (cfg.gameMuBiao[i]) result.goals.push_back(i + 1);
        if (cfg.GetIsTaskSuccess(cfg.curSp_taskKey, cfg.levelSuccessNumber_sp_task)) result.goals.push_back(4);
        for (const auto& [goods, count] : cfg.gameGetPropDic) result.rewards[goods] += count;
    }
    hook(result);
}
