// The level screen's board input (polling, hit test) and the link feedback (bubble, chain count,
// multiplier badge, select sound).
#include <algorithm>
#include <cmath>
#include <limits>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/MapCtrl.h"
#include "core/ConfigLoadMgr.h"
#include "core/UIAni_frame.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/render2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/GameUICtrl.h"
#include "level/LevelScreenSpace.h"

namespace {
using Cfg = BaseConfigs;
// Turns the pointer into touches on board cells and shows how the link is growing. Update polls
// the mouse through Control_PC, which passes presses and drag points to ChooseAtBoardPoint; that
// picks the cell under the point and calls its MouseChoose. curInputMapObj remembers the object
// last handed over, so a held pointer does not choose it again until another object is touched or
// the gesture ends. ChooseTargetShow needs cfg.list_curSelect up to date, because the count, badge
// and sound come from its size. HideChooseTargetShow closes the bubble, which makes the next call
// start a fresh link.
Cfg& Configs() { return BaseConfigs::GetInstance(); }

constexpr int kBadgeFrom = 10;  // the first path length with a multiplier badge
constexpr int kBadgeCap = 9;
constexpr float kCellHalf = 0.37f;  // half the side of a cell's touch square

// The point of an object its touch square is measured from: a boss's child "Center", the door's
// first child, else the object itself.
GameObject* ReferenceObject(GameObject* _obj, int _mapType) {
    // A boss without a "Center" child falls through to the last return and is measured from its
    // own origin.
    if (Cfg::IsBoss(_mapType))
        if (Transform* centre = _obj->transform()->Find("Center")) return centre->gameObject();
    if (_mapType == Cfg::MapType_EndPoint && _obj->transform()->childCount() > 0)
        return _obj->transform()->GetChild(0)->gameObject();
    return _obj;
}

void PopScale(GameObject* go, float from, float to, float time, Ease ease = Ease::Linear) {
    if (!go) return;
    go->transform()->SetLocalScale({from, from, 1});
    Tweens::Scale(go->transform(), {to, to, 1}, time)->SetEase(ease);
}

void PlaySkeleton(E& e, const char* animation, bool loop) {
    if (auto* ske = e.Get<SkeletonGraphic>()) ske->state().SetAnimation(0, animation, loop);
}
}  // namespace

// The result holds, in order, whether the type is tested, the offset upward from the reference
// point, half the side, and whether a drag may be reported to the cell. ChooseAtBoardPoint and
// CellTouchPoint both read it, so a change here moves the touch area and the reported point
// together.
GameUICtrl::TouchSquare GameUICtrl::TouchSquareOf(int _mapType, int _sceneId) {
    if (_mapType == Cfg::MapType_None || _mapType == Cfg::MapType_Wall || _mapType == Cfg::MapType_Boss_LB_Hand)
        return {};
    // MapType_Boss_LB_Hand has already returned above, so it stays untouchable whatever IsBoss
    // says of it.
    if (Cfg::IsBoss(_mapType)) return {true, 0, 1.1f, true};
    // The door's square is 3 units wide in scene 1 and 5 elsewhere. Its drag flag is false, so its
    // cell is told of a plain touch even when a drag ends on it.
    if (_mapType == Cfg::MapType_EndPoint) return {true, 0.5f, _sceneId == 1 ? 1.5f : 2.5f, false};
    // Flat types are touched around their reference point; for the others the square's centre lies
    // 0.5 higher.
    const bool flat = _mapType == Cfg::MapType_Enemy_LHQ ||
                      (_mapType >= Cfg::MapType_Box && _mapType <= Cfg::MapType_GemStone) ||
                      (_mapType >= Cfg::MapType_HpStoneSK && _mapType <= Cfg::MapType_JinKuangShi) ||
                      _mapType == Cfg::MapType_BoxWood;
    return {true, flat ? 0.0f : 0.5f, kCellHalf, true};
}

// Integer division gives a new badge every five links: 10 to 14 give 2, 15 to 19 give 3, and from
// 45 on the result stays at 9. 0 means no badge, and 1 is never returned.
int GameUICtrl::BadgeIndex(int _n) { return _n < kBadgeFrom ? 0 : std::min(_n / 5, kBadgeCap); }

// Below ten, two lengths share a sound: 1 and 2 give enemy_select1, 9 gives enemy_select5. From 10
// on, multiples of five play enemy_select_ten_1, the lengths between them continue the pairs (11
// and 12 give 6, 16 gives 8), and other lengths from 17 up stay at enemy_select8. The empty string
// for 0 or less tells PlaySelectFeedback to stay silent.
std::string GameUICtrl::SelectSound(int _n) {
    if (_n <= 0) return "";
    const std::string byHalf = "enemy_select" + std::to_string((_n + 1) / 2);
    if (_n < kBadgeFrom) return byHalf;
    if (_n % 5 == 0) return "enemy_select_ten_1";
    return _n <= 16 ? byHalf : "enemy_select8";
}

