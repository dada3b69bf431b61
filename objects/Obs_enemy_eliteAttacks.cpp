// What each elite kind does when the board tells it to attack or to take its planned step: the
// melee strike, the jumper's jump, the lance, the ring walk, the summons, the egg, the gunner's
// line walk, and the end of each action, which hands the turn on exactly once.
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "core/EffAni_frame.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "objects/Obs_Elite_LongRangeWeapon.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"

namespace {
using Cfg = BaseConfigs;
using Colour = BaseConfigs::PtEnemyType;
using MoveType = Obs_Elite_LongRangeWeapon::LongRangeWeaponMoveType;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// Parent for the lances and bullets taken from the pool; null when the layer object is gone, and
// the callers pass that on as it is.
Transform* LayerTransform() {
    GameObject* layer = Configs().MapOthers.Get();
    return layer ? layer->transform() : nullptr;
}

// True only when the component exists and its skeleton is valid. The melee hand-off relies on
// this: without a figure no animation end is to be expected, so the animation half of the wait
// must be ticked off in advance.
bool HasFigure(const Ref<SkeletonAnimation>& _skeleton) {
    const SkeletonAnimation* skeleton = _skeleton.Get();
    return skeleton && skeleton->skeleton.valid();
}
}  // namespace

// --- the hand-off ---------------------------------------------------------------------------------

void Obs_enemy_elite::PassTurn() {
    // The flag makes the hand-off happen once per action, however many timers and animation ends
    // arrive here. It is cleared before the board is called, because the board may start this
    // elite again inside that call, and clearing it afterwards would wipe the new turn.
    if (!holdsTurn) return;
    holdsTurn = false;
    if (MapCtrl* board = Configs().mapCtrl.Get()) board->DoOherAtk();
}

void Obs_enemy_elite::PassTurnWhenMeleeDone() {
    // Called from both the hurt timer and the animation end, in whichever order they come; the
    // first caller returns here and the second one passes the turn.
    if (!meleeHurtDone || !meleeAniDone) return;
    ResetAniToDaiji();
    PassTurn();
}

// Parameterless target for the delayed hand-offs scheduled in MTREnd.
void Obs_enemy_elite::InvokeDoOtherAtk() { PassTurn(); }

void Obs_enemy_elite::CalmDown(int _cd) {
    // The turn is passed even when the cell component is gone, so the enemy phase cannot stall on
    // it.
    if (BaseMapItem* cell = baseMapItem.Get()) {
        cell->canAngerCD = _cd;
        cell->DoAnger(false);
    }
    PassTurn();
}

// --- attacks ---------------------------------------------------------------------------------------

