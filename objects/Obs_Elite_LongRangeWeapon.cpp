/*
 * Moves a weapon by chained tweens instead of a per-frame update: DoAtk picks the next cell, a
 * tween carries the weapon there, and its completion strikes and calls DoAtk again. high and wide
 * keep the start cell while targetHigh and targetWide follow the flight, and the sign of
 * atkIndexChange tells the way out from the way back. A bullet uses a single tween and no chain.
 * InitState or InitState_Bullet has to run before DoAtk, since a pooled weapon still holds the
 * values of its last shot.
 */
#include "objects/Obs_Elite_LongRangeWeapon.h"

#include <cstdlib>

#include "board/BaseMapItem.h"
#include "board/BaseObs.h"
#include "board/CameraOrthographicSize.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
// How far past the board a weapon that flies over blocked cells keeps going.
constexpr int kFlyOverMargin = 5;
}  // namespace

void Obs_Elite_LongRangeWeapon::Awake() {
    spineAni = BaseObs::TimingSkeleton(GetComponent<SkeletonAnimation>());
}

void Obs_Elite_LongRangeWeapon::Aim(int _atk, int _masterMapType, int _high, int _wide, int _highChange,
                                    int _wideChange) {
    atk = _atk;
    masterMapType = _masterMapType;
    high = _high;
    wide = _wide;
    highChange = _highChange;
    wideChange = _wideChange;
}

void Obs_Elite_LongRangeWeapon::InitState(int _atk, int _masterMapType, int _high, int _wide, int _highChange,
                                          int _wideChange, BaseMapItem* _masterBMI,
                                          LongRangeWeaponMoveType _longRangeWeaponMoveType, bool _isClearSelfHW,
                                          bool _isAtk, bool _isSkeleton) {
    Aim(_atk, _masterMapType, _high, _wide, _highChange, _wideChange);
    masterBMI = _masterBMI;
    longRangeWeaponMoveType = _longRangeWeaponMoveType;
    isClearSelfHW = _isClearSelfHW;
    isSkeleton = _isSkeleton;
    longRangeWeaponAtkType = Cfg::LongRangeWeaponAtkType::StraightLine;
    atkIndexChange = 1;
    // The flight starts in the owner's cell; StraightStep advances before it looks, so the first
    // cell tested is the neighbour.
    targetHigh = _high;
    targetWide = _wide;
    transform()->SetLocalEulerAngles(Vector3());
    if (isSkeleton) {
        if (_highChange == 0) {
            Mirror(_wideChange > 0);
            PlayAnimation("daiji", true);
        } else {
            Mirror(false);
            PlayAnimation("daiji_z", true);
        }
    } else if (_highChange == 0) {
        const float s = _masterMapType == Cfg::MapType_Boss_LB_Hand ? 1.3f : 1.0f;
        transform()->SetLocalScale(Vector3(_wideChange > 0 ? -s : s, s, 1));
    }
    if (_isAtk) {
        DoAtk(true);
    } else if (_masterMapType == Cfg::MapType_Boss_LB_Hand) {
        // A weapon of the boss's hand that does not attack yet drops onto its cell from 9 units
        // above in 0.4 s, and flies only when DoAtk is called later.
        const Vector3 cell(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high) + SpriteLift(),
                           0);
        transform()->SetPosition(cell + Vector3(0, 9, 0));
        Tweens::Move(transform(), cell, 0.4f)->SetEase(Ease::Linear);
    }
}

void Obs_Elite_LongRangeWeapon::InitState_Bullet(int _atk, int _masterMapType, int _high, int _wide, int _highChange,
                                                 int _wideChange) {
    Aim(_atk, _masterMapType, _high, _wide, _highChange, _wideChange);
    longRangeWeaponAtkType = Cfg::LongRangeWeaponAtkType::Bullet;
    // For a bullet the last two arguments are a cell, not a direction, so they become the target
    // directly.
    targetHigh = _highChange;
    targetWide = _wideChange;
    isSkeleton = false;
    // Each branch sets both scale and rotation, because a reused bullet would otherwise keep the
    // pose of its last shot. Flight along a column uses the same 90 degree turn in both
    // directions.
    if (_wideChange < _wide) {
        transform()->SetLocalScale(Vector3(1, 1, 1));
        transform()->SetLocalEulerAngles(Vector3());
    } else if (_wideChange > _wide) {
        transform()->SetLocalScale(Vector3(-1, 1, 1));
        transform()->SetLocalEulerAngles(Vector3());
    } else {
        transform()->SetLocalScale(Vector3(1, 1, 1));
        transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    }
    DoAtk(true);
}