// --- polling and hit test -------------------------------------------------------------------------

void GameUICtrl::Update() {
    const auto& cfg = Configs();
    if (!cfg.isPause() && cfg.isCanCtrlRole) Control_PC();
}

void GameUICtrl::Control_PC() {
    const Vector2 mouse = Input::mousePosition();
    const Vector3 pointer(mouse.x, mouse.y, 0);
    const bool pressed = Input::GetMouseButtonDown(0);
    if (pressed) {
        // A press starts a new gesture: its moves are measured from here.
        m_InputStartVec = pointer;
        DoChooseTarget(pointer);
    } else if (Input::GetMouseButton(0)) {
        m_InputFinalVec = pointer;
        // A pointer that has not moved since the last tested point is skipped, so holding still
        // touches nothing new even if the board changes under it.
        if (m_InputFinalVec.x != m_InputStartVec.x || m_InputFinalVec.y != m_InputStartVec.y) {
            isMoveMouse = true;
            // A quick drag covers more than a cell between two frames: every point of the way is
            // tested, as if the frame had seen it. The points in between reach the cells' own
            // squares only: the door's and the bosses' large ones answer where the finger is.
            const Vector3 from = LevelScreenSpace::ScreenToBoard(gameCamera.Get(), m_InputStartVec);
            const Vector3 to = LevelScreenSpace::ScreenToBoard(gameCamera.Get(), m_InputFinalVec);
            constexpr float kSweepStep = 0.1f;  // well under a touch square's 0.74
            // Rounding up keeps a step from exceeding 0.1: a way of 0.25 is cut into 3 steps. The
            // minimum of 1 keeps the division below valid when both ends map to the same board
            // point.
            const int steps = std::max(1, static_cast<int>(std::ceil(Vector3::Distance(from, to) / kSweepStep)));
            // A link that takes control away (a tutorial's dialogue, an open door) ends the sweep:
            // the rest of the way is not touched.
            const auto& run = Configs();
            // The count starts at 1 because the start point belongs to the press or to the
            // previous sweep. The last step lands on the pointer itself and also tests the large
            // squares. Both flags are read again before each step, since an earlier step's
            // MouseChoose may have changed them.
            for (int i = 1; i <= steps && run.isCanCtrlRole && !run.isPause(); ++i)
                ChooseAtBoardPoint(Vector3::Lerp(from, to, static_cast<float>(i) / steps), i < steps);
            // The next frame sweeps just the new stretch; a rest cut off above is not caught up
            // later.
            m_InputStartVec = m_InputFinalVec;
        }
    }
    // A click whose press and release land in one frame has touched; the release ends the gesture.
    if (Input::GetMouseButtonUp(0) || (!pressed && !Input::GetMouseButton(0))) {
        // The second half of the condition also catches a release that happened while Update was
        // not polling: the first polled frame with the button up clears the gesture.
        isMoveMouse = false;
        m_InputFinalVec = Vector3();
        curInputMapObj = nullptr;
    }
}

void GameUICtrl::DoChooseTarget(const Vector3& _mousePos) {
    ChooseAtBoardPoint(LevelScreenSpace::ScreenToBoard(gameCamera.Get(), _mousePos));
}

// Takes a point in board units. It shares mousePositionToScene, tempInputObj and curInputMapObj
// with the two Detection methods, so the order in which they are assigned below matters.
void GameUICtrl::ChooseAtBoardPoint(const Vector3& _board, bool _cellSquaresOnly) {
    auto& cfg = Configs();
    if (cfg.isPVP_opponentRound) return;
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    // An equip in use whose target limit is 0 takes nothing from the board, so the touch is
    // dropped.
    if (equip && equip->cur_EquipID != 0 && equip->canSelectObjMaxNumber == 0) return;
    mousePositionToScene = _board;

    // One touch hands over one object: of the squares that hold the point, the nearest centre wins.
    struct Hit {
        BaseMapItem* cell = nullptr;
        Ref<GameObject> candidate;
        bool drag = true;
        float distance = std::numeric_limits<float>::max();
    } best;
    for (int j = 0; j < static_cast<int>(cfg.mapArray.size()); ++j)
        for (int i = 0; i < static_cast<int>(cfg.mapArray[j].size()); ++i) {
            const int type = cfg.mapArray[j][i];
            const TouchSquare square = TouchSquareOf(type, cur_gameSceneID);
            if (_cellSquaresOnly && square.half > kCellHalf) continue;
            GameObject* obj = square.tested ? cfg.MapObjectAt(j, i) : nullptr;
            BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
            if (!cell || !obj->activeInHierarchy()) continue;
            GameObject* ref = ReferenceObject(obj, type);
            // This is the identity later compared with curInputMapObj: the child for the door, the
            // map object for everything else.
            tempInputObj = type == Cfg::MapType_EndPoint ? ref : obj;
            const Vector3 at = ref->transform()->position();
            if (!DetectionMouseDownInObj(at, square.up, square.half)) continue;
            const float distance = Vector3::Distance(Vector3(at.x, at.y + square.up, 0), Vector3(_board.x, _board.y, 0));
            // Squares can overlap, as the door's large one does with its neighbours, so the
            // distance to the square's raised centre decides. The strict comparison leaves a tie
            // with the cell scanned first.
            if (distance < best.distance) best = {cell, tempInputObj, square.drag, distance};
        }
    if (!best.cell) return;
    // The loop has left the last examined object in tempInputObj, so the winner must be put back
    // before DetectionMouseDownEquObj compares it.
    tempInputObj = best.candidate;
    if (DetectionMouseDownEquObj()) return;
    if (equip && equip->cur_EquipID != 0 && equip->canSelectObjMaxNumber == 1) cfg.NoSelectGameTargetChange(nullptr, false);
    // Recorded whatever MouseChoose then does with the touch, so a refused cell is not asked again
    // while the pointer stays on it.
    curInputMapObj = best.candidate;
    best.cell->MouseChoose(best.drag && isMoveMouse);
}

