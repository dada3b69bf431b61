/*
 * Aims a line through the hero and strikes the objects on it outward in both directions. SelectObj
 * picks the row, column or diagonal from the touched cell and fills three lists: the whole line
 * for highlighting, and one list for each side of the hero. Use starts AtkLogic, which sends one
 * spinning object along each side and calls DoAtk once per side and step. The side lists must stay
 * unchanged until both sides have finished. Logout removes the highlight and restores the path
 * display instead.
 */
#include "objects/Equipment_2004.h"

#include <cstdlib>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "engine/tween/Tweens.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obj_equip_throw.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kEquipID = 2004;
constexpr int kHurt = 1;

BaseMapItem* CellOf(GameObject* _obj) { return ::IsAlive(_obj) ? _obj->GetComponent<BaseMapItem>() : nullptr; }
BaseMapItem* HeroCell() {
    BaseRole* hero = Configs().baseRole.Get();
    return hero ? hero->baseMapItem.Get() : nullptr;
}
}  // namespace

void Equipment_2004::Active() {
    auto& cfg = Configs();
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = 1;
    // Stays false while aiming; Use and Logout set it back to true.
    cfg.isShowPathChoose = false;
    cfg.NoSelectGameTargetChange(nullptr, false);
    DrawPose("daoju_jian_1");
    ShowAiming(true);
}

// The map is indexed without a check, so callers must pass a cell inside it. Empty cells, the
// hero's own cell and objects that EquipmentMayTake refuses are left out, so a line can have gaps
// or be empty.
void Equipment_2004::AddToLine(int _high, int _wide, bool _isAfterHero) {
    auto& cfg = Configs();
    const int t = cfg.mapArray[_high][_wide];
    if (t == Cfg::MapType_None || t == Cfg::MapType_Player) return;
    GameObject* obj = cfg.MapObjectAt(_high, _wide);
    if (!obj || !cfg.EquipmentMayTake(obj)) return;
    selectLists.emplace_back(obj);
    (_isAfterHero ? selectLists_x_d : selectLists_d_x).emplace_back(obj);
}

void Equipment_2004::DefaultChoose(const BaseMapItem* _curSelectBMI) {
    ClearSelectLists();
    const BaseMapItem* hero = HeroCell();
    if (!_curSelectBMI || !hero) return;
    const int row = _curSelectBMI->high;
    const int width = static_cast<int>(Configs().mapArray[row].size());
    // With the hero in column 3, columns 0 to 2 go to selectLists_d_x and columns 4 and up to
    // selectLists_x_d, both filled from left to right.
    for (int w = 0; w < width; ++w) AddToLine(row, w, w > hero->wide);
}

void Equipment_2004::SelectObj(GameObject* _obj) {
    auto& cfg = Configs();
    const BaseMapItem* hero = HeroCell();
    const BaseMapItem* touched = CellOf(_obj);
    if (!hero || !touched) return;
    const int hr = hero->high, hc = hero->wide;
    const int dr = touched->high - hr, dc = touched->wide - hc;
    const int height = static_cast<int>(cfg.mapArray.size());
    // Touching the hero's own cell also lands here, as both differences are 0, and picks its row.
    if (dr == 0) {
        DefaultChoose(touched);
    } else if (dc == 0) {
        ClearSelectLists();
        for (int i = 0; i < height; ++i) AddToLine(i, hc, i > hr);
    } else if (std::abs(dr) == std::abs(dc)) {
        ClearSelectLists();
        // Up-right and down-left lie on one diagonal, up-left and down-right on the other.
        const int slope = (dr < 0) == (dc > 0) ? -1 : 1;
        // With the hero at row 4, column 3 and a touch at row 2, column 5, slope is -1: row 2
        // gives column 5 and row 6 gives column 1. Rows where the diagonal has left the map are
        // skipped.
        for (int i = 0; i < height; ++i) {
            const int j = hc + slope * (i - hr);
            if (i != hr && j >= 0 && j < static_cast<int>(cfg.mapArray[i].size())) AddToLine(i, j, i > hr);
        }
    } else if (selectLists.empty()) {
        // A touch off the eight directions keeps the line already chosen; the hero's row is used
        // only when there is none.
        DefaultChoose(hero);
    }
    ShowLine();
}

void Equipment_2004::ShowLine() {
    if (selectLists.empty()) return;
    if (BaseMapItem* hero = HeroCell()) hero->Change_level_1_gamescene_black_show(true, -1);
    for (auto& obj : selectLists)
        if (BaseMapItem* cell = CellOf(obj.Get())) cell->Change_level_1_gamescene_black_show(true, -1);
}

void Equipment_2004::ClearSelectLists() {
    // The highlight is taken off before the lists are emptied, since they are the record of which
    // cells were lit.
    for (auto& obj : selectLists)
        if (BaseMapItem* cell = CellOf(obj.Get())) cell->Change_level_1_gamescene_black_show(false, 2);
    if (BaseMapItem* hero = HeroCell()) hero->Change_level_1_gamescene_black_show(false, 2);
    selectLists.clear();
    selectLists_d_x.clear();
    selectLists_x_d.clear();
}

