/*
 * Answers each hit on the hero as blocked for as long as the item is held. It leaves by one of two
 * ways: Logout when its button puts it away, with the hero's closing animation, or Recycle when
 * the use ends, with a plain animation reset.
 */
#include "objects/Equipment_2044.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/CameraOrthographicSize.h"
#include "engine/log/Log.h"
#include "objects/GameEquipSkill.h"

namespace {
// A shield keeps the ordinary link rules and sets no cap on the path.
constexpr int kShieldLinkLimit = 999;
}  // namespace

void Equipment_2044::Active() {
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = kShieldLinkLimit;
    Log::Info("UseEquipment_Shield_Active");
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get()) hero->Show_daoJuDun_start();
}

// True tells GameEquipSkill::GetHurt that the hit is blocked. No count is kept, so one use takes
// any number of hits.
bool Equipment_2044::GetHurt() {
    BaseConfigs::PlaySound("gedang");
    if (CameraOrthographicSize* camera = BaseConfigs::GetInstance().cameraCtrl.Get()) camera->ShowScreenShake(0.2f);
    return true;
}

void Equipment_2044::Logout() {
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get()) hero->Show_daoJuDun_end();
    DestroyItem();
}

void Equipment_2044::Recycle() {
    Log::Info("UseEquipment_Shield_AtkEnd");
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get()) hero->ResetAniToDaiji(false);
    DestroyItem();
}