void Obs_Elite_LongRangeWeapon::DoAtk(bool _isCanDoAtkEnd) {
    isCanDoAtkEnd = _isCanDoAtkEnd;
    if (longRangeWeaponAtkType == Cfg::LongRangeWeaponAtkType::Bullet) {
        auto& cfg = Configs();
        target = cfg.MapObjectAt(targetHigh, targetWide);
        // Rows count downwards while y grows upwards: with map_allHigh at 9, row 2 lies at y 7,
        // and the bullet aims half a unit above that.
        targetPos = Vector3(static_cast<float>(targetWide), static_cast<float>(cfg.map_allHigh - targetHigh) + 0.5f, 0);
        // The distance is taken along one axis only, rows first: from row 2 to row 5 is 3 cells,
        // or 0.18 s.
        const int cells = targetHigh != high ? std::abs(targetHigh - high) : std::abs(targetWide - wide);
        Ref<Obs_Elite_LongRangeWeapon> self = this;
        Tweens::Move(transform(), targetPos, kBulletTimePerCell * static_cast<float>(cells))
            ->SetEase(Ease::Linear)
            ->OnComplete([self] {
                if (auto* weapon = self.Get()) weapon->HurtTarget_bullet();
            });
        return;
    }
    if (highChange == 0) DoAtk_StraightLine_horizontal();
    else if (wideChange == 0) DoAtk_StraightLine_portrait();
}

void Obs_Elite_LongRangeWeapon::DoAtk_StraightLine_horizontal() { StraightStep(true); }

void Obs_Elite_LongRangeWeapon::DoAtk_StraightLine_portrait() { StraightStep(false); }

// One cell along the row (`_alongRow`) or the column. A column never enters row 0.
void Obs_Elite_LongRangeWeapon::StraightStep(bool _alongRow) {
    auto& cfg = Configs();
    // A reference to the coordinate that moves, so each change below is kept in the member for the
    // next step. The other coordinate stays at the start cell.
    int& at = _alongRow ? targetWide : targetHigh;
    const int step = _alongRow ? wideChange : highChange;
    const int start = _alongRow ? wide : high;
    const int first = _alongRow ? 0 : 1;
    const int last = _alongRow ? cfg.map_allWide - 1 : cfg.map_allHigh - 1;
    auto typeAt = [&](int i) { return _alongRow ? cfg.mapArray[high][i] : cfg.mapArray[i][wide]; };
    if (atkIndexChange > 0) {
        at += step;
        // The bounds are tested before the cell type, so typeAt does not index outside mapArray.
        if (at < first || at > last || !Cfg::IsCanAtk_BF(typeAt(at))) {
            if (longRangeWeaponMoveType == LongRangeWeaponMoveType::LineNoBack) {
                // Goes one cell further, past the blocked one: moving right from column 3 with 4
                // blocked leads to 5. Beyond an edge this makes two cells per step, so with 7 as
                // the last column the weapon passes 9 and 11 and ends at 13, which is more than 5
                // past it.
                at += step;
                if (at < first - kFlyOverMargin || at > last + kFlyOverMargin) {
                    AtkEnd();
                    return;
                }
            } else {
                // Takes back the refused step, so the weapon spends one step turning in the last
                // cell it reached. Starting from column 2 with 5 blocked, it visits 3, 4, 4 again,
                // then 3, and reaching 2 ends the attack.
                atkIndexChange = -1;
                at -= step;
                if (isSkeleton && _alongRow) {
                    Mirror(!(spineAni && spineAni->skeleton.flipX));
                    PlayAnimation("daiji", true);
                } else if (isSkeleton) {
                    PlayAnimation("daiji_b", true);
                }
            }
        }
    } else {
        at -= step;
        if (at == start) {
            TellOwnerInStartCell();
            return;
        }
    }
    // LineNoBack also travels outside the board, where there is no map object to look up; those
    // steps only move the weapon.
    const bool onBoard = at >= first && at <= last;
    GameObject* struck = !onBoard ? nullptr : _alongRow ? cfg.MapObjectAt(high, at) : cfg.MapObjectAt(at, wide);
    const Vector3 cell(static_cast<float>(targetWide), static_cast<float>(cfg.map_allHigh - targetHigh), 0);
    MoveToTarget(struck, cell + Vector3(0, SpriteLift(), 0));
}

