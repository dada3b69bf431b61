#pragma once
#include <string>

#include "board/BaseObs.h"

class SkeletonAnimation;

// A floor spike of the first boss (map type 7002): rises on a warned cell, strikes whatever stands
// there for 2 and withdraws when the boss calls the spikes back. Never linked and never written
// into the board arrays.
class Obs_boss_1_jianci : public BaseObs {
public:
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    int m_index = 0;
    int bossMapType = 0;
    bool hasStruck = false;

    static constexpr int kHurt = 2;

    void InitState(int _high, int _wide, int _mapType, int _bossMapType, int _m_index);
    void DoAtk();
    void DoBossRecoverJianCi();
    void PlayEndAni();
    void RecoverThis();
    void PlayAnimation(const std::string& _aniName, bool _isLoop);

protected:
    void Awake() override;

private:
    void OnAnimationComplete(const std::string& _name);
};
