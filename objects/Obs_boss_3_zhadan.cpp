/*
 * Drives a bomb through three kinds of motion: thrown onto a random cell, knocked along by the
 * hero, or flown into the boss. Between them DoAtk counts it down, one stage per call, until it
 * explodes. Each route must hand control back: boss-side routes through EndBossTurn, hero-side
 * ones through RoleAtkCallBack, with exceptions when the boss dies. isToAtkBoss selects the flight
 * in GetMoveTarget and its ending in MoveEnd and DoDie, and isDie keeps the blast from running
 * twice.
 */
#include "objects/Obs_boss_3_zhadan.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "objects/Obs_boss.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

Vector3 CellPosition(int _high, int _wide) {
    return Vector3(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high), 0);
}

Obs_boss* Boss() { return Configs().obs_boss.Get(); }
}  // namespace

void Obs_boss_3_zhadan::Awake() {
    BaseObs::Awake();
    pt_scaleV3 = Vector3(1, 1, 1);
    select_scaleV3 = Vector3(1.1f, 1.1f, 1.1f);
    // The blast covers the reach of elite 4001.
    const BoardContent::EliteRow* champion = BoardContent::Get().Elite(Cfg::MapType_Enemy_VRNDZ);
    // Entries are row and column offsets from the bomb. Without the elite's row the list is empty,
    // and the blast then hurts nobody around it.
    canAtkIndexArr = champion ? champion->atk_range : std::vector<std::vector<int>>();
    spineAni = TimingSkeleton(GetComponent<SkeletonAnimation>());
}

// Resets a pooled bomb to stage 1 and throws it. isToAtkBoss must be false before GetMoveTarget,
// or the bomb would fly at the boss instead of choosing a cell.
void Obs_boss_3_zhadan::InitState(int _high, int _wide, int _mapType, const Vector3& _startPos) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    startPos = _startPos;
    isDie = false;
    hop._speed = 1;
    atk = 1;
    hp = pt_hp = 1;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
    hop.isCanUpdateMove = false;
    isToAtkBoss = false;
    isSelect = false;
    transform()->SetLocalScale(pt_scaleV3);
    curAtkAniIndex = 1;
    PlaySkillAni();
    if (!GetMoveTarget()) {
        // Nowhere to land: the bomb is not thrown and the turn ends.
        RecoverThis();
        EndBossTurn(0.4f);
    }
}

// --- flight -------------------------------------------------------------------------------------------

bool Obs_boss_3_zhadan::GetMoveTarget() {
    auto& cfg = Configs();
    const Vector3 here = transform()->position();
    if (isToAtkBoss) {
        Obs_boss* boss = Boss();
        Transform* center = boss ? boss->transform()->Find("Center") : nullptr;
        const Vector3 aim = center ? center->position() : (boss ? boss->transform()->position() : here);
        targetObj = center ? center->gameObject() : nullptr;
        if (cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
        hop.speedFloor = 0.1f;
        hop.fallStartSpeed.reset();  // flying at the boss it keeps its speed over the apex
        hop.Start(here, aim, 12.5f, 1.5f);
        return true;
    }
    tempMoveTargetHWList.clear();
    for (int r = 2; r <= 6; ++r)
        for (int c = 1; c <= 5; ++c)
            if (cfg.IsInsideBoard(r, c) && Cfg::IsEmptyOrEnemyPt(cfg.mapArray[r][c]))
                tempMoveTargetHWList.push_back({r, c});
    if (tempMoveTargetHWList.empty()) return false;
    tempMoveTargetHW = tempMoveTargetHWList[Random::Range(0, static_cast<int>(tempMoveTargetHWList.size()))];
    const auto [row, column] = tempMoveTargetHW;
    // The occupant is remembered before the bomb overwrites the board entry, because MoveEnd could
    // no longer find it there.
    targetObj = cfg.MapObjectAt(row, column);
    high = row;
    wide = column;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(row, column, mapType, -10, false);
    // The landing cell is claimed at take-off, so during the flight the board already shows the
    // bomb on it.
    cfg.ChangeMapArrayObjs(row, column, mapType, gameObject());
    hop.speedFloor = 0.01f;
    // Both flights share one hop, so each sets the floor and fall speed anew and nothing carries
    // over from the other.
    hop.fallStartSpeed = -0.6f;
    hop.Start(here, CellPosition(row, column), 14, 1);
    return true;
}

void Obs_boss_3_zhadan::Update() {
    if (hop.isCanUpdateMove && hop.Step(transform(), Time::deltaTime)) MoveEnd();
}

// A flight at the boss ends in the explosion. A normal landing bounces, hurts the remembered
// occupant for 1 and ends the boss's turn at once.
void Obs_boss_3_zhadan::MoveEnd() {
    if (isToAtkBoss) {
        DoDie(true);
        return;
    }
    LandingBounce::MoveToTargetPos_1(transform(), hop.pt_targetPos);
    GameObject* struck = targetObj.Get();
    targetObj = nullptr;
    if (struck && struck != gameObject())
        if (auto* cell = struck->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
    InvokeBossAtkEnd();
}

// The delay is scheduled on the boss and not on the bomb, since RecoverThis cancels the bomb's own
// pending calls. Zero or less ends the turn immediately.
void Obs_boss_3_zhadan::EndBossTurn(float _delay) {
    Obs_boss* boss = Boss();
    if (!boss) return;
    if (_delay <= 0) {
        boss->AtkEnd();
        return;
    }
    Ref<Obs_boss> owner = boss;
    boss->Invoke("BombAtkEnd", _delay, [owner] {
        if (Obs_boss* b = owner.Get()) b->AtkEnd();
    });
}

void Obs_boss_3_zhadan::InvokeBossAtkEnd() { EndBossTurn(0); }

// --- countdown ----------------------------------------------------------------------------------------

void Obs_boss_3_zhadan::DoAtk() {
    // A dead bomb still has to end the turn, or the boss would go on waiting for it.
    if (isDie) {
        EndBossTurn(0);
        return;
    }
    // Below kBlastStage the bomb shows its new stage and the turn ends after a second. On reaching
    // it the bomb explodes, and DoDie ends the turn instead.
    curAtkAniIndex += 1;
    if (curAtkAniIndex < kBlastStage) {
        PlaySkillAni();
        EndBossTurn(1.0f);
        return;
    }
    // A knock-back may have left another value in atk; the countdown blast deals 1.
    atk = 1;
    DoDie(false);
}

void Obs_boss_3_zhadan::PlaySkillAni() { PlayAnimation("skill_" + std::to_string(curAtkAniIndex), true); }

void Obs_boss_3_zhadan::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, _aniName, _isLoop);
    // Runs even without a skeleton, so the digit and the throb still tell the stage.
    ShowCountdown();
}

