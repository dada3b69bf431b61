// The third boss's turn: it throws a bomb when it has none, otherwise the bomb counts down.
#include "board/BaseConfigs.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_3_zhadan.h"

bool Obs_boss::DoAtk_SaKaSiJi() {
    if (IsLevelStartTurn()) {
        AtkEnd();
        return false;
    }
    GameObject* bomb = wq_zhadan.Get();
    if (auto* live = bomb && bomb->activeSelf() ? bomb->GetComponent<Obs_boss_3_zhadan>() : nullptr;
        live && !live->isDie) {
        live->DoAtk();
        return true;
    }
    wq_zhadan = nullptr;
    PlayAnimation(BaseConfigs::Ani_gongji, false);
    INVOKE(InvokeDoAtk_SaKaSiJi, 1.3f);
    return true;
}

void Obs_boss::InvokeDoAtk_SaKaSiJi() {
    MapCtrl* board = BaseConfigs::GetInstance().mapCtrl.Get();
    const Vector3 at = transform()->position();
    GameObject* bomb = Pool::GetInstance()->Creat(Pool::SceneObj("7201"), at, board ? board->transform() : nullptr);
    auto* thrown = bomb ? bomb->GetComponent<Obs_boss_3_zhadan>() : nullptr;
    if (!thrown) {
        // No bomb to throw: the turn still ends.
        AtkEnd();
        return;
    }
    wq_zhadan = bomb;
    bomb->transform()->SetPosition(at);
    thrown->InitState(high, wide, BaseConfigs::MapType_BossWq_SaKaSiJi_ZhaDan, at);
}