void Obs_enemy_elite::DoAtk() {
    // Taken before any branch, since PassTurn does nothing without it.
    holdsTurn = true;
    // An elite still marked as to be created spends this turn on clearing the mark and does not
    // attack.
    if (isNeedCreat) {
        isNeedCreat = false;
        PassTurn();
        return;
    }
    // Left over from the last action, a true meleeAniDone would let the hurt timer pass the turn
    // while the new animation is still playing.
    isAtkEnd = false;
    meleeHurtDone = false;
    meleeAniDone = false;
    BaseRole* hero = Configs().baseRole.Get();
    switch (mapType) {
        case Cfg::MapType_Enemy_VRNDZ:
            PlayAnimation(Cfg::Ani_gongji, false);
            INVOKE(DoAtkHurt, 1.5f);
            break;
        case Cfg::MapType_Enemy_KJHD:
            // kNone as the row matters: with a real row and the hero in the same column, the call
            // would return before starting the attack animation, and the hand-off would then lack
            // its animation end.
            GetBFChildDirection(hero ? hero->wide : wide, kNone);
            if (!HasFigure(spineAni)) meleeAniDone = true;
            INVOKE(DoAtkHurt, 1.5f);
            break;
        case Cfg::MapType_Enemy_TTVRNSW:
            // The rest of the jump is driven by OnAnimationComplete: with isCanAtk set, the end of
            // this animation starts the hop onto the hero, the landing strikes, the same animation
            // plays again, the elite hops off, and the last landing animation calms it down.
            PlayAnimation(Cfg::Ani_gongji_1, false);
            break;
        case Cfg::MapType_Enemy_BFD:
            PlayAnimation(Cfg::Ani_gongji, false);
            DoAtkHurt();
            break;
        case Cfg::MapType_Enemy_BF:
            // The body stays hidden for the whole walk; MTREnd shows it again and schedules the
            // hand-off. Without a hero the elite's own cell serves as the target.
            ShowBody(false);
            InvokeDoMoveToRole_BF(hero ? hero->high : high, hero ? hero->wide : wide);
            break;
        case Cfg::MapType_Enemy_MBG:
            // For this kind DoAtkHurt harms nobody: it only picks targetObj, which is why it must
            // run before the test below. With no target the turn ends after 0.3 s; otherwise the
            // end of the animation carries on in MBGAtkEnemyPt.
            DoAtkHurt();
            if (!targetObj) {
                INVOKE(DoAtkCallBack, 0.3f);
            } else {
                Cfg::PlaySound("call_enemy");
                PlayAnimation(Cfg::Ani_gongji_1, false);
            }
            break;
        case Cfg::MapType_Enemy_VRNQS:
            PlayAnimation("attack", false);
            INVOKE(DoAtkHurt, 0.5f);
            break;
        case Cfg::MapType_Enemy_LHQ:
            // Each angry turn costs one hit point, and DoAtkCallBack hatches the egg once none are
            // left. With 2 left this turn makes it 1 and the turn is simply passed; the next makes
            // it 0 and it hatches.
            hp -= 1;
            ShowHp();
            INVOKE(DoAtkCallBack, 0.3f);
            break;
        case Cfg::MapType_Enemy_HDJJS:
            // Both must be reset before the first DoAtkHurt, which advances the index and
            // reschedules itself until the line leaves the board.
            loopAtkIndex = 0;
            loopAtkSelectIndex = kNone;
            PlayAnimation(enemyType == Colour::Blue ? Cfg::Ani_gongji_2 : Cfg::Ani_gongji_1, false);
            INVOKE(DoAtkHurt, 0.2f);
            break;
        case Cfg::MapType_Enemy_CDHD:
            PlayAnimation(Cfg::Ani_gongji, false);
            INVOKE(DoAtkHurt, 0.7f);
            break;
        default:
            PassTurn();
            break;
    }
}

void Obs_enemy_elite::MeleeHurtHero() {
    auto& cfg = Configs();
    // Offsets are {row, column} from the elite's stored cell: at row 3, column 2, the offset {-1,
    // 0} tests row 2, column 2. Cells off the board are skipped before mapArray is read.
    for (const auto& offset : canAtkIndexArr) {
        const int h = high + offset[0];
        const int w = wide + offset[1];
        if (!InsideBoard(h, w) || cfg.mapArray[h][w] != Cfg::MapType_Player) continue;
        if (GameObject* hero = cfg.MapObjectAt(h, w))
            if (auto* cell = hero->GetComponent<BaseMapItem>()) cell->GetHurt(atk, false, mapType, wide, high);
    }
}

