// The link rules: may the touched cell follow the last linked item, and what the path is worth.
#include <algorithm>
#include <cstdlib>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/PathArrowCtrl.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"

namespace {
using EquipType = GameEquipSkill::EquipmentType;

// Null, destroyed and cell-less objects all give 0, the same value lastSelectType holds when
// nothing is linked.
int MapTypeOf(const GameObject* obj) {
    const BaseMapItem* cell = IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr;
    return cell ? cell->mapType : 0;
}

// Last items after which a coloured enemy needs the backwards colour scan.
bool IsColourScanType(int t) {
    // The gem is taken out of the box and prop group, so a gem as last item does not lead to the
    // scan.
    return t == BaseConfigs::MapType_Player || t == BaseConfigs::MapType_Enemy_BFD ||
           (BaseConfigs::IsBoxOrProp(t) && t != BaseConfigs::MapType_GemStone);
}
}  // namespace

bool BaseConfigs::DetectionHW_near(const BaseMapItem* _baseMapItem, int _high, int _wide) {
    if (!IsAlive(_baseMapItem)) return false;
    // Diagonals count, and so does the cell itself: (3, 3) touches (4, 4) but not (5, 3).
    return std::abs(_baseMapItem->high - _high) <= 1 && std::abs(_baseMapItem->wide - _wide) <= 1;
}

bool BaseConfigs::TouchesLast(int _high, int _wide) const {
    GameObject* last = lastSelectObj.Get();
    return last && DetectionHW_near(last->GetComponent<BaseMapItem>(), _high, _wide);
}

bool BaseConfigs::TouchesHero(int _high, int _wide) const {
    BaseRole* role = baseRole.Get();
    return role && DetectionHW_near(role->baseMapItem.Get(), _high, _wide);
}

bool BaseConfigs::TouchesLastOrHero(int _high, int _wide) const {
    // The first cell of a path is measured from the hero, later ones from the last linked item.
    return lastSelectType == 0 ? TouchesHero(_high, _wide) : TouchesLast(_high, _wide);
}

// Default stands for no colour, returned when the last item is gone or is neither kind of enemy.
BaseConfigs::PtEnemyType BaseConfigs::LastItemColour() const {
    GameObject* last = lastSelectObj.Get();
    if (!last) return PtEnemyType::Default;
    if (auto* enemy = last->GetComponent<Obs_enemy>()) return enemy->enemyType;
    if (auto* elite = last->GetComponent<Obs_enemy_elite>()) return elite->enemyType;
    return PtEnemyType::Default;
}

// Walks from the newest item to the oldest, and the first one that settles the colour decides: a
// colour changer allows any colour, an ordinary enemy allows just its own. Other items are passed
// over, so after a red enemy and two boxes the next enemy must still be red. A path with nothing
// that settles it allows any colour.
bool BaseConfigs::BackwardsColourScanAllows(PtEnemyType _enemyType) const {
    for (auto it = list_curSelect.rbegin(); it != list_curSelect.rend(); ++it) {
        GameObject* item = it->Get();
        const int t = MapTypeOf(item);
        if (IsCanChangeSelectColor(t)) return true;
        if (t == MapType_Enemy_Pt) {
            auto* enemy = item->GetComponent<Obs_enemy>();
            return enemy && enemy->enemyType == _enemyType;
        }
    }
    return true;
}

int BaseConfigs::DefaultAtk() const {
    BaseRole* role = baseRole.Get();
    return role ? role->default_atk : 0;
}

// Out-of-reach types are refused and unguarded ones accepted. Of the guarded types, the exit door
// needs to be open and the key box needs the hero to hold the key.
bool BaseConfigs::EquipmentMayTake(int _mapType) const {
    if (IsOutOfEquipmentReach(_mapType)) return false;
    if (!IsEquipmentReachGuarded(_mapType)) return true;
    if (_mapType == MapType_EndPoint) {
        const Obs_endPoint* door = endPointCtrl.Get();
        return door && door->isOpen;
    }
    return _mapType != MapType_KeyBox || isRoleHaveKey;
}