// Serves callers that have a board point instead of a mouse position. isMoveMouse is put back
// afterwards, so a running gesture keeps its state. curInputMapObj is not, so a second call on the
// same object returns early until that field changes.
void GameUICtrl::ChooseAtWorld(const Vector3& _world, bool _isMove) {
    const bool was = isMoveMouse;
    isMoveMouse = _isMove;
    ChooseAtBoardPoint(_world);
    isMoveMouse = was;
}

// True means the touched object is the one already handed over, and the caller stops. In that case
// the danger display is also hidden, unless it belongs to this very object.
bool GameUICtrl::DetectionMouseDownEquObj() {
    if (tempInputObj.Get() != curInputMapObj.Get()) return false;
    auto& cfg = Configs();
    if (tempInputObj.Get() != cfg.curShowDangerObj.Get())
        if (MapCtrl* board = cfg.mapCtrl.Get()) board->HideDangerUnit();
    return true;
}

// mousePositionToScene must be set first. The bounds are exclusive: an object at (3, 2) with _y
// 0.5 and _areaNum 0.37 is hit for x between 2.63 and 3.37 and y between 2.13 and 2.87.
bool GameUICtrl::DetectionMouseDownInObj(const Vector3& _objPos, float _y, float _areaNum) {
    return std::fabs(mousePositionToScene.x - _objPos.x) < _areaNum &&
           std::fabs(mousePositionToScene.y - (_objPos.y + _y)) < _areaNum;
}

// The counterpart of the hit test: it returns the centre of the square that ChooseAtBoardPoint
// measures for this cell.
Vector3 GameUICtrl::CellTouchPoint(int _high, int _wide) const {
    const auto& cfg = Configs();
    const int type = cfg.IsInsideBoard(_high, _wide) ? cfg.mapArray[_high][_wide] : 0;
    GameObject* obj = cfg.MapObjectAt(_high, _wide);
    // Without an object the point comes from the indices. Rows count downward while y grows
    // upward, so with map_allHigh 8 the cell in row 2, column 3 lies at (3, 6).
    if (!obj) return Vector3(static_cast<float>(_wide), static_cast<float>(cfg.map_allHigh - _high), 0);
    const Vector3 at = ReferenceObject(obj, type)->transform()->position();
    return Vector3(at.x, at.y + TouchSquareOf(type, cur_gameSceneID).up, 0);
}

// --- link feedback ------------------------------------------------------------------------------------

void GameUICtrl::ChooseTargetShow(const Vector3& _v3, int _reduceAtk, bool _isQzLast) {
    auto& cfg = Configs();
    MapCtrl* board = cfg.mapCtrl.Get();
    GameObject* bubble = obj_selectEnemy.gObject.Get();
    // The bubble's active flag doubles as the mark of a running link: if it is set, the paths
    // already drawn are checked, otherwise they are created and the label and skeleton are
    // started.
    if (bubble && bubble->activeSelf()) {
        if (board) board->DetectionNeedRecover_paths();
    } else {
        if (board) board->CreatPaths();
        if (bubble) bubble->SetActive(true);
        if (Text* label = text_atk.eText()) {
            label->SetEnabled(true);
            PopScale(label->gameObject(), 2, 1, 0.2f, Ease::OutCubic);
        }
        PlaySkeleton(ske_atk, "daiji", true);
    }
    if (bubble) {
        const Vector2 at = LevelScreenSpace::BoardToPanel(gameCamera.Get(), _v3);
        bubble->transform()->SetLocalPosition({at.x, at.y, 0});
    }
    Reset_lab_sE_doubleHitTimes(_reduceAtk != 0, _isQzLast);
    const int n = static_cast<int>(cfg.list_curSelect.size());
    if (Text* count = text_doubleHitTimes.eText()) {
        count->SetText(std::to_string(n));
        PopScale(count->gameObject(), 2, 1, 0.2f);
    }
    PlaySelectFeedback(n);
    if (Animator* animator = obj_selectEnemy.eAnimator()) animator->Play("Show");
}

