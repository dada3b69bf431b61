/*
 * Runs a sword strike on the cells around the hero. Active clears the old selection and links the
 * neighbours; SelectObj hangs one pooled sword over each object it is given; Use starts AtkLogic,
 * which drops the swords, waits, returns them to the pool and then reports the end of the attack.
 * The swords are kept in the shared list_txJianList, not in the item. Logout undoes the links and
 * swords when the item is put back unused.
 */
#include "objects/Equipment_2001.h"

#include <vector>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "objects/Obj_TxJian.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kHurt = 1;
constexpr float kStrikeTime = 2.5f;
}  // namespace

void Equipment_2001::RecycleSwords() {
    auto& cfg = Configs();
    for (auto& sword : cfg.list_txJianList)
        if (GameObject* obj = sword.Get())
            if (auto* jian = obj->GetComponent<Obj_TxJian>()) jian->RecoverThis();
    // The cleared list makes a repeated call harmless: no sword is returned to the pool twice.
    cfg.list_txJianList.clear();
}

// Linking and unlinking are the same call with a different type. The cells are found from the
// hero's present position, so unlinking reaches the linked cells only while the hero has not
// moved.
void Equipment_2001::LinkNeighbours(int _skillAtkType) {
    auto& cfg = Configs();
    BaseRole* hero = cfg.baseRole.Get();
    if (!hero) return;
    const std::vector<std::array<int, 2>> ring(Cfg::PointRange_1.begin(), Cfg::PointRange_1.end());
    cfg.Skill_PointRangeAtk(hero->high, hero->wide, kHurt, ring, _skillAtkType);
}

void Equipment_2001::Active() {
    auto& cfg = Configs();
    // Clears out swords still listed from before, so that the strike drops only those of this
    // pick.
    RecycleSwords();
    cfg.NoSelectGameTargetChange(nullptr, false);
    LinkNeighbours(Cfg::Skill_Atk_Type_Select);
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_start();
    ShowAiming(true);
}

void Equipment_2001::SelectObj(GameObject* _obj) {
    auto& cfg = Configs();
    // A dead object, or one without a cell, gets no sword.
    const BaseMapItem* cell = ::IsAlive(_obj) ? _obj->GetComponent<BaseMapItem>() : nullptr;
    if (!cell) return;
    GameObject* layer = cfg.MapOthers.Get();
    GameObject* sword = Pool::GetInstance()->Creat(Pool::SceneObj(Obj_TxJian::kTemplate), Vector3(),
                                                   layer ? layer->transform() : nullptr);
    auto* jian = sword ? sword->GetComponent<Obj_TxJian>() : nullptr;
    if (!jian) return;
    cfg.list_txJianList.emplace_back(sword);
    // Rows count down from the top while y grows upward, hence the flip: with map_allHigh at 8, a
    // cell in row 2, column 3 gets the position (3, 6).
    jian->InitState(_obj, Vector3(static_cast<float>(cell->wide), static_cast<float>(cfg.map_allHigh - cell->high), 0));
}

// With nothing linked the sword stays drawn; a second press while the swords fall does nothing.
bool Equipment_2001::Use() {
    // Returning true even when nothing happens tells the caller that the item handles the attack,
    // so the hero does not start one of its own.
    if (isStriking || Configs().list_curSelect.empty()) return true;
    isStriking = true;
    ShowAiming(false);
    StartCoroutine(AtkLogic());
    return true;
}

Routine Equipment_2001::AtkLogic() {
    auto& cfg = Configs();
    cfg.isShowPathChoose = true;
    // Control is taken from the player for the length of the strike.
    cfg.isCanCtrlRole = false;
    cfg.isCanEnmeyAngerAtk = false;
    for (auto& sword : cfg.list_txJianList)
        if (GameObject* obj = sword.Get())
            if (auto* jian = obj->GetComponent<Obj_TxJian>()) jian->DoAtk();
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    // The swords must stay out of the pool while they fall; the turn goes on only after this wait.
    co_await WaitForSeconds{kStrikeTime};
    RecycleSwords();
    cfg.RoleAtkCallBack();
}

void Equipment_2001::Logout() {
    auto& cfg = Configs();
    RecycleSwords();
    // Unlinking comes before DestroyItem, which ends the object this component sits on.
    LinkNeighbours(Cfg::Skill_Atk_Type_RelieveSelect);
    cfg.NoSelectGameTargetChange(nullptr, false);
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    ShowAiming(false);
    DestroyItem();
}
