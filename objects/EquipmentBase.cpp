/*
 * Holds the helpers that equipment items share: finding board objects by map type, hitting them,
 * the aiming display and the hero's draw pose. They reach the board, the hero and the UI through
 * the BaseConfigs singleton, and do nothing when the hero or UI they need is absent.
 */
#include "objects/EquipmentBase.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "level/GameUICtrl.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// Every board object standing on a cell of map type `_targetID`, top row first.
template <typename F>
void ForEachTarget(int _targetID, F&& _visit) {
    auto& cfg = Configs();
    for (int h = 0; h < static_cast<int>(cfg.mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(cfg.mapArray[h].size()); ++w)
            if (cfg.mapArray[h][w] == _targetID)
                if (GameObject* obj = cfg.MapObjectAt(h, w)) _visit(obj);
}
}  // namespace

void EquipmentBase::Passive_openingAnimation(int _targetID) {
    GameUICtrl* ui = Configs().gameUICtrl.Get();
    if (!ui) return;
    ForEachTarget(_targetID, [ui](GameObject* obj) { ui->ShowUsePassiveEquipIconAni(obj->transform()->position(), 1, nullptr); });
}

void EquipmentBase::Passive_hitTarget(int _targetID, int _atk) {
    // Targets are gathered before the first hit, so hits that change the map cannot disturb the
    // scan, and each Ref is resolved again just before its turn because an earlier hit may have
    // removed the object.
    std::vector<Ref<GameObject>> targets;
    ForEachTarget(_targetID, [&targets](GameObject* obj) { targets.emplace_back(obj); });
    for (auto& target : targets) {
        GameObject* obj = target.Get();
        if (!obj) continue;
        // Read before GetHurt, so the effect's place does not depend on what the hit does to the
        // object.
        const Vector3 at = obj->transform()->position();
        // An object without a BaseMapItem takes no damage but still gets the effect.
        if (auto* cell = obj->GetComponent<BaseMapItem>()) cell->GetHurt(_atk, true, Cfg::MapType_Player, 1, 1);
        Cfg::PlayEffect("daji_1", at);
    }
}

void EquipmentBase::DestroyItem() { Object::Destroy(gameObject()); }

void EquipmentBase::ShowAiming(bool _isShow) {
    GameUICtrl* ui = Configs().gameUICtrl.Get();
    if (!ui) return;
    if (_isShow) ui->Show_tBlackBg(false);
    else ui->Hide_tBlackBg(false);
    ui->ShowUseEquipTips(_isShow);
}

void EquipmentBase::DrawPose(const std::string& _draw) {
    BaseRole* hero = Configs().baseRole.Get();
    if (!hero) return;
    hero->ChangeEquipInitialSkinName("-1");
    hero->PlayAnimation(_draw, false, false);
}