bool BaseConfigs::EquipmentMayTake(GameObject* _obj) const {
    const BaseMapItem* cell = IsAlive(_obj) ? _obj->GetComponent<BaseMapItem>() : nullptr;
    return cell && EquipmentMayTake(cell->mapType);
}

// While an equipment skill (other than a shield) is in use its own limits replace the rules.
// Returns false when the ordinary rules decide.
bool BaseConfigs::EquipmentRuleDecides(int _high, int _wide, int _mapType, int _hp, bool& _accept) const {
    // The return value says whether equipment decides at all, and _accept carries the verdict;
    // callers must not read _accept after false. No equipment, a shield or a limit of 0 or less
    // hands over to the ordinary rules.
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    if (!equip || equip->cur_EquipID == 0 || equip->cur_EquipmentType == EquipType::Shield) return false;
    const int maxNumber = equip->canSelectObjMaxNumber;
    if (maxNumber <= 0) return false;
    // Hit points are not asked, except by the spring, which lands on what it kills.
    if ((equip->cur_EquipmentType == EquipType::Spring && _hp > 1) || !EquipmentMayTake(_mapType)) {
        _accept = false;
        return true;
    }
    // The count is checked for limits of 2 and up: with a limit of 3, the fourth cell is refused.
    if (maxNumber >= 2 && static_cast<int>(list_curSelect.size()) >= maxNumber) {
        _accept = false;
        return true;
    }
    // The first cell may lie anywhere, without touching the hero; later cells must touch the last
    // one.
    _accept = lastSelectType == 0 || TouchesLast(_high, _wide);
    return true;
}

bool BaseConfigs::DetectionIsCanMouseChoose(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp) {
    bool accept = false;
    // Equipment is asked first because its verdict replaces the per-type rules below.
    if (EquipmentRuleDecides(_high, _wide, _mapType, _hp, accept)) return accept;
    const int t = _mapType;
    if (t == MapType_Enemy_Pt) return DetectionToMouseChoose_MapType_Enemy_Pt(_high, _wide, t, _enemyType, _hp);
    if (t == MapType_Enemy_VRNDZ) return DetectionToMouseChoose_MapType_Enemy_VRNDZ(_high, _wide, t, _enemyType, _hp);
    if (t == MapType_Enemy_CDHD) return DetectionToMouseChoose_MapType_Enemy_CDHD(_high, _wide, t, _enemyType, _hp);
    if (IsElite(t) || IsPlainBox(t) || t == MapType_BossWq_Tentacle_1 || t == MapType_BossWq_SaKaSiJi_ZhaDan ||
        t == MapType_Player)
        return DetectionToMouseChoose_MapType_Box(_high, _wide, t, _enemyType, _hp);
    if (t == MapType_KeyBox) return DetectionToMouseChoose_MapType_KeyBox(_high, _wide, t, _enemyType, _hp);
    // The gem belongs to the prop family but has a stricter rule of its own, so it is kept out
    // here and tested next.
    if (t == MapType_Key || (IsPropFamily(t) && t != MapType_GemStone))
        return DetectionToMouseChoose_MapType_Key(_high, _wide, t, _enemyType, _hp);
    if (t == MapType_GemStone) return DetectionToMouseChoose_MapType_GemStone(_high, _wide, t, _enemyType, _hp);
    if (IsBoss(t)) return DetectionToMouseChoose_MapType_Boss_KeSuLuZhiWang(_high, _wide, t, _enemyType, _hp);
    if (t == MapType_EndPoint) return DetectionToMouseChoose_MapType_EndPoint(_high, _wide, t, _enemyType, _hp);
    // Types without a rule cannot be linked.
    return false;
}