// The fuse digit shows the boss turns left to the blast and the bomb throbs faster as it nears.
void Obs_boss_3_zhadan::ShowCountdown() {
    const int left = kBlastStage - curAtkAniIndex;
    if (Transform* digit = transform()->Find("count")) ShowDigit(digit->gameObject(), left > 0 ? left : -1);
    Transform* body = transform()->Find("body");
    if (!body) return;
    // The throb loops without end, so the old one is stopped and the scale reset before a new beat
    // starts.
    Tweens::Kill(body->gameObject());
    body->SetLocalScale(Vector3(1, 1, 1));
    // Half a throb takes 0.6 s with three or more stages left, 0.35 s with two and 0.18 s after
    // that.
    const float beat = left >= 3 ? 0.6f : left == 2 ? 0.35f : 0.18f;
    Tweens::Scale(body, Vector3(1.12f, 1.12f, 1), beat)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
}

// --- linking ------------------------------------------------------------------------------------------

void Obs_boss_3_zhadan::MouseChoose() { ChooseOrLink(mapType, hp); }

// Joins with 0 where a tentacle passes its hp, and swells to 1.1 until LastSelected brings it
// back.
void Obs_boss_3_zhadan::SelectThis(bool _isAddList) {
    JoinPath(mapType, _isAddList, 0);
    Tweens::Scale(transform(), select_scaleV3, 0.3f)->SetEase(Ease::OutCirc);
}

void Obs_boss_3_zhadan::LastSelected() { Tweens::Scale(transform(), pt_scaleV3, 0.3f)->SetEase(Ease::OutCirc); }

void Obs_boss_3_zhadan::RelieveSelectThis(bool _isInitiative) { LeavePath(_isInitiative, 0); }

// --- knock-back -------------------------------------------------------------------------------------

void Obs_boss_3_zhadan::GetHurt(int _hurt, int _highChange, int _wideChange) {
    getHurt = _hurt - 1;
    highChange = high - _highChange;
    wideChange = wide - _wideChange;
    atk = _hurt - 1;
    BaseMapItem* cell = baseMapItem.Get();
    if (cell && !cell->isDie) LoopMove();
}

// Makes one step of the slide; GetHurtMoveEnd calls it again while steps remain. The bomb explodes
// where it is if the next cell lies off the board or is blocked.
void Obs_boss_3_zhadan::LoopMove() {
    if (isDie) return;
    auto& cfg = Configs();
    const int nextHigh = high + highChange;
    const int nextWide = wide + wideChange;
    Obs_boss* boss = Boss();
    // Tested before the board limits, as row 0 would fail them and the bomb would blow up at the
    // edge. From row 1, columns 2 to 4, a push upward sends it into a living boss.
    if (nextHigh <= 0 && wide >= 2 && wide <= 4 && boss && !boss->IsDead()) {
        isToAtkBoss = true;
        GetMoveTarget();
        return;
    }
    if (nextHigh < 1 || nextHigh > 7 || !cfg.IsInsideBoard(nextHigh, nextWide)) {
        Die();
        return;
    }
    // From the second step on the bomb is not on the board, so an ordinary enemy it slides over
    // keeps its entry.
    if (cfg.MapObjectAt(high, wide) == gameObject() || cfg.mapArray[high][wide] == mapType)
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    if (!Cfg::IsEmptyOrEnemyPt(cfg.mapArray[nextHigh][nextWide])) {
        Die();
        return;
    }
    high = nextHigh;
    wide = nextWide;
    Ref<Obs_boss_3_zhadan> self = this;
    Tweens::Move(transform(), CellPosition(high, wide), 0.1f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (Obs_boss_3_zhadan* bomb = self.Get()) bomb->GetHurtMoveEnd();
    });
    getHurt -= 1;
}

