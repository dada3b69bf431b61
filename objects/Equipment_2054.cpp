/*
 * Sends the hero onto one chosen object and closes the turn once the landing pose has played. Use
 * hands over to JumpToTarget, whose callback plays the pose, whose completion calls
 * RoleAtkCallBack. Active turns isShowPathChoose off, and both Use and Logout turn it on again.
 */
#include "objects/Equipment_2054.h"

#include <memory>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr const char* kLandingPose = "daoju_tanhuang_3";
}  // namespace

void Equipment_2054::Active() {
    auto& cfg = Configs();
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = 1;
    cfg.isShowPathChoose = false;
    cfg.NoSelectGameTargetChange(nullptr, false);
    BaseConfigs::PlaySound("equipp_cancel");
    if (BaseRole* hero = cfg.baseRole.Get()) hero->PlayAnimation("daoju_tanhuang_1", false, false);
    ShowAiming(true);
}

// A second press during the jump does nothing: the first jump's landing goes on with the turn.
bool Equipment_2054::Use() {
    auto& cfg = Configs();
    BaseRole* hero = cfg.baseRole.Get();
    // Each refused press leaves isJumping unset, so the item stays ready for the next one.
    if (isJumping || cfg.list_curSelect.empty() || !hero) return true;
    GameObject* target = cfg.list_curSelect.front().Get();
    if (!target) return true;
    isJumping = true;
    cfg.isCanEnmeyAngerAtk = false;
    cfg.isShowPathChoose = true;
    ShowAiming(false);
    // The callbacks capture nothing of the item and look the hero up again, so they do not depend
    // on either surviving the jump.
    hero->JumpToTarget(target, [] {
        BaseRole* landed = Configs().baseRole.Get();
        if (!landed) return;
        // Only the first completion of the landing pose may close the turn; another animation's
        // name or a repeated report is ignored. The flag is shared, so copies of the callback see
        // the same value.
        auto once = std::make_shared<bool>(false);
        landed->PlayAnimation(kLandingPose, false, [once](const std::string& _completed) {
            if (_completed != kLandingPose || *once) return;
            *once = true;
            Configs().NoSelectGameTargetChange(nullptr, true);
            Configs().RoleAtkCallBack();
        });
    });
    return true;
}

void Equipment_2054::Logout() {
    auto& cfg = Configs();
    BaseConfigs::PlaySound("equipp_repare");
    if (BaseRole* hero = cfg.baseRole.Get()) hero->ResetAniToDaiji(false);
    cfg.isShowPathChoose = true;
    cfg.NoSelectGameTargetChange(nullptr, false);
    ShowAiming(false);
    DestroyItem();
}