// Hit points are not asked. What matters is the item before it: none means the hero must be
// adjacent, a colour changer lets any colour follow, and another coloured enemy must match. After
// the hero type, a box or a prop, the colour comes from further back in the path.
bool BaseConfigs::DetectionToMouseChoose_MapType_Enemy_Pt(int _high, int _wide, int, PtEnemyType _enemyType, int) {
    const int last = lastSelectType;
    if (last == 0) return TouchesHero(_high, _wide);
    if (IsCanChangeSelectColor(last)) return TouchesLast(_high, _wide);
    if (last == MapType_Enemy_VRNDZ || last == MapType_Enemy_Pt)
        return LastItemColour() == _enemyType && TouchesLast(_high, _wide);
    if (IsColourScanType(last)) return BackwardsColourScanAllows(_enemyType) && TouchesLast(_high, _wide);
    return false;
}

bool BaseConfigs::DetectionToMouseChoose_MapType_Enemy_VRNDZ(int _high, int _wide, int, PtEnemyType _enemyType,
                                                             int _hp) {
    const int last = lastSelectType;
    // Attack equal to the hit points is enough, here and in the ordinary enemy case below; the
    // colour scan case asks for colour and nearness alone.
    if (IsCanChangeSelectColor(last)) return curSelectAtk >= _hp && TouchesLast(_high, _wide);
    if (last == MapType_Enemy_Pt)
        return curSelectAtk >= _hp && LastItemColour() == _enemyType && TouchesLast(_high, _wide);
    if (IsColourScanType(last)) return BackwardsColourScanAllows(_enemyType) && TouchesLast(_high, _wide);
    return false;
}