// Hurts whoever stands on the cell just reached for 1, then goes on or settles. With a hit of 3,
// getHurt starts at 2 and falls to 1 and then 0, so the bomb moves two cells. It returns to the
// board only at the last one, and then reports the hero's strike as finished.
void Obs_boss_3_zhadan::GetHurtMoveEnd() {
    auto& cfg = Configs();
    if (GameObject* standing = cfg.MapObjectAt(high, wide); standing && standing != gameObject())
        if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
    if (getHurt >= 1) {
        LoopMove();
        return;
    }
    cfg.ChangeMapArrayObjs(high, wide, mapType, gameObject());
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(high, wide, mapType, -10, false);
    RelieveSelectThis(false);
    cfg.RoleAtkCallBack();
}

// --- explosion ----------------------------------------------------------------------------------------

void Obs_boss_3_zhadan::Die() { DoDie(true); }

void Obs_boss_3_zhadan::Explode(const Vector3& _pos, float _scale) {
    GameObject* layer = Configs().MapOthers.Get();
    Pool::GetInstance()->CreatEffAni("tx_baozha", _pos, false, layer ? layer->transform() : nullptr, false,
                                     "tx_baozha_", 1, 11, _scale, nullptr, 0.08f);
}

// Explodes once and passes control on. True stands for the hero's strike and leads to
// RoleAtkCallBack, false for the boss's turn and leads to AtkEnd.
void Obs_boss_3_zhadan::DoDie(bool _isCanRACB) {
    if (isDie) return;
    // Set before any damage is dealt, so a hit that comes back to this bomb during the blast
    // returns at once.
    isDie = true;
    auto& cfg = Configs();
    BaseMapItem* self = baseMapItem.Get();
    if (self) self->isDie = true;
    Obs_boss* boss = Boss();
    if (isToAtkBoss) {
        Explode(hop.pt_targetPos, 2.5f);
        BaseMapItem* bossCell = boss ? boss->baseMapItem.Get() : nullptr;
        // The damage is what GetHurt stored: a hit of 4 takes 3 from the boss. The callback
        // follows only if the boss still has hp.
        if (bossCell) bossCell->GetHurt(atk, true, mapType, wide, high);
        if (boss && boss->hp >= 1) cfg.RoleAtkCallBack();
        RecoverThis();
        return;
    }
    bool killsBoss = false;
    for (const auto& offset : canAtkIndexArr) {
        if (offset.size() < 2) continue;
        const int r = high + offset[0], c = wide + offset[1];
        if (!cfg.IsInsideBoard(r, c)) continue;
        Explode(CellPosition(r, c) + Vector3(0, 0.5f, 0), 1);
        // Judged before the hit lands, because GetHurt may change the boss's hp: strength 1
        // against hp 1 counts as a kill.
        if (boss && Cfg::IsBoss(cfg.mapArray[r][c]) && !boss->IsDead() && atk >= boss->hp) killsBoss = true;
        if (GameObject* standing = cfg.MapObjectAt(r, c); standing && standing != gameObject())
            if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(atk, true, mapType, wide, high);
    }
    Explode(CellPosition(high, wide) + Vector3(0, 0.5f, 0), 1.5f);
    if (cfg.MapObjectAt(high, wide) == gameObject() || cfg.mapArray[high][wide] == mapType)
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    if (!_isCanRACB) {
        if (killsBoss && boss) {
            Ref<Obs_boss> owner = boss;
            // When the countdown blast kills the boss, AtkEnd is left to its death callback in
            // place of the one-second delay.
            boss->boosDieCallBack = [owner] {
                if (Obs_boss* b = owner.Get()) b->AtkEnd();
            };
        } else {
            EndBossTurn(1.0f);
        }
    } else if (!killsBoss) {
        cfg.RoleAtkCallBack();
    }
    // Comes last, since the steps above still use the bomb's cell and its board entry.
    RecoverThis();
}

void Obs_boss_3_zhadan::RecoverThis() {
    hop.isCanUpdateMove = false;
    // The boss's reference is cleared only if it still names this bomb, so another bomb stored
    // there is kept.
    if (Obs_boss* boss = Boss(); boss && boss->wq_zhadan.Get() == gameObject()) boss->wq_zhadan = nullptr;
    Tweens::Kill(gameObject());
    // The throb runs on the "body" child, a separate object, so it is stopped on its own.
    if (Transform* body = transform()->Find("body")) Tweens::Kill(body->gameObject());
    CancelInvoke();
    isSelect = false;
    Pool::GetInstance()->Recovery(gameObject());
}