// Shared timer target whose effect depends on the kind: it throws the lance, picks the summoner's
// victim, does one step of the gunner's line, or strikes the hero for the melee kinds.
void Obs_enemy_elite::DoAtkHurt() {
    auto& cfg = Configs();
    switch (mapType) {
        case Cfg::MapType_Enemy_BFD: {
            int h = high;
            int w = wide;
            int dh = 0;
            int dw = 0;
            // The colour gives the direction: red goes one column down in number, yellow one up,
            // and the others one row up in number, which is downwards on screen.
            if (enemyType == Colour::Red) dw = -1;
            else if (enemyType == Colour::Yellow) dw = 1;
            else dh = 1;
            h += dh;
            w += dw;
            GameObject* lance = nullptr;
            // The lance is made only when the neighbouring cell can be attacked; otherwise lance
            // stays null and the branch below ends the action.
            if (InsideBoard(h, w) && Cfg::IsCanAtk_BFD(cfg.mapArray[h][w])) {
                const bool down = enemyType == Colour::Blue;
                lance = Pool::GetInstance()->Creat(
                    Resources::Load<Template>(down ? "Prefabs/SceneObj/LongRangeWeapon_4004_z"
                                                   : "Prefabs/SceneObj/LongRangeWeapon_4004_c"),
                    Vector3(), LayerTransform());
            }
            auto* weapon = lance ? lance->GetComponent<Obs_Elite_LongRangeWeapon>() : nullptr;
            if (!weapon) {
                INVOKE(DoAtkCallBack, 0.3f);
                return;
            }
            lance->transform()->SetPosition(transform()->position());
            // No hand-off is scheduled on this path; the elite keeps the turn until DoAtkCallBack
            // is called.
            weapon->InitState(1, mapType, high, wide, dh, dw, nullptr, MoveType::LineCanBack, false, true, true);
            return;
        }
        case Cfg::MapType_Enemy_MBG: {
            // Cleared first, so that an earlier victim cannot be mistaken for a new one when no
            // ordinary enemy is in reach: DoAtk reads a null targetObj as "nothing to summon".
            targetObj = nullptr;
            tempMoveTargetHWList.clear();
            for (const auto& offset : canAtkIndexArr) {
                const int h = high + offset[0];
                const int w = wide + offset[1];
                if (InsideBoard(h, w) && cfg.mapArray[h][w] == Cfg::MapType_Enemy_Pt) tempMoveTargetHWList.push_back({h, w});
            }
            if (tempMoveTargetHWList.empty()) return;
            tempMoveTargetHW = tempMoveTargetHWList[Random::Range(0, static_cast<int>(tempMoveTargetHWList.size()))];
            targetObj = cfg.MapObjectAt(tempMoveTargetHW[0], tempMoveTargetHW[1]);
            return;
        }
        case Cfg::MapType_Enemy_HDJJS: {
            const bool down = enemyType == Colour::Blue;
            // The index is signed and moves before it is used, so the elite's own cell is never
            // tested. Red counts -1, -2 and so on, the other colours 1, 2 and so on.
            loopAtkIndex += enemyType == Colour::Red ? -1 : 1;
            // For yellow at column 2 on a board 6 wide, steps 1 to 3 reach columns 3 to 5, and
            // step 4 gives 6 > 5, which ends the line. For red at column 2, step -3 gives -1 and
            // ends it.
            const bool past = enemyType == Colour::Red    ? wide + loopAtkIndex < 0
                              : enemyType == Colour::Yellow ? wide + loopAtkIndex > cfg.map_allWide - 1
                                                            : high + loopAtkIndex > cfg.map_allHigh - 1;
            if (past) {
                INVOKE(DoAtkCallBack, loopAtkSelectIndex == kNone ? 1.0f : 3.0f);
                return;
            }
            // After a lock the index keeps counting to the edge, but the shots go to the locked
            // cell. Yellow at column 1 on a board 6 wide, locking at step 2, fires at step 2 again
            // for indexes 3 and 4, and index 5 ends the line.
            const int step = loopAtkSelectIndex == kNone ? loopAtkIndex : loopAtkSelectIndex;
            DoAtkHurt_DoCreatBullet(down ? step : 0, down ? 0 : step, "4011_bullet");
            INVOKE(DoAtkHurt, 0.05f);
            return;
        }
        default:
            if (IsKind(Cfg::MapType_Enemy_VRNDZ) || IsKind(Cfg::MapType_Enemy_KJHD) || IsKind(Cfg::MapType_Enemy_VRNQS))
                Cfg::PlaySound("Get_angry_2");
            MeleeHurtHero();
            // Set even if the hero was no longer in reach: the flag means the strike is over, not
            // that it hit.
            meleeHurtDone = true;
            PassTurnWhenMeleeDone();
            return;
    }
}

