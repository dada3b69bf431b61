#include "objects/Equipment_2034.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "core/WordStork.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kBannerWord = 10182;
// The banner's slide in, stay and slide out.
constexpr float kBannerSeconds = 0.15f + 3.0f + 0.3f;
}  // namespace

void Equipment_2034::Active() {
    GameEquipSkill::GetInstance()->isOherAtkHeld = false;
    Ref<Equipment_2034> self(this);
    auto callBack = [self] {
        if (Equipment_2034* item = self.Get()) item->ActiveCallBack();
    };
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->ShowUsePassiveEquipTips(WordStork::GetWord(kBannerWord), callBack, 0);
    else Invoke("ActiveCallBack", kBannerSeconds, callBack);
    StartCoroutine(IE_Active());
}

Routine Equipment_2034::IE_Active() {
    co_await WaitForSeconds{0.3f};
    BaseRole* hero = Configs().baseRole.Get();
    if (GameUICtrl* ui = Configs().gameUICtrl.Get(); ui && hero)
        ui->ShowUsePassiveEquipIconAni(hero->transform()->position() + Vector3(0, 0.5f, 0), 2, nullptr);
}

bool Equipment_2034::GetHurt() {
    BaseConfigs::PlaySound("gedang");
    return true;
}

// The enemy turn goes on only when it waited for the banner: a hit from outside that turn (the
// boss's own attack) carries on by itself.
void Equipment_2034::ActiveCallBack() {
    if (isEnded) return;
    isEnded = true;
    GameEquipSkill* controller = GameEquipSkill::GetInstance();
    const bool turnHeld = controller->isOherAtkHeld;
    controller->isOherAtkHeld = false;
    controller->UseEquip_AtkEnd();
    if (MapCtrl* board = Configs().mapCtrl.Get(); board && turnHeld) board->DoOherAtk();
}
