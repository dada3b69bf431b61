// The hero's hits, death, revive, hit-point changes, the win sequence and the spring jump.
#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardContent.h"
#include "board/CameraOrthographicSize.h"
#include "board/MatchLink.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

// True for the hero at baseRoleList_index, and for both heroes when isPVP_opponentAI is set, since
// this device then keeps the hit points of both. GetHurt uses it to decide whether a hit costs hp,
// MatchHpChanged whether the new value is sent.
bool BaseRole::IsMatchLocalHero() const {
    const auto& cfg = Configs();
    return playerType == cfg.baseRoleList_index || cfg.isPVP_opponentAI;
}

// The first hero to fall decides a match: the hits of the rest of that turn (the angry enemies
// after the winning strike) count no more, on this device or in the hit points reported.
bool BaseRole::MatchDecided() {
    const auto& cfg = Configs();
    if (cfg.gameType != Cfg::GameType::PVP_PWS_1V1) return false;
    for (const auto& entry : cfg.baseRoleList) {
        const BaseRole* hero = entry.Get();
        // A list entry whose hero or cell is gone is passed over, so it decides nothing.
        const BaseMapItem* cell = hero ? hero->baseMapItem.Get() : nullptr;
        if (cell && cell->isDie) return true;
    }
    return false;
}

void BaseRole::GetHurt(int _atkWide, int _atk) {
    auto& cfg = Configs();
    BaseMapItem* cell = baseMapItem.Get();
    if ((cell && cell->isDie) || isFh || cfg.isGameEnd || MatchDecided()) return;
    BaseConfigs::PlayEffect("tx_ad_1", transform()->position() + Vector3(0, 0.5f, 0));
    // The equipment acts before it is asked: a true answer from its GetHurt ends the hit here with
    // hp unchanged, after the effect but before the sound and the hurt animation.
    if (GameEquipSkill* equip = GameEquipSkill::GetInstance()) {
        equip->GameGetHurtUseEquip();
        if (equip->GetHurt()) return;
    }
    BaseConfigs::PlaySound("enemy_kill_2");
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        // The other player's hero keeps its hp here and only shows the reaction; its value is not
        // this device's to lower.
        if (IsMatchLocalHero()) hp -= _atk;
        if (hp <= 0) {
            // Set to 0 before MatchHpChanged below, so a report is never negative: hp 1 and a hit
            // of 3 sends 0.
            hp = 0;
            Die();
        } else {
            PlayAnimation(BaseConfigs::Ani_beigongji, false, true);
        }
        MatchHpChanged();
    } else {
        hp -= _atk;
        // The save falls by the damage taken, as the board's hit points do, and never below 0.
        BoardContent::Get().RemoveHeroHp(_atk);
        RefreshHpShow();
        if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->ShowFlashingRed();
        if (hp <= 0) Die();
        else PlayAnimation(BaseConfigs::Ani_beigongji, false, true);
    }
    Change_direction(wide, _atkWide);
}

// Leaves hp to the caller. The isDie flag set here is what GetHurt and MatchDecided test, and
// FuHuo takes back both it and the loss of control.
void BaseRole::Die() {
    BaseConfigs::PlaySound("DeathToGround");
    if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = true;
    Configs().isCanCtrlRole = false;
    PlayAnimation(BaseConfigs::Ani_siwangdaodi, false, true);
}

void BaseRole::ShowAiDa() {
    PlayAnimation(BaseConfigs::Ani_beigongji, false, true);
    BaseConfigs::PlayEffect("eff_roleAtkRole", transform()->position() + Vector3(0, 0.7f, 0));
}

// The opponent's device learns the own hero's hit points only from this report; the other hero's
// come from its own player's reports.
void BaseRole::MatchHpChanged() const {
    if (IsMatchLocalHero()) MatchLink::SendPlayerHp(hp);
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->ResetRoleHpShow_PVP1V1();
}

// The one place a gain meets the hero's full hit points: a heal never lifts them past it.
void BaseRole::ChangeRoleHp(int _add) {
    // With pt_hp 5 and hp 4 a gain of 3 becomes 1. When hp already stands above pt_hp the room is
    // negative and the outer max makes the gain 0, so a heal cannot lower hp. Losses pass
    // unchanged.
    if (_add > 0) _add = std::max(0, std::min(_add, pt_hp - hp));
    hp += _add;
    // A match leaves the saved hit points alone; the new value is only reported and shown.
    if (Configs().gameType == Cfg::GameType::PVP_PWS_1V1) {
        MatchHpChanged();
        return;
    }
    // The store gets the capped gain, so it moves by the same amount as hp. A loss is negated
    // because RemoveHeroHp takes a positive count.
    if (_add > 0) BoardContent::Get().AddHeroHp(_add);
    else BoardContent::Get().RemoveHeroHp(-_add);
    RefreshHpShow();
}