void Obs_enemy_elite::DoAtkHurt_DoCreatBullet(int _highChange, int _wideChange, const std::string& _bullet_name) {
    auto& cfg = Configs();
    const int h = high + _highChange;
    const int w = wide + _wideChange;
    if (!InsideBoard(h, w)) return;
    int damage = 0;
    // Until a lock exists the cell type decides: a kill cell takes 1 damage and the line goes on,
    // a double-hit cell takes 1 damage and becomes the lock, and any other cell gets no bullet.
    // Once locked, this is skipped and further bullets carry 0 damage.
    if (loopAtkSelectIndex == kNone) {
        const int t = cfg.mapArray[h][w];
        if (Cfg::IsCanAtk_HDJJS_Kill(t)) {
            damage = 1;
        } else if (Cfg::IsCanAtk_HDJJS_DoubleHit(t)) {
            // While nothing is locked the step fired at equals loopAtkIndex, so storing the index,
            // sign included, stores the locked cell's offset.
            loopAtkSelectIndex = loopAtkIndex;
            damage = 1;
        } else {
            return;
        }
    }
    GameObject* bullet = Pool::GetInstance()->Creat(Resources::Load<Template>("Prefabs/SceneObj/" + _bullet_name),
                                                    Vector3(), LayerTransform());
    auto* weapon = bullet ? bullet->GetComponent<Obs_Elite_LongRangeWeapon>() : nullptr;
    if (!weapon) return;
    bullet->transform()->SetPosition(transform()->position() + Vector3(0, 0.5f, 0));
    weapon->InitState_Bullet(damage, mapType, high, wide, h, w);
}

void Obs_enemy_elite::DoAtkCallBack() {
    // Ends the actions that have no melee wait. Melee kinds fall to the default and do nothing
    // here, as PassTurnWhenMeleeDone ends theirs.
    switch (mapType) {
        case Cfg::MapType_Enemy_BFD:
        case Cfg::MapType_Enemy_HDJJS:
            CalmDown(1);
            break;
        case Cfg::MapType_Enemy_MBG:
            CalmDown(3);
            break;
        case Cfg::MapType_Enemy_LHQ:
            if (hp <= 0) HatchEgg();
            else PassTurn();
            break;
        default:
            break;
    }
}

// The egg's third angry turn: a hatchling takes its cell and drops in; nothing is counted.
void Obs_enemy_elite::HatchEgg() {
    auto& cfg = Configs();
    MapCtrl* board = cfg.mapCtrl.Get();
    // The turn is moved into locals and cleared on the elite, so nothing during the recycling can
    // pass it, and the final call needs no member of the recycled egg.
    const bool passOn = holdsTurn;
    holdsTurn = false;
    Cfg::PlaySound("call_enemy");
    GameObject* made = board ? board->CreatItem("SceneObj/4009") : nullptr;
    if (auto* hatchling = made ? made->GetComponent<Obs_enemy_elite>() : nullptr) {
        hatchling->InitState(high, wide, Cfg::MapType_Enemy_VRNQS, CellPos(high, wide), false, false, Colour::Red);
        cfg.ChangeMapArrayObjs(high, wide, Cfg::MapType_Enemy_VRNQS, made);
        hatchling->GameStartDrop();
    } else {
        // No hatchling could be made: the cell is emptied, or the map would keep pointing at the
        // egg that is recycled next.
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    }
    // Comes after the cell has been rewritten and before the board moves on, so the next elite to
    // act finds the egg gone and the cell up to date.
    RecoverThis();
    if (passOn && board) board->DoOherAtk();
}

// --- animation ends -----------------------------------------------------------------------------------