bool BaseConfigs::DetectionToMouseChoose_MapType_Enemy_CDHD(int _high, int _wide, int, PtEnemyType _enemyType,
                                                            int _hp) {
    // This enemy cannot open a path, since the side it is entered from is worked out from the last
    // linked cell.
    if (AfterLastType() || curSelectAtk < _hp) return false;
    GameObject* last = lastSelectObj.Get();
    const BaseMapItem* from = last ? last->GetComponent<BaseMapItem>() : nullptr;
    if (lastSelectType == 0 || !from) return false;
    bool sideMatches = false;
    switch (_enemyType) {
        // Each colour opens one side. A red one in column 3 accepts a last cell in column 4, but
        // not one in column 2 or 3; with the nearness test below, a diagonal step from that side
        // also counts.
        case PtEnemyType::Red: sideMatches = from->wide > _wide; break;
        case PtEnemyType::Green: sideMatches = from->wide < _wide; break;
        case PtEnemyType::Yellow: sideMatches = from->high < _high; break;
        case PtEnemyType::Blue: sideMatches = from->high > _high; break;
        default: break;
    }
    return sideMatches && TouchesLast(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_Box(int _high, int _wide, int _mapType, PtEnemyType, int _hp) {
    if (AfterLastType()) return false;
    // A hero on the path needs an attack of just 1, whatever its hit points; the others need
    // attack of at least _hp, so 5 against 5 passes.
    const bool strongEnough = _mapType == MapType_Player ? curSelectAtk >= 1 : curSelectAtk >= _hp;
    return strongEnough && TouchesLastOrHero(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_KeyBox(int _high, int _wide, int, PtEnemyType, int _hp) {
    // Holding the key is not enough: the path's attack must also reach the box's hit points.
    if (AfterLastType() || !isRoleHaveKey || curSelectAtk < _hp) return false;
    return TouchesLastOrHero(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_Key(int _high, int _wide, int, PtEnemyType, int) {
    // Neither strength nor colour matters for a key or a prop, only nearness and a path that may
    // still go on.
    return !AfterLastType() && TouchesLastOrHero(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_GemStone(int _high, int _wide, int, PtEnemyType, int) {
    if (AfterLastType()) return false;
    const int last = lastSelectType;
    if (last == 0) return TouchesHero(_high, _wide);
    // MBG is the one elite a gem may not follow. Types outside this list block the gem even when
    // they are adjacent.
    const bool mayFollow = last == MapType_Player || (IsElite(last) && last != MapType_Enemy_MBG) ||
                           last == MapType_Enemy_Pt || IsBoxOrProp(last) || last == MapType_BossWq_Tentacle_1;
    return mayFollow && TouchesLast(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_Boss_KeSuLuZhiWang(int _high, int _wide, int, PtEnemyType, int) {
    // A boss needs a linked item beside it, as the hero's own cell is not considered; any positive
    // attack will do, whatever its hit points.
    return curSelectAtk > 0 && TouchesLast(_high, _wide);
}

bool BaseConfigs::DetectionToMouseChoose_MapType_EndPoint(int _high, int _wide, int, PtEnemyType, int) {
    if (AfterLastType()) return false;
    Obs_endPoint* door = endPointCtrl.Get();
    // A missing door controller counts as a closed door.
    return door && door->isOpen && TouchesLastOrHero(_high, _wide);
}

// --- the path ---------------------------------------------------------------------------------------

void BaseConfigs::SelectGameTarget(int _mapType, GameObject* _obj, bool _isAddList, int _reduceAtk) {
    // Adding appends the object and updates attack, equipment and arrows; with _isAddList false
    // the list stays as it is and just the last item, the attack value and the displays are
    // renewed.
    lastSelectType = _mapType;
    lastSelectObj = _obj;
    if (_isAddList) {
        list_curSelect.emplace_back(_obj);
        // Must follow the append, because the path positions are rebuilt from the list.
        ResetPathPosColor();
        reduceAtk += _reduceAtk;
        GameEquipSkill* equip = GameEquipSkill::GetInstance();
        const int length = static_cast<int>(list_curSelect.size());
        if (equip && equip->cur_EquipID != 0) {
            if (equip->cur_EquipmentType != EquipType::Sword && equip->cur_EquipmentType != EquipType::Medical) {
                // Such equipment ignores accumulated attack changes: with 3 linked cells and a
                // default attack of 4 the value is 7. Sword and Medical skip this block and leave
                // the attack value unchanged here.
                reduceAtk = 0;
                curSelectAtk = length + DefaultAtk();
                // Shown here already, since the return below skips the final call when the path
                // display is off.
                ChooseTargetShow(_mapType, _obj, 0);
            }
        } else {
            curSelectAtk = reduceAtk + length + DefaultAtk();
            if (BaseRole* role = baseRole.Get()) role->PlayAnimation(Ani_gongjizhunbei, true, false);
        }
        if (equip) equip->UseEquip_ToSelect(_obj);
        // With the path display off, the arrows, the undo hints and the final target display are
        // all skipped.
        if (!isShowPathChoose) return;
        if (PathArrowCtrl* arrows = pathArrowCtrl.Get()) arrows->CreatSegmentArrows();
    }
    // Each linked item adds 1: a default attack of 3, four items and a reduceAtk of -1 give 6. The
    // list size is read again, after the equipment has had its turn.
    curSelectAtk = reduceAtk + static_cast<int>(list_curSelect.size()) + DefaultAtk();
    if (isCanShowChooseTipsBack_Reset) ShowUndoHints();
    ChooseTargetShow(_mapType, _obj, _reduceAtk);
}

void BaseConfigs::ShowUndoHints() {
    // Old icons go first so that one is left on the path: for A, B, C it sits on B. The hero's
    // cell is not cleared, as it is switched on again below.
    HideAllUndoHints(false);
    if (list_curSelect.size() >= 2)
        if (GameObject* beforeLast = list_curSelect[list_curSelect.size() - 2].Get())
            if (auto* cell = beforeLast->GetComponent<BaseMapItem>()) cell->ShowTips_backIcon(true);
    if (BaseRole* role = baseRole.Get())
        if (BaseMapItem* cell = role->baseMapItem.Get()) cell->ShowTips_backIcon(true);
}

void BaseConfigs::HideAllUndoHints(bool _includeHero) {
    for (auto& item : list_curSelect)
        if (GameObject* obj = item.Get())
            if (auto* cell = obj->GetComponent<BaseMapItem>()) cell->ShowTips_backIcon(false);
    if (!_includeHero) return;
    if (BaseRole* role = baseRole.Get())
        if (BaseMapItem* cell = role->baseMapItem.Get()) cell->ShowTips_backIcon(false);
}

// Takes out the first matching entry and rebuilds the positions even when none matched. The attack
// value and last item stay untouched; SelectGameTarget with _isAddList false renews them.
void BaseConfigs::Remove_list_curSelect_item(GameObject* _obj) {
    auto it = std::find(list_curSelect.begin(), list_curSelect.end(), Ref<GameObject>(_obj));
    if (it != list_curSelect.end()) list_curSelect.erase(it);
    ResetPathPosColor();
    if (isCanShowChooseTipsBack_Reset && IsAlive(_obj))
        if (auto* cell = _obj->GetComponent<BaseMapItem>()) cell->ShowTips_backIcon(false);
}

void BaseConfigs::NoSelectGameTargetChange(GameObject* _obj, bool _isRoleResetAniToDaiji) {
    // Has to run while the list is still filled, because the hints are found through the linked
    // items.
    if (isCanShowChooseTipsBack_Reset) HideAllUndoHints(true);
    if (_isRoleResetAniToDaiji)
        if (BaseRole* role = baseRole.Get()) role->ResetAniToDaiji(false);
    if (GameUICtrl* ui = gameUICtrl.Get()) {
        ui->HideChooseTargetShow(true);
        ui->HideIma_curAtkShowBsShow();
    }
    // A live object is taken out alone and the other entries stay; null or a destroyed object
    // releases the whole path.
    if (IsAlive(_obj)) {
        auto it = std::find(list_curSelect.begin(), list_curSelect.end(), Ref<GameObject>(_obj));
        if (it != list_curSelect.end()) list_curSelect.erase(it);
    } else {
        for (int i = static_cast<int>(list_curSelect.size()) - 1; i >= 0; --i) {
            // The bound is tested again on each pass, which keeps the index valid if the list gets
            // shorter while cells are being released.
            if (i >= static_cast<int>(list_curSelect.size())) continue;
            if (GameObject* item = list_curSelect[i].Get())
                if (auto* cell = item->GetComponent<BaseMapItem>()) cell->RelieveSelectThis(false);
        }
        list_curSelect.clear();
    }
    list_curSelect_v3.clear();
    // Type 0 is what the link rules read as an empty path, so the next cell is measured from the
    // hero again.
    curSelectAtk = reduceAtk = lastSelectType = 0;
    lastSelectObj = nullptr;
}

// Destroyed items are skipped, so the position list can be shorter than the path. An empty path
// clears the positions but leaves the arrows' state alone.
void BaseConfigs::ResetPathPosColor() {
    list_curSelect_v3.clear();
    for (auto& item : list_curSelect)
        if (GameObject* obj = item.Get()) list_curSelect_v3.push_back(obj->transform()->position());
    if (list_curSelect.empty()) return;
    // The arrows are told whether the last item is a colour changer, so this must run whenever the
    // end of the path changes.
    if (PathArrowCtrl* arrows = pathArrowCtrl.Get())
        arrows->InitState(0, IsCanChangeSelectColor(MapTypeOf(list_curSelect.back().Get())));
}

void BaseConfigs::ChooseTargetShow(int _mapType, GameObject* _obj, int _reduceAtk) {
    GameUICtrl* ui = gameUICtrl.Get();
    if (!ui || !IsAlive(_obj)) return;
    Vector3 position = _obj->transform()->position();
    bool forcedLast = false;
    // The marker goes to the boss's "Center" child, or to its own position when it has none. The
    // door uses its first child, and types anchored at the bottom are lifted by half a unit, so a
    // height of 2 becomes 2.5. Ordinary types keep their position and leave forcedLast false.
    if (IsBoss(_mapType)) {
        if (Transform* centre = _obj->transform()->Find("Center")) position = centre->position();
        forcedLast = true;
    } else if (_mapType == MapType_EndPoint) {
        if (_obj->transform()->childCount() > 0) position = _obj->transform()->GetChild(0)->position();
        forcedLast = true;
    } else if (IsCenterBottom(_mapType)) {
        position += Vector3(0, 0.5f, 0);
        forcedLast = _mapType == MapType_Enemy_MBG || _mapType == MapType_BossWq_SaKaSiJi_ZhaDan;
    }
    ui->ChooseTargetShow(position, _reduceAtk, forcedLast);
}
