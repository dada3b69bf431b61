#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/BaseObs.h"

class SkeletonAnimation;

// One segment (map type 7001) of a first-boss tentacle: the head, which bites the hero in front of
// it or grows one cell toward the hero, or a body segment left behind by the head's growth. Linked
// under the box rule and struck like a board object; a killed segment takes the segments between
// it and the head with it, and the head pulls back.
class Obs_boss_1_tentacle : public BaseObs {
public:
    int m_index = 0;
    int listIndex = 0;
    std::string cur_direction;
    Ref<SkeletonAnimation> cur_spineAni;
    // Vertical and horizontal skeletons of a head; a body segment has neither.
    Ref<SkeletonAnimation> spineAni_high;
    Ref<SkeletonAnimation> spineAni_wide;
    std::string curAniName;
    Ref<GameObject> childObj;
    Ref<GameObject> spr_hp_1;
    int lastHigh = 0;
    int lastWide = 0;
    int aiNextPoint_HighChange = 0;
    int aiNextPoint_WideChange = 0;
    bool isDoAtk = false;
    int curAtkAreaIndex = 0;

    // Neighbours the head tries, in order, with the direction it must face to bite there.
    static constexpr std::array<const char*, 4> kAtkAreaDirections{"d", "u", "r", "l"};

    void InitState(int _high, int _wide, int _mapType, int _m_index, int _listIndex, const std::string& _direction,
                   bool _isDoAtk);
    // True: the head's turn (bite or grow). False: claim the segment's own cell.
    void DoAtk(bool _isCreatNew);
    void KillTarget_ChangePoint(int _targetHigh, int _targetWide);
    virtual void GetHurt(int _hurt);
    void Die() override;
    void DoDie(int _fDieIndex, bool _isAllDie);
    void ChangeHeadPos();
    void DieShow();
    void RecoverThis();
    // Where the hero may stand after striking this segment: on its cell (true) or on the recorded
    // cell (false).
    virtual bool IsCanGetHW();
    void Change_direction(const std::string& _direction);
    void Change_direction_w(const std::string& _direction);
    void ShowHp();
    virtual void ResetOrder();
    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    // Only the head template has the two skeletons.
    bool IsHead() const;

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override {}

protected:
    void Awake() override;

private:
    std::vector<Ref<GameObject>>* Slot() const;
    // Whether a growth step may enter the cell: it lies on rows 1-7 and holds nothing or an
    // ordinary enemy.
    bool IsEnterable(int _high, int _wide) const;
    bool ChooseGrowthStep(int _heroHigh, int _heroWide);
    void Grow();
    void ShowCanAtkChoose(bool _isShow);
};