void Obs_enemy_elite::OnAnimationComplete(const std::string& _name) {
    // Animation names are shared between kinds, so each branch tests the kind as well: the end of
    // Ani_gongji_1 means something different for the gunner, the summoner and the jumper.
    const bool jumper = IsKind(Cfg::MapType_Enemy_TTVRNSW);
    if (_name == "attack" || (_name == Cfg::Ani_gongji && !IsKind(Cfg::MapType_Enemy_BFD) &&
                              !IsKind(Cfg::MapType_Enemy_HDJJS))) {
        // For a looping attack animation this may be set well before the hurt or the step is done;
        // PassTurnWhenMeleeDone then simply waits for the other flag.
        meleeAniDone = true;
        PassTurnWhenMeleeDone();
    } else if (_name == Cfg::Ani_gongji_1 && IsKind(Cfg::MapType_Enemy_HDJJS)) {
        ResetAniToDaiji();
    } else if (_name == Cfg::Ani_gongji_1 && IsKind(Cfg::MapType_Enemy_MBG)) {
        PlayAnimation(Cfg::Ani_gongji_2, true);
        MBGAtkEnemyPt();
    } else if (_name == Cfg::Ani_gongji_1 && jumper) {
        PlayAnimation(Cfg::Ani_gongji_2, true);
        BaseRole* hero = Configs().baseRole.Get();
        // Order matters: a pending attack goes first, then the hop off the hero, then a plain
        // step. Without a planned cell the last case hops on the spot and still ends through
        // MTREnd.
        if (isCanAtk && hero) StartHop(hero->high, hero->wide, HopEnd::AtkRole);
        else if (isAtkEnd) TTVRNAtkRole_xzmbd();
        else StartHop(mTR_t_high == kNone ? high : mTR_t_high, mTR_t_high == kNone ? wide : mTR_t_wide, HopEnd::MTREnd);
    } else if (_name == Cfg::Ani_gongji_2 && IsKind(Cfg::MapType_Enemy_HDJJS)) {
        ResetAniToDaiji();
    } else if (_name == Cfg::Ani_gongji_3 && jumper) {
        // First time round, after the strike, the flags swap and the jump animation is replayed so
        // that its end leads to TTVRNAtkRole_xzmbd. Second time, or after a plain step, isCanAtk
        // is false and the action ends.
        if (isCanAtk) {
            isCanAtk = false;
            isAtkEnd = true;
            PlayAnimation(Cfg::Ani_gongji_1, false);
        } else {
            CalmDown(1);
        }
    } else if (_name == Cfg::Ani_aida) {
        if (isSelect) PlayAnimation(Cfg::Ani_jingkong, true);
        else ResetAniToDaiji();
    } else if (_name == "chuxian") {
        ResetAniToDaiji();
    }
}

// --- steps --------------------------------------------------------------------------------------------

void Obs_enemy_elite::DoMoveToRole() {
    auto& cfg = Configs();
    holdsTurn = true;
    // No usable plan still costs a hand-off, because the board waits for every elite it asks.
    if (!isCanMove || mTR_t_high == kNone || !InsideBoard(mTR_t_high, mTR_t_wide)) {
        PassTurn();
        return;
    }
    // Something took the planned cell since the planning: the step is dropped.
    const int t = cfg.mapArray[mTR_t_high][mTR_t_wide];
    GameObject* standing = cfg.MapObjectAt(mTR_t_high, mTR_t_wide);
    // The elite's own type counts as free because the cell was reserved during planning. The
    // object test then rules out another elite of the same kind actually standing there.
    const bool free = (t == 0 || t == Cfg::MapType_Enemy_Pt || t == mapType) &&
                      (!standing || standing == gameObject() || standing->GetComponent<Obs_enemy>());
    if (!free) {
        mTR_t_high = mTR_t_wide = kNone;
        PassTurn();
        return;
    }
    switch (mapType) {
        case Cfg::MapType_Enemy_KJHD:
            meleeHurtDone = false;
            // The step waits on the same two flags as the attack: the looping animation supplies
            // one, and MTREnd sets the other on arrival.
            meleeAniDone = !HasFigure(spineAni);
            GetBFChildDirection(mTR_t_wide, kNone);
            INVOKE(MoveToPlannedCell, 1.0f);
            break;
        case Cfg::MapType_Enemy_TTVRNSW:
            // Both cleared so that the end of the animation chooses the plain step and not the hop
            // onto the hero or away from him.
            isCanAtk = false;
            isAtkEnd = false;
            PlayAnimation(Cfg::Ani_gongji_1, false);
            break;
        case Cfg::MapType_Enemy_BF:
            ShowBody(false);
            InvokeDoMoveToRole_BF(mTR_t_high, mTR_t_wide);
            break;
        case Cfg::MapType_Enemy_VRNQS:
        case Cfg::MapType_Enemy_HDJJS:
        case Cfg::MapType_Enemy_CDHD:
            // These three kinds give up their old cell before moving; MTREnd knows them as swapped
            // and does not release it again.
            SwapOrFreeOldCell();
            if (IsKind(Cfg::MapType_Enemy_CDHD)) {
                FaceTowards(mTR_t_high, mTR_t_wide);
                ResetAniToDaiji();
            }
            INVOKE(MoveToPlannedCell, 0.2f);
            break;
        default:
            PassTurn();
            break;
    }
}