void Obs_Elite_LongRangeWeapon::MoveToTarget(GameObject* _target, const Vector3& _pos) {
    target = _target;
    targetPos = _pos;
    Ref<Obs_Elite_LongRangeWeapon> self = this;
    Tweens::Move(transform(), targetPos, kStepTime)->SetEase(Ease::Linear)->OnComplete([self] {
        if (auto* weapon = self.Get()) weapon->HurtTarget();
    });
}

// Damage is dealt only on the way out; on the way back the weapon passes over what it meets.
void Obs_Elite_LongRangeWeapon::HurtTarget() {
    if (atkIndexChange > 0) {
        // The shake needs the target, so it is decided before HitTarget clears it.
        if (masterMapType == Cfg::MapType_Boss_LB_Hand && target)
            if (CameraOrthographicSize* camera = Configs().cameraCtrl.Get()) camera->ShowScreenShake(0.2f);
        HitTarget();
    }
    DoAtk(isCanDoAtkEnd);
}

void Obs_Elite_LongRangeWeapon::HurtTarget_bullet() {
    HitTarget();
    Cfg::PlayEffect("daji_1", transform()->position());
    RecoverThis();
}

void Obs_Elite_LongRangeWeapon::HitTarget() {
    GameObject* struck = target.Get();
    // Cleared before the hit, so one arrival cannot strike the same target twice.
    target = nullptr;
    if (!struck) return;
    if (auto* cell = struck->GetComponent<BaseMapItem>()) cell->GetHurt(atk, true, masterMapType, wide, 1);
}

void Obs_Elite_LongRangeWeapon::TellOwnerInStartCell() {
    GameObject* owner = Configs().MapObjectAt(high, wide);
    // The weapon is recycled before the owner is told, so whatever the callback starts finds this
    // shot finished. The owner is looked up in the map here, not taken from masterBMI.
    RecoverThis();
    if (auto* cell = owner ? owner->GetComponent<BaseMapItem>() : nullptr) cell->DoAtkCallBack();
}

void Obs_Elite_LongRangeWeapon::AtkEnd() {
    // Empties the start cell in the map when the weapon itself was occupying it.
    if (isClearSelfHW) Configs().ChangeMapArrayObjs(high, wide, 0, nullptr);
    // Read before RecoverThis, which clears masterBMI.
    BaseMapItem* owner = masterBMI.Get();
    const bool tell = isCanDoAtkEnd;
    RecoverThis();
    if (tell && owner) owner->DoAtkCallBack();
}

void Obs_Elite_LongRangeWeapon::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, _aniName, _isLoop);
}

// A changed flip rebuilds the skeleton, so the callers start their animation after this call, not
// before it. An unchanged flip skips the rebuild, but the sprites are set either way.
void Obs_Elite_LongRangeWeapon::Mirror(bool _flip) {
    if (SkeletonAnimation* skeleton = spineAni.Get()) {
        if (skeleton->skeleton.flipX != _flip) {
            skeleton->skeleton.flipX = _flip;
            skeleton->skeleton.Initialize(true);
        }
    }
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true)) sprite->flipX = _flip;
}

void Obs_Elite_LongRangeWeapon::RecoverThis() {
    // Stops a step in progress, whose completion would otherwise strike and continue the flight
    // from inside the pool.
    Tweens::Kill(gameObject());
    target = nullptr;
    masterBMI = nullptr;
    Pool::GetInstance()->Recovery(gameObject());
}