void BaseRole::FuHuo() {
    // A revive in the middle of the hero's own walk sets isFh, and GetHurt then ignores hits while
    // it stays set.
    if (isAtking) isFh = true;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = false;
    curAniName = "";
    Configs().isCanCtrlRole = true;
    ResetAniToDaiji(true);
    // The value comes from the store, which Die does not refill: the caller must have added hit
    // points before this, or the hero stands up with none.
    hp = BoardContent::Get().HeroHp();
    RefreshHpShow();
}

// --- win ------------------------------------------------------------------------------------------------

void BaseRole::ShowSuccessAni() {
    auto& cfg = Configs();
    cfg.isGameSuccess = true;
    // Set at once, not with the animation 1.5 seconds later: GetHurt refuses hits from here on,
    // and AtkEnd plays no closing pose over the win.
    cfg.isGameEnd = true;
    INVOKE(DoShowSuccessAni, 1.5f);
}

void BaseRole::DoShowSuccessAni() { PlayAnimation("shengli_1", false, false); }

void BaseRole::GameEndPickUpMapSpecialProps() { INVOKE(InvokeGameEndPickUpMapSpecialProps, 2.0f); }

void BaseRole::InvokeGameEndPickUpMapSpecialProps() {
    // The result waits 3.8 seconds only when there was something to pick up; otherwise it opens at
    // once.
    if (Configs().PickUpMapSpecialProps()) INVOKE(InvokeShowGameEnd, 3.8f);
    else InvokeShowGameEnd();
}

void BaseRole::InvokeShowGameEnd() {
    auto& cfg = Configs();
    bool success = true;
    // Levels above 1000 also need their task count met, so reaching the end can still be a
    // failure, and isCanFH is cleared before the result opens. Level 1000 and below always succeed
    // here.
    if (cfg.curGameLevel > 1000 && !cfg.GetIsTaskSuccess(cfg.curSp_taskKey, cfg.levelSuccessNumber_sp_task)) {
        cfg.isCanFH = false;
        success = false;
    }
    if (CameraOrthographicSize* camera = cfg.cameraCtrl.Get(); camera && !camera->IsAtRest())
        Log::Error("the result opens over a closed-up board");
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->ShowGameEnd(success);
}

// --- spring jump -------------------------------------------------------------------------------------------

void BaseRole::JumpToTarget(GameObject* _target, std::function<void()> _callBack) {
    // When the target is gone or has no cell the jump does not start and _callBack is dropped
    // without being called.
    BaseMapItem* target = ::IsAlive(_target) ? _target->GetComponent<BaseMapItem>() : nullptr;
    if (!target) return;
    targetHigh = target->high;
    targetWide = target->wide;
    curAction_updateMoveEnd = std::move(_callBack);
    // Rows count downwards while world y goes up: with map_allHigh 9, row 2 lands at y 7.
    const Vector3 landing(static_cast<float>(targetWide), static_cast<float>(Configs().map_allHigh - targetHigh), 0);
    hop.Start(transform()->position(), landing, 10, 1.5f);
    ResetOrder(53);
}

void BaseRole::Update() {
    if (hop.isCanUpdateMove && hop.Step(transform(), Time::deltaTime)) JumpToTargetCallBack();
}

void BaseRole::JumpToTargetCallBack() {
    auto& cfg = Configs();
    // Whatever stands on the landing cell dies before the hero is written there. The comparison
    // with gameObject keeps a jump onto the hero's own cell from killing the hero.
    if (GameObject* there = cfg.MapObjectAt(targetHigh, targetWide))
        if (there != gameObject())
            if (auto* cell = there->GetComponent<BaseMapItem>()) cell->Die();
    // Must run before high and wide change. The old cell is emptied only if it still holds this
    // hero, so an object that has since moved in is not erased.
    if (cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    high = targetHigh;
    wide = targetWide;
    cfg.ChangeMapArrayObjs(high, wide, Cfg::MapType_Player, gameObject());
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(high, wide, mapType, -10, false);
    // Called last, so the callback finds the board and the hero's cell already at the new place.
    if (curAction_updateMoveEnd) curAction_updateMoveEnd();
}
