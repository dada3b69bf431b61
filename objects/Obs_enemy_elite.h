#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/ArcHop.h"
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

class SkeletonAnimation;

// The elite monsters, map types 4001-4014: stronger enemies with hit points shown in digits, each
// kind with its own attack. In the enemy phase an angry elite attacks when the hero stands in one
// of its attack cells, or plans one step towards the hero (reserving the cell at once, so two
// elites never plan the same cell); the board then asks each listed elite in turn to act, and each
// calls MapCtrl::DoOherAtk exactly once when it is done.
//
// Kinds: 4001 champion (melee), 4002 walker (melee, walks), 4003 jumper (jumps onto the hero),
// 4004 lancer (throws a lance along its direction), 4007 ring walker (walks once around itself),
// 4008 summoner (turns an ordinary enemy into a hatchling), 4009 hatchling (melee, walks),
// 4010 egg (hatches into a hatchling on its third angry turn), 4011 gunner (shoots along its line),
// 4014 charger (melee, walks, faces where it goes).
class Obs_enemy_elite : public BaseObs {
public:
    BaseConfigs::PtEnemyType enemyType = BaseConfigs::PtEnemyType::Default;
    Vector3 targetPos{};
    Ref<GameObject> targetObj;
    ArcHop hop;
    Ref<SkeletonAnimation> spineAni;
    Ref<SkeletonAnimation> spineAni_child;
    std::string curAniName;
    Ref<GameObject> spr_hp_1;
    Ref<GameObject> spr_hp_2;
    std::vector<std::vector<int>> canAtkIndexArr;
    bool isCanMove = false;
    bool isNeedCreat = false;
    std::vector<std::array<int, 2>> tempMoveTargetHWList;
    std::array<int, 2> tempMoveTargetHW{};
    int loopAtkIndex = 0;
    int loopAtkSelectIndex = kNone;
    int DoDieIndex = 0;
    bool isCanAtk = false;
    bool isAtkEnd = false;
    int loopDoMoveToRole_BF_Index = 0;
    int start_loopDoMoveToRole_BF_Index = 0;
    int mTR_t_high = kNone;
    int mTR_t_wide = kNone;
    int bl_mTR_t_high_index = 0;
    int bl_mTR_t_wide_index = 0;
    std::array<int, 3> canChangeMTRFDList{-1, 0, 1};

    // "No cell": a planned step or a gunner's lock that is not there.
    static constexpr int kNone = -100;
    // The ring walker's next attack cell, walking once around itself clockwise.
    static constexpr std::array<int, 8> kRingSuccessor{1, 2, 4, 0, 7, 3, 5, 6};

    void InitState(int _high, int _wide, int _mapType, const Vector3& _pos, bool _isNeedCreat, bool _isAnger,
                   BaseConfigs::PtEnemyType _enemyType);
    void ShowHp();
    void ResetOrder(int _order);
    void ResetAniToDaiji();
    void PlayAngerSound();
    void GetHurt(int _hurt);
    void ShowAiDa();
    void GameStartDrop();

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override;
    void Die() override;

    // --- planning of the enemy phase ----------------------------------------------------------
    void DetectionDoAtk();
    void DetectionNoAngerMove();
    bool MoveToRole(int _roleH, int _roleW);
    // One step along a row ("w") or a column ("h") towards the hero; not reserved.
    bool MoveToRole_OneWay(int _roleH, int _roleW, const std::string& _way);
    bool GetMTRIsCanMove() const;
    void DetectionXieFX(int _roleH, int _roleW);
    void BLDetectionXieFX();
    void SetMTRHW(int _high, int _wide);
    int MTR_t_high() const { return mTR_t_high; }
    int MTR_t_wide() const { return mTR_t_wide; }
    void DoMoveToRole();

    // --- attacks ------------------------------------------------------------------------------
    void DoAtk();
    void DoAtkHurt();
    void DoAtkHurt_DoCreatBullet(int _highChange, int _wideChange, const std::string& _bullet_name);
    void DoAtkCallBack();
    void InvokeDoMoveToRole_BF(int _mTR_t_high, int _mTR_t_wide);
    void LoopDoMoveToRole_BF();
    void GetBFChildDirection(int _targetWide, int _targetHigh);

    bool IsAnger() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string curChildAniName;
    // The melee hand-off waits for both the hurt and the end of the attack animation.
    bool meleeHurtDone = false;
    // Set while this elite acts in the enemy phase: it hands the turn on exactly once.
    bool holdsTurn = false;
    bool meleeAniDone = false;
    enum class HopEnd { None, MTREnd, AtkRole, BackFromRole };
    HopEnd hopEnd = HopEnd::None;

    bool IsKind(int _mapType) const { return mapType == _mapType; }
    void PlayAnimation(const std::string& _name, bool _loop);
    void RegisterCompletion();
    void OnAnimationComplete(const std::string& _name);
    void SetMirror(bool _flip);
    bool IsMirrored() const;
    void SetChildMirror(bool _flip);
    void ShowBody(bool _show);
    void ShowAngerMark(bool _show);
    Vector3 CellPos(int _high, int _wide) const;
    bool InsideBoard(int _high, int _wide) const;
    bool HeroInAttackCells() const;
    void MeleeHurtHero();
    void PassTurn();
    void PassTurnWhenMeleeDone();
    void CalmDown(int _cd);
    void DropInto(const Vector3& _from, float _time, bool _landingHit);
    void NeedCreatMoveEnd();
    void VrnqsStartDrop();
    void DieEnd();
    void DieDrops();
    void RecoverThis();
    // Steps: a 0.2 s move to the planned cell, then MTREnd.
    void MoveToPlannedCell();
    void MTREnd();
    void InvokeDoOtherAtk();
    void SwapOrFreeOldCell();
    void StartHop(int _high, int _wide, HopEnd _end);
    void OnHopLanded();
    void TTVRNAtkRole_MoveEnd();
    void TTVRNAtkRole_xzmbd();
    void MBGAtkEnemyPt();
    void MBGAtkEnemyPt_2();
    void MBGAtkEnemyPt_3();
    void HatchEgg();
    void FaceTowards(int _targetHigh, int _targetWide);
};
