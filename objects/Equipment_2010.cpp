#include "objects/Equipment_2010.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "engine/tween/Tweens.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kLinkLimit = 5;
}  // namespace

void Equipment_2010::Active() {
    auto& cfg = Configs();
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = kLinkLimit;
    cfg.NoSelectGameTargetChange(nullptr, false);
    BaseConfigs::PlaySound("equipp_cancel");
    DrawPose("daoju_jian_1");
    ShowAiming(true);
}

// A second press while the arrows fly does nothing.
bool Equipment_2010::Use() {
    auto& cfg = Configs();
    if (isFiring || cfg.list_curSelect.empty()) return true;
    isFiring = true;
    cfg.isCanCtrlRole = false;
    cfg.isCanEnmeyAngerAtk = false;
    ShowAiming(false);
    StartCoroutine(AtkLogic());
    return true;
}

Routine Equipment_2010::AtkLogic() {
    auto& cfg = Configs();
    targets = cfg.list_curSelect;
    co_await WaitForSeconds{0.3f};
    const int count = static_cast<int>(targets.size());
    for (int i = 0; i < count; ++i) {
        CreateArrow(i);
        co_await WaitForSeconds{0.1f};
    }
    co_await WaitForSeconds{0.3f};
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    cfg.NoSelectGameTargetChange(nullptr, false);
    cfg.RoleAtkCallBack();
}

// The i-th arrow (from 0) strikes path item i for i + 1. One pooled effect each, given back when
// it has drawn back.
void Equipment_2010::CreateArrow(int _atkIndex) {
    auto& cfg = Configs();
    BaseConfigs::PlaySound("lianjian");
    if (_atkIndex >= static_cast<int>(targets.size())) return;
    GameObject* item = targets[_atkIndex].Get();
    if (!item) return;
    const Vector3 p = item->transform()->position();
    if (BaseMapItem* cell = item->GetComponent<BaseMapItem>())
        cell->GetHurt(_atkIndex + 1, true, BaseConfigs::MapType_Player, 1, 1);
    GameObject* layer = cfg.MapOthers.Get();
    GameObject* arrow = Pool::GetInstance()->CreatEffAni("tx_lianjian_ksl", p + Vector3(0, -1, 0), true,
                                                         layer ? layer->transform() : nullptr, false, "tx_lianjian_ksl_",
                                                         1, 9, 1, nullptr, 0.08f);
    if (!arrow) return;
    Ref<GameObject> self(arrow);
    const Vector3 above = p + Vector3(0, 2, 0);
    Tweens::Move(arrow->transform(), above, 0.2f)->SetEase(Ease::Linear)->OnComplete([self, p] {
        GameObject* a = self.Get();
        if (!a) return;
        Tweens::Move(a->transform(), p + Vector3(0, -1, 0), 0.05f)->SetEase(Ease::Linear)->OnComplete([self] {
            if (GameObject* done = self.Get()) Pool::GetInstance()->Recovery(done);
        });
    });
}

void Equipment_2010::Logout() {
    BaseConfigs::PlaySound("equipp_repare");
    if (BaseRole* hero = Configs().baseRole.Get()) hero->Show_daoJuJian_end();
    Configs().NoSelectGameTargetChange(nullptr, false);
    ShowAiming(false);
    DestroyItem();
}
