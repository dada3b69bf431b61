#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/ArcHop.h"
#include "board/BaseObs.h"

class SkeletonAnimation;

// The third boss's bomb (map type 7201): thrown in an arc onto a free cell in the middle of the
// board, it counts down over the next boss turns and explodes over the blast area on the third.
// Linked as the path's last item and struck, it is knocked away from the hero cell by cell and
// explodes on whatever it runs into; knocked over the top rows in front of the boss it flies into
// the boss and hurts it.
class Obs_boss_3_zhadan : public BaseObs {
public:
    Vector3 startPos{};
    Ref<GameObject> targetObj;
    ArcHop hop;
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    std::vector<std::vector<int>> canAtkIndexArr;
    bool isToAtkBoss = false;
    int curAtkAniIndex = 1;
    bool isDie = false;
    int highChange = 0;
    int wideChange = 0;
    int getHurt = 0;
    std::vector<std::array<int, 2>> tempMoveTargetHWList;
    std::array<int, 2> tempMoveTargetHW{};

    // Boss turns from the throw to the blast.
    static constexpr int kBlastStage = 4;

    void InitState(int _high, int _wide, int _mapType, const Vector3& _startPos);
    // One countdown step in the boss turn.
    void DoAtk();
    // Struck for `_hurt` by an attacker in cell (`_highChange`, `_wideChange`).
    virtual void GetHurt(int _hurt, int _highChange, int _wideChange);
    void Die() override;
    // Explodes; `_isCanRACB` outside the boss turn, when the bomb then continues the hero's turn.
    void DoDie(bool _isCanRACB);
    void LoopMove();
    void GetHurtMoveEnd();
    // Chooses the arc: the throw onto a free middle cell, or the flight into the boss. False when a
    // throw finds no cell.
    bool GetMoveTarget();
    void MoveEnd();
    void InvokeBossAtkEnd();
    void PlaySkillAni();
    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    void RecoverThis();

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Ends the boss turn `_delay` seconds from now, on the boss (the bomb may be back in the pool).
    void EndBossTurn(float _delay);
    void Explode(const Vector3& _pos, float _scale);
    void ShowCountdown();
};
