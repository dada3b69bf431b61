#pragma once
#include <string>

#include "board/BaseConfigs.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class BaseMapItem;
class SkeletonAnimation;

// A projectile that flies over the board cell by cell: the lance of the lancer (4004), the bullets
// of the gunner (4011) and the weapon laid by the second boss's hand (7101). A straight-line weapon
// steps one cell per 0.2 s along a row or a column and hits what it enters; at a cell it may not
// enter it turns back to its owner (LineCanBack) or flies over it until it is well off the board
// (LineNoBack). A bullet flies straight to one cell (0.06 s a cell) and hits it once.
class Obs_Elite_LongRangeWeapon : public Component {
public:
    enum class LongRangeWeaponMoveType { Default = 0, LineCanBack = 1, LineNoBack = 2 };

    BaseConfigs::LongRangeWeaponAtkType longRangeWeaponAtkType = BaseConfigs::LongRangeWeaponAtkType::Default;
    bool isSkeleton = true;
    bool isCanDoAtkEnd = true;
    bool isClearSelfHW = false;
    int masterMapType = 0;
    int high = 0;
    int wide = 0;
    int highChange = 0;
    int wideChange = 0;
    int targetHigh = 0;
    int targetWide = 0;
    int atk = 1;
    int atkIndexChange = 1;
    Ref<GameObject> target;
    Vector3 targetPos{};
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    Ref<BaseMapItem> masterBMI;
    LongRangeWeaponMoveType longRangeWeaponMoveType = LongRangeWeaponMoveType::Default;

    static constexpr float kStepTime = 0.2f;
    static constexpr float kBulletTimePerCell = 0.06f;

    void InitState(int _atk, int _masterMapType, int _high, int _wide, int _highChange, int _wideChange,
                   BaseMapItem* _masterBMI, LongRangeWeaponMoveType _longRangeWeaponMoveType, bool _isClearSelfHW,
                   bool _isAtk, bool _isSkeleton);
    // A bullet from (`_high`, `_wide`) to the cell (`_highChange`, `_wideChange`); it flies at once.
    void InitState_Bullet(int _atk, int _masterMapType, int _high, int _wide, int _highChange, int _wideChange);
    void DoAtk(bool _isCanDoAtkEnd);
    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    void AtkEnd();
    void RecoverThis();

protected:
    void Awake() override;

private:
    // What both kinds of shot keep: the attack, the owner's kind, the start cell and the change
    // (a direction for a straight shot, the target cell for a bullet).
    void Aim(int _atk, int _masterMapType, int _high, int _wide, int _highChange, int _wideChange);
    void DoAtk_StraightLine_horizontal();
    void DoAtk_StraightLine_portrait();
    void StraightStep(bool _alongRow);
    // Steps towards the next cell; the hit lands on arrival, then the next step starts.
    void MoveToTarget(GameObject* _target, const Vector3& _pos);
    void HurtTarget();
    void HurtTarget_bullet();
    void HitTarget();
    void Mirror(bool _flip);
    // Tells the lancer standing in the start cell that its attack is over.
    void TellOwnerInStartCell();
    float SpriteLift() const { return isSkeleton ? 0.0f : 0.5f; }
};
