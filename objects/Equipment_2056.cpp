#include "objects/Equipment_2056.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

void Equipment_2056::Active() {
    BaseRole* hero = Configs().baseRole.Get();
    if (!hero) return;
    hero->ChangeEquipInitialSkinName("dj_yao");
    hero->PlayAnimation("daoju_zhanshi_1", false, false);
}

// Always taken, also with an empty path; a second press while the heal runs does nothing.
bool Equipment_2056::Use() {
    if (!isHealing) {
        isHealing = true;
        StartCoroutine(AtkLogic());
    }
    return true;
}

Routine Equipment_2056::AtkLogic() {
    auto& cfg = Configs();
    cfg.isCanCtrlRole = false;
    co_await WaitForSeconds{0.3f};
    if (BaseRole* hero = cfg.baseRole.Get()) hero->PlayAnimation("daoju_yao_1", false, false);
    // The heal itself comes with the blood icon, when it reaches the hit-point display.
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->GetGameTaskStateShow(2056);
    co_await WaitForSeconds{0.3f};
    if (BaseRole* hero = cfg.baseRole.Get()) {
        GameObject* layer = cfg.MapOthers.Get();
        Pool::GetInstance()->CreatEffAni("tx_jiaxue", hero->transform()->position(), false,
                                         layer ? layer->transform() : nullptr, true, "", 0, 0, 1, nullptr, 0.08f);
    }
    co_await WaitForSeconds{1.2f};
    // Control comes back before the item ends: ending it destroys this routine's owner.
    cfg.isCanCtrlRole = true;
    GameEquipSkill::GetInstance()->UseEquip_AtkEnd();
}

void Equipment_2056::Logout() {
    if (BaseRole* hero = Configs().baseRole.Get()) hero->PlayAnimation("daoju_zhanshi_3", false, false);
    DestroyItem();
}