// An ordinary enemy in the planned cell changes places with the elite; otherwise the elite's cell
// is left empty.
void Obs_enemy_elite::SwapOrFreeOldCell() {
    auto& cfg = Configs();
    GameObject* standing = cfg.MapObjectAt(mTR_t_high, mTR_t_wide);
    auto* enemy = standing ? standing->GetComponent<Obs_enemy>() : nullptr;
    // The old cell is emptied only if it still holds this elite, so an item that has since moved
    // in is not erased.
    if (enemy) enemy->MoveToNewPos(high, wide, 0.2f);
    else if (cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
}

// Mind the order: GetBFChildDirection takes the column first.
void Obs_enemy_elite::FaceTowards(int _targetHigh, int _targetWide) { GetBFChildDirection(_targetWide, _targetHigh); }

void Obs_enemy_elite::MoveToPlannedCell() {
    // The tween may outlive the elite, so the callback holds a Ref and checks it.
    Ref<Obs_enemy_elite> self = this;
    auto tween = Tweens::Move(transform(), CellPos(mTR_t_high, mTR_t_wide), 0.2f);
    tween->SetEase(Ease::InCirc);
    tween->OnComplete([self] {
        if (auto* elite = self.Get()) elite->MTREnd();
    });
}

void Obs_enemy_elite::MTREnd() {
    auto& cfg = Configs();
    // Row and column are planned and cleared together, so testing the row is enough for both; with
    // no plan the elite ends where it stands.
    const int th = mTR_t_high == kNone ? high : mTR_t_high;
    const int tw = mTR_t_high == kNone ? wide : mTR_t_wide;
    const bool swapped = IsKind(Cfg::MapType_Enemy_VRNQS) || IsKind(Cfg::MapType_Enemy_HDJJS) ||
                         IsKind(Cfg::MapType_Enemy_CDHD);
    const bool stays = th == high && tw == wide;
    if (!stays) {
        // Kinds that did not swap land on whatever is in the cell: an ordinary enemy there takes 1
        // damage. The old cell must be released here, before high and wide are overwritten below.
        if (!swapped) {
            GameObject* standing = cfg.MapObjectAt(th, tw);
            if (standing && standing != gameObject())
                if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
            if (cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
        }
        high = th;
        wide = tw;
        cfg.ChangeMapArrayObjs(th, tw, mapType, gameObject());
        if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(th, tw, mapType, -10, false);
    } else {
        ResetOrder(kNone);
    }
    targetPos = CellPos(high, wide);
    // The plan is used up; DoMoveToRole refuses to step while it is kNone.
    mTR_t_high = mTR_t_wide = kNone;
    switch (mapType) {
        case Cfg::MapType_Enemy_VRNDZ:
        case Cfg::MapType_Enemy_KJHD:
            Cfg::PlaySound("Get_angry_2");
            meleeHurtDone = true;
            PassTurnWhenMeleeDone();
            break;
        case Cfg::MapType_Enemy_TTVRNSW:
            // The end of this animation calms the jumper down, after a plain step as well as after
            // an attack.
            PlayAnimation(Cfg::Ani_gongji_3, false);
            break;
        case Cfg::MapType_Enemy_BF:
            ShowBody(true);
            ResetAniToDaiji();
            INVOKE(InvokeDoOtherAtk, 1.0f);
            break;
        default:
            Cfg::PlaySound("Get_angry_2");
            INVOKE(InvokeDoOtherAtk, 1.5f);
            break;
    }
}

// --- the jumper -------------------------------------------------------------------------------------------

void Obs_enemy_elite::StartHop(int _high, int _wide, HopEnd _end) {
    hopEnd = _end;
    // A hop onto the hero leaves the plan and the stored cell alone, since the elite does not
    // settle there. For other hops MTREnd reads the landing cell from the plan.
    if (_end != HopEnd::AtkRole) {
        mTR_t_high = _high;
        mTR_t_wide = _wide;
    }
    ResetOrder(53);
    hop.Start(transform()->position(), CellPos(_high, _wide), 10, 1.5f);
}

void Obs_enemy_elite::OnHopLanded() {
    // Taken and cleared first, so each landing is handled once.
    const HopEnd end = hopEnd;
    hopEnd = HopEnd::None;
    if (end == HopEnd::AtkRole) TTVRNAtkRole_MoveEnd();
    else if (end != HopEnd::None) MTREnd();
}

void Obs_enemy_elite::TTVRNAtkRole_MoveEnd() {
    PlayAnimation(Cfg::Ani_gongji_3, false);
    // high and wide still name the cell the jump started from, so the attack offsets are measured
    // from there and not from the hero's cell.
    MeleeHurtHero();
}

// After striking the hero the jumper lands on the first free cell around the hero, or goes home.
void Obs_enemy_elite::TTVRNAtkRole_xzmbd() {
    BaseRole* hero = Configs().baseRole.Get();
    int th = high;
    int tw = wide;
    if (hero)
        for (const auto& offset : canAtkIndexArr) {
            // GetMTRIsCanMove takes no arguments and reads the planned cell, so each candidate is
            // written there first. A rejected one does no harm, because StartHop overwrites the
            // plan with th and tw.
            mTR_t_high = hero->high + offset[0];
            mTR_t_wide = hero->wide + offset[1];
            if (GetMTRIsCanMove()) {
                th = mTR_t_high;
                tw = mTR_t_wide;
                break;
            }
        }
    StartHop(th, tw, HopEnd::BackFromRole);
}

// --- the ring walker --------------------------------------------------------------------------------------

void Obs_enemy_elite::InvokeDoMoveToRole_BF(int _mTR_t_high, int _mTR_t_wide) {
    // A row of -1 keeps the plan already set.
    if (_mTR_t_high != -1) {
        mTR_t_high = _mTR_t_high;
        mTR_t_wide = _mTR_t_wide;
    }
    // The walk starts at the ring cell matching the target, or at index 0 when none matches.
    start_loopDoMoveToRole_BF_Index = 0;
    for (size_t i = 0; i < canAtkIndexArr.size(); ++i)
        if (high + canAtkIndexArr[i][0] == mTR_t_high && wide + canAtkIndexArr[i][1] == mTR_t_wide) {
            start_loopDoMoveToRole_BF_Index = static_cast<int>(i);
            break;
        }
    loopDoMoveToRole_BF_Index = start_loopDoMoveToRole_BF_Index;
    LoopDoMoveToRole_BF();
}

void Obs_enemy_elite::LoopDoMoveToRole_BF() {
    auto& cfg = Configs();
    Ref<Obs_enemy_elite> self = this;
    const int index = loopDoMoveToRole_BF_Index;
    // An index of -1 marks a finished round. The check against 8 also protects the lookup in
    // kRingSuccessor.
    if (index < 0 || index >= static_cast<int>(canAtkIndexArr.size()) || index >= 8) {
        BaseRole* hero = cfg.baseRole.Get();
        // The hero's cell cannot be settled on, so after an attack the elite returns home; after a
        // planned step it ends in the planned cell.
        if (hero && mTR_t_high == hero->high && mTR_t_wide == hero->wide) {
            mTR_t_high = high;
            mTR_t_wide = wide;
        }
        GetBFChildDirection(mTR_t_wide, kNone);
        auto tween = Tweens::Move(transform(), CellPos(mTR_t_high, mTR_t_wide), 0.2f);
        tween->SetEase(Ease::Linear);
        tween->OnComplete([self] {
            if (auto* elite = self.Get()) elite->MTREnd();
        });
        return;
    }
    const int h = high + canAtkIndexArr[index][0];
    const int w = wide + canAtkIndexArr[index][1];
    // Cells that fail this test, row 0 included, are not struck, but the elite still passes over
    // them so that the round stays complete.
    if (h >= 1 && InsideBoard(h, w) && Cfg::IsCanAtk_BF(cfg.mapArray[h][w])) {
        GameObject* standing = cfg.MapObjectAt(h, w);
        if (standing && standing != gameObject())
            if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, true, mapType, 1, 1);
    }
    GetBFChildDirection(w, kNone);
    // From start 2 the order is 2, 4, 7, 6, 5, 3, 0, 1; the successor of 1 is 2 again, which
    // becomes -1, so each ring cell is visited once.
    loopDoMoveToRole_BF_Index = kRingSuccessor[index];
    if (loopDoMoveToRole_BF_Index == start_loopDoMoveToRole_BF_Index) loopDoMoveToRole_BF_Index = -1;
    auto tween = Tweens::Move(transform(), CellPos(h, w), 0.2f);
    tween->SetEase(Ease::Linear);
    tween->OnComplete([self] {
        if (auto* elite = self.Get()) elite->LoopDoMoveToRole_BF();
    });
}

void Obs_enemy_elite::GetBFChildDirection(int _targetWide, int _targetHigh) {
    const Vector3 at = transform()->position();
    const float x = static_cast<float>(_targetWide);
    bool right = x > at.x;
    // Columns are compared directly with world x. In the same column, callers giving a row get
    // only the charger's up or down facing; callers giving kNone are treated as facing right.
    if (x == at.x) {
        if (_targetHigh != kNone) {
            if (IsKind(Cfg::MapType_Enemy_CDHD)) {
                // Rows count downwards while y counts upwards: with 8 rows, target row 3 is y 5,
                // so a charger at y 4 gets 3, and one at y 6 gets 2.
                const float y = static_cast<float>(Configs().map_allHigh - _targetHigh);
                enemyType = static_cast<Colour>(y > at.y ? 3 : 2);
            }
            return;
        }
        right = true;
    }
    if (IsKind(Cfg::MapType_Enemy_KJHD)) {
        SetMirror(right);
        // More than a turn: this also starts the looping attack animation on which the champion's
        // or walker's melee wait depends.
        PlayAnimation(Cfg::Ani_gongji, true);
    } else if (IsKind(Cfg::MapType_Enemy_CDHD)) {
        enemyType = static_cast<Colour>(right ? 4 : 1);
    } else if (IsKind(Cfg::MapType_Enemy_BF)) {
        SetChildMirror(right);
    }
}

// --- the summoner ----------------------------------------------------------------------------------------

void Obs_enemy_elite::MBGAtkEnemyPt() {
    Transform* par = transform()->Find("tx_mbg_atkPar");
    EffAni_frame* frames = par && par->childCount() > 0 ? par->GetChild(0)->GetComponent<EffAni_frame>() : nullptr;
    if (!frames) {
        // The effect is optional; without it the summons goes on at once, so the turn is not lost.
        MBGAtkEnemyPt_2();
        return;
    }
    par->gameObject()->SetActive(true);
    Ref<Obs_enemy_elite> self = this;
    frames->InitState(false, "", 0, 0, false, 0, 1, [self] {
        if (auto* elite = self.Get()) elite->MBGAtkEnemyPt_2();
    }, 0.08f);
}

void Obs_enemy_elite::MBGAtkEnemyPt_2() {
    if (Transform* par = transform()->Find("tx_mbg_atkPar")) par->gameObject()->SetActive(false);
    MapCtrl* board = Configs().mapCtrl.Get();
    GameObject* made = board ? board->CreatItem("SceneObj/4009") : nullptr;
    if (auto* hatchling = made ? made->GetComponent<Obs_enemy_elite>() : nullptr) {
        const int h = tempMoveTargetHW[0];
        const int w = tempMoveTargetHW[1];
        // Created with the need-creation flag on, unlike in HatchEgg, and here the map cell is not
        // written directly.
        hatchling->InitState(h, w, Cfg::MapType_Enemy_VRNQS, CellPos(h, w), true, false, Colour::Red);
    }
    // Scheduled whether or not a hatchling was made, so the summoner always reaches DoAtkCallBack
    // and gives up the turn.
    INVOKE(MBGAtkEnemyPt_3, 2.0f);
}

void Obs_enemy_elite::MBGAtkEnemyPt_3() {
    PlayAnimation(Cfg::Ani_gongji_3, false);
    DoAtkCallBack();
}
