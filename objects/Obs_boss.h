#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/BaseObs.h"

class Obs_boss_2_hand;
class SkeletonAnimation;

// The chapter bosses (6001, 6002, 6003): stand in row 0 over the exit door made on their cell, show
// three-digit hit points, are linked as a path's last item, act once per enemy phase (DoAtk starts
// a boss turn that ends with exactly one AtkEnd) and, killed, run a death sequence that opens the
// door. Each boss's own turn lives in a file of its own: tentacles and spikes (6001), hands (6002),
// the bomb (6003).
class Obs_boss : public BaseObs {
public:
    Ref<SkeletonAnimation> spineAni;
    Ref<SkeletonAnimation> spineAni_child;
    std::string curAniName;
    Ref<GameObject> endPoint;
    Ref<GameObject> spr_hp_1;
    Ref<GameObject> spr_hp_2;
    Ref<GameObject> spr_hp_3;
    // First boss: per slot its segments, the head first, then the body from the root outwards.
    std::vector<std::vector<Ref<GameObject>>> tentacleList;
    std::vector<bool> tentacleCanAtk;
    std::vector<Ref<GameObject>> danger_unit_jianciList;
    std::vector<std::array<int, 2>> danger_unit_jianciHWList;
    std::vector<Ref<GameObject>> jianciList;
    Ref<GameObject> wq_zhadan;
    bool isCanCounter = false;
    std::vector<Ref<Obs_boss_2_hand>> list_boss_2_hand;
    bool isCanDoAtkEnd = false;
    // Runs once at the end of the death sequence instead of continuing the hero's turn.
    std::function<void()> boosDieCallBack;
    int DoDieIndex = 0;
    int atkIndex = 0;
    int atk_jianciIndex = 0;

    // Tentacle slots: the root column of each, all in row 1.
    static constexpr std::array<int, 4> kTentacleRootColumns{0, 1, 5, 6};
    static constexpr int kSpikeCount = 14;
    static constexpr const char* Ani_chuxian = "chuxian";
    static constexpr const char* Ani_siwang = "siwang";

    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos);
    // True when a boss turn has started; it then ends with exactly one AtkEnd.
    virtual bool DoAtk();
    virtual void AtkEnd();
    void InvokeAtkEnd();
    virtual void GetHurt(int _hurt);
    virtual void ShowAiDa();
    void ShowAiDa_audioAni();
    // One hit burst ("tx_baoji") at a world point.
    void PlayBurst(const Vector3& _pos, float _scale);
    void ShowHp();

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override {}
    void Die() override;

    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    void ResetAniToDaiji();
    bool IsDead() const;
    bool IsLevelStartTurn() const;

    // --- first boss: tentacles and spikes -----------------------------------------------------------
    bool DoAtk_KeSuLuZhiWang();
    void DoAtk_tentacle();
    void DoAtk_tentacle_1(bool _isInvokeNext);
    void DoAtk_jianci_show();
    void Start_DoAtk_jianci();
    void DoAtk_jianci();
    void RecoverJianCi();
    // Every spike of the sequence has risen and every one still standing has struck.
    bool AllJianCiStruck() const;
    // A spike has gone back to the pool; when none is left standing the boss turn ends.
    void OnJianCiRecovered(GameObject* _spike);
    // The segments of tentacle slot `_listIndex` (null outside 0-3).
    std::vector<Ref<GameObject>>* TentacleSlot(int _listIndex);

    // --- second boss: hands -----------------------------------------------------------------------
    bool DoAtk_LB();
    void LB_InitiativeAtk_HandAtk();
    void LB_InitiativeAtk_HandAtk_0();
    void LB_InitiativeAtk_HandAtk_1();
    bool LB_CounterAtk();
    bool LB_InitiativeAtk_CreatHand();
    // A hand is back at rest: the first one back ends the turn.
    void OnHandBack();

    // --- third boss: bomb -------------------------------------------------------------------------
    bool DoAtk_SaKaSiJi();
    void InvokeDoAtk_SaKaSiJi();

    // --- death steps ----------------------------------------------------------------------------------
    void InvokeDie();
    void DieEnd();
    void DieEnd_1();
    void ShowOpenDoor();
    void ContinueGame();

protected:
    void Awake() override;

private:
    void ShowChuXian();
    void ShowStubs(bool _isShow);
    void PlayShowAudio();
    void OnAnimationComplete(const std::string& _name);
    // The figure's look for an animation: the body sprite's pose, tint and motion.
    void ShowPose(const std::string& _aniName);
    Transform* Body() const;
};