void GameUICtrl::PlaySelectFeedback(int _n) {
    GameObject* badge = Ima_curAtkShowBs.gObject.Get();
    const int i = BadgeIndex(_n);
    if (i == 0) {
        curShowBsIndex = 0;
        if (badge) badge->SetActive(false);
        if (GameObject* cover = ima_atkGai.gObject.Get()) cover->SetActive(true);
    } else if (i != curShowBsIndex) {
        // Reached when the step changes in either direction: going from 14 to 15 links moves from
        // 2 to 3, and falling back to 14 restores 2. Lengths within one step leave the running
        // animation alone.
        curShowBsIndex = i;
        const Cof_Prop* prop = Ostframework::ConfigLoadMgr::cof_PropManager.GetData(5000 + i);
        const float s = prop && prop->goodsize_ui > 0 ? prop->goodsize_ui : 1.0f;
        // The button's pop and the removal of the cover belong to the badge's first appearance;
        // later steps change just the frames and the pulse.
        if (badge && !badge->activeSelf()) {
            badge->SetActive(true);
            if (GameObject* button = btn_atk.gObject.Get()) {
                button->transform()->SetLocalScale({1.5f, 1.5f, 1});
                Tweens::Scale(button->transform(), {1.2f, 1.2f, 1}, 0.2f);
            }
            if (GameObject* cover = ima_atkGai.gObject.Get()) cover->SetActive(false);
        }
        if (badge) {
            UIAni_frame* frames = badge->GetComponent<UIAni_frame>();
            if (!frames) frames = badge->AddComponent<UIAni_frame>();
            frames->InitState("gs" + std::to_string(i) + "_", 1, 8, true, true, 0.08f);
            SToBToSAnimation(badge, {s, s, 1}, {s + 0.2f, s + 0.2f, 1}, 0.4f);
        }
    }
    const std::string sound = SelectSound(_n);
    if (!sound.empty()) Cfg::PlaySound(sound);
}

void GameUICtrl::Reset_lab_sE_doubleHitTimes(bool _isShowCanAtkChoose, bool _isQzLast) {
    GameObject* canAtk = ima_canAtkChoose.gObject.Get();
    GameObject* stop = ima_jinzhizailian.gObject.Get();
    Text* value = text_sE_doubleHitTimes.eText();
    // The normal state shows the attack value. With _isQzLast the value gives way to a sign, whose
    // sprite depends on whether the last selected type was the door.
    if (!_isQzLast) {
        if (value) value->SetText(std::to_string(Configs().curSelectAtk));
        if (stop) stop->SetActive(false);
        if (canAtk) canAtk->SetActive(_isShowCanAtkChoose);
        return;
    }
    if (canAtk) canAtk->SetActive(false);
    if (value) value->SetText("");
    if (stop) {
        stop->SetActive(true);
        if (auto* img = stop->GetComponent<Image>())
            img->SetSprite(Configs().lastSelectType == Cfg::MapType_EndPoint ? "lianjiedamen" : "jinzhizailian");
    }
}

// _isDestroyPaths has an effect only while the bubble is showing. The label, skeleton and cover
// are reset even if it was already hidden.
void GameUICtrl::HideChooseTargetShow(bool _isDestroyPaths) {
    if (GameObject* bubble = obj_selectEnemy.gObject.Get(); bubble && bubble->activeSelf()) {
        if (_isDestroyPaths)
            if (MapCtrl* board = Configs().mapCtrl.Get()) board->RecoverPaths();
        bubble->SetActive(false);
    }
    if (Text* count = text_doubleHitTimes.eText()) count->SetText("");
    if (Text* label = text_atk.eText()) label->SetEnabled(false);
    PlaySkeleton(ske_atk, "daiji_2", false);
    // With the index back at 0, the next link that reaches ten sets up its badge again. The badge
    // object itself is hidden by HideIma_curAtkShowBsShow or by the next shorter link.
    curShowBsIndex = 0;
    if (GameObject* cover = ima_atkGai.gObject.Get()) cover->SetActive(false);
}

void GameUICtrl::HideIma_curAtkShowBsShow() {
    if (GameObject* badge = Ima_curAtkShowBs.gObject.Get()) badge->SetActive(false);
}
