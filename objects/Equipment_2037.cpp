/*
 * Plays a timed opening show in which the boss is hit, then starts the boss's first attack.
 * AwakeGame only launches IE_AwakeGame, which looks the boss up again after its waits because it
 * may have gone meanwhile. The routine ends the use through UseEquip_AtkEnd, which comes back to
 * Recycle.
 */
#include "objects/Equipment_2037.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/MapCtrl.h"
#include "engine/random/Random.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_boss.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kBossDamage = 10;

// Uses the boss's own position when it has no child named Center.
Vector3 BossCenter(Obs_boss* _boss) {
    Transform* center = _boss->transform()->Find("Center");
    return center ? center->position() : _boss->transform()->position();
}
}  // namespace

bool Equipment_2037::AwakeGame() {
    StartCoroutine(IE_AwakeGame());
    return true;
}

Routine Equipment_2037::IE_AwakeGame() {
    auto& cfg = Configs();
    co_await WaitForSeconds{0.8f};
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->ShowUseEquipTips(true);
    co_await WaitForSeconds{1.0f};
    if (GameUICtrl* ui = cfg.gameUICtrl.Get(); ui && cfg.obs_boss)
        ui->ShowUsePassiveEquipIconAni(BossCenter(cfg.obs_boss.Get()), 1, nullptr);
    co_await WaitForSeconds{2.2f};
    // The hit falls 4 s into the show: 0.8 + 1.0 + 2.2.
    if (Obs_boss* boss = cfg.obs_boss.Get()) {
        if (auto* cell = boss->GetComponent<BaseMapItem>()) cell->GetHurt(kBossDamage, false, 0, 1, 1);
        // A boss killed by the show has no first strike: once its door is open the player takes
        // the first turn.
        if (boss->IsDead()) boss->boosDieCallBack = [] {
            Configs().isBossLevelStartBossAtk = false;
            if (MapCtrl* map = Configs().mapCtrl.Get()) map->DoGameStartCanCtrlRole();
        };
        else boss->ShowAiDa_audioAni();
        BaseConfigs::PlayEffect("daji_1", BossCenter(boss));
    }
    // Three bursts, 0.1 s apart. Range leaves out its upper bound, so each offset lies between
    // -1.0 and 0.9 in steps of 0.1.
    for (int i = 0; i < 3; ++i) {
        co_await WaitForSeconds{0.1f};
        if (Obs_boss* boss = cfg.obs_boss.Get())
            boss->PlayBurst(BossCenter(boss) + Vector3(Random::Range(-10, 10) * 0.1f, Random::Range(-10, 10) * 0.1f, 0), 1.25f);
    }
    co_await WaitForSeconds{1.5f};
    MapCtrl* board = cfg.mapCtrl.Get();
    Obs_boss* boss = cfg.obs_boss.Get();
    // For a boss that died, boosDieCallBack starts the game instead; starting the attack here as
    // well would give two starts.
    const bool bossAlive = boss && !boss->IsDead();
    // Ending the use destroys this routine's owner: nothing of the item is used after it.
    GameEquipSkill::GetInstance()->UseEquip_AtkEnd();
    if (board && bossAlive) board->DoGameStartBossAtk();
}

void Equipment_2037::Recycle() {
    ShowAiming(false);
    DestroyItem();
}