// With no target or no line the gun stays drawn; a second press while the throws fly does nothing.
bool Equipment_2004::Use() {
    auto& cfg = Configs();
    // Both a selected target and a line are needed: the path may hold a target while filtering has
    // left the line empty.
    if (isStriking || cfg.list_curSelect.empty() || selectLists.empty()) return true;
    isStriking = true;
    cfg.isShowPathChoose = true;
    cfg.isCanCtrlRole = false;
    cfg.isCanEnmeyAngerAtk = false;
    ShowAiming(false);
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    StartCoroutine(AtkLogic());
    return true;
}

Routine Equipment_2004::AtkLogic() {
    auto& cfg = Configs();
    loopAtkEndList = {false, false};
    obj_throwList = {};
    co_await WaitForSeconds{kStepTime};
    // Looked up after the wait, because the hero may have changed or gone meanwhile; without one
    // the throw starts from the origin, raised by 0.5.
    BaseRole* hero = cfg.baseRole.Get();
    const Vector3 from = (hero ? hero->transform()->position() : Vector3()) + Vector3(0, 0.5f, 0);
    GameObject* layer = cfg.MapOthers.Get();
    // Side 0 lies above or left of the hero, side 1 below or right; the same index is used for the
    // end flags and the spinning objects.
    const std::array<const std::vector<Ref<GameObject>>*, 2> sides{&selectLists_d_x, &selectLists_x_d};
    for (int side = 0; side < 2; ++side) {
        if (sides[side]->empty()) {
            // An empty side counts as finished at once, so it neither takes an object from the
            // pool nor holds up the loop.
            loopAtkEndList[side] = true;
            continue;
        }
        GameObject* spin = Pool::GetInstance()->Creat(Pool::SceneObj(Obj_equip_throw::kTemplate), Vector3(),
                                                      layer ? layer->transform() : nullptr);
        // The side is not marked finished here, so its targets are still hit, just without a
        // flying object.
        if (!spin) continue;
        spin->transform()->SetPosition(from);
        if (auto* turning = spin->GetComponent<Obj_equip_throw>()) turning->InitState(kEquipID);
        obj_throwList[side] = spin;
    }
    // The longer side sets the length. With 3 targets on one side and 1 on the other, indexes 0 to
    // 2 hit, index 3 finds the longer side used up, and the check at index 4 leaves the loop.
    for (int index = 0;; ++index) {
        if (loopAtkEndList[0] && loopAtkEndList[1]) {
            ClearSelectLists();
            break;
        }
        DoAtk(selectLists_d_x, index, 0);
        DoAtk(selectLists_x_d, index, 1);
        co_await WaitForSeconds{kStepTime};
    }
    co_await WaitForSeconds{kStepTime};
    selectLists.clear();
    cfg.NoSelectGameTargetChange(nullptr, false);
    // Comes last, once the highlight and the selection are gone, so the turn does not go on with
    // the old line still set.
    cfg.RoleAtkCallBack();
}

// Handles one step of one side. Side 0 was filled towards the hero, so it is read backwards: of 3
// targets, index 0 takes element 2, the nearest. Side 1 is read forwards.
void Equipment_2004::DoAtk(const std::vector<Ref<GameObject>>& _objList, int index, int _listIndex) {
    if (loopAtkEndList[_listIndex]) return;
    const int count = static_cast<int>(_objList.size());
    GameObject* spin = obj_throwList[_listIndex].Get();
    // The step after the last target ends the side, giving the object one full step to arrive
    // before it returns to the pool.
    if (index >= count) {
        loopAtkEndList[_listIndex] = true;
        if (spin) Pool::GetInstance()->Recovery(spin);
        obj_throwList[_listIndex] = nullptr;
        return;
    }
    // Both sides move outward: the side above or left of the hero from its far end.
    GameObject* target = _objList[_listIndex == 0 ? count - 1 - index : index].Get();
    BaseMapItem* cell = CellOf(target);
    // A target that has vanished still uses up its step; the object waits where it is.
    if (!cell) return;
    if (spin) {
        const Vector3 at = target->transform()->position() + Vector3(0, Cfg::IsCenterBottom(cell->mapType) ? 0.5f : 0, 0);
        // The move lasts as long as the wait between steps, so the object arrives as the next one
        // begins. The damage below is dealt when the move starts, not on arrival.
        Tweens::Move(spin->transform(), at, kStepTime)->SetEase(Ease::Linear);
    }
    cell->GetHurt(kHurt, true, Cfg::MapType_Player, 1, 1);
}

void Equipment_2004::Logout() {
    auto& cfg = Configs();
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    cfg.NoSelectGameTargetChange(nullptr, false);
    cfg.isShowPathChoose = true;
    // Must run before the item is destroyed, while its lists can still name the lit cells.
    ClearSelectLists();
    ShowAiming(false);
    DestroyItem();
}
