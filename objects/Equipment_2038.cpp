/*
 * Plays a timed opening show that hits the hit-point stones 4 s in, then ends the use and starts
 * the boss's attack.
 */
#include "objects/Equipment_2038.h"

#include "board/BaseConfigs.h"
#include "board/MapCtrl.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

bool Equipment_2038::AwakeGame() {
    StartCoroutine(IE_AwakeGame());
    return true;
}

Routine Equipment_2038::IE_AwakeGame() {
    auto& cfg = BaseConfigs::GetInstance();
    co_await WaitForSeconds{0.8f};
    ShowAiming(true);
    co_await WaitForSeconds{1.0f};
    Passive_openingAnimation(BaseConfigs::MapType_HpStone);
    co_await WaitForSeconds{2.2f};
    Passive_hitTarget(BaseConfigs::MapType_HpStone, 1);
    co_await WaitForSeconds{1.5f};
    // Fetched before the use ends: UseEquip_AtkEnd calls Recycle, which destroys the item, so only
    // this local is needed afterwards.
    MapCtrl* board = cfg.mapCtrl.Get();
    GameEquipSkill::GetInstance()->UseEquip_AtkEnd();
    if (board) board->DoGameStartBossAtk();
}

void Equipment_2038::Recycle() {
    ShowAiming(false);
    DestroyItem();
}
