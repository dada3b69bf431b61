/*
 * Adds a gem stone at the hero's cell to the inherited block; picking up, putting away and ending
 * stay those of the base class.
 */
#include "objects/Equipment_2052.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "level/GameUICtrl.h"

namespace {
constexpr int kBlockGemType = 2;
}  // namespace

bool Equipment_2052::GetHurt() {
    Equipment_2044::GetHurt();
    auto& cfg = BaseConfigs::GetInstance();
    BaseRole* hero = cfg.baseRole.Get();
    MapCtrl* board = cfg.mapCtrl.Get();
    // Without a hero or a board there is no gem, but the hit is still blocked.
    if (hero && board)
        Pool::GetInstance()->Creat_GemStone(hero->high, hero->wide, BaseConfigs::MapType_GemStone,
                                            hero->transform()->position(), board->transform(), kBlockGemType, -1, -1);
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->GetGameTaskStateShow(2052);
    return true;
}
