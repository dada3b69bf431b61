#pragma once
#include <functional>
#include <string>

#include "board/ArcHop.h"
#include "board/BaseObs.h"

class SkeletonAnimation;
class TrackEntry;
struct EventData;

// The hero: linked like every board object, walks a confirmed path striking each item, takes hits,
// dies, is revived, wins through the open door and jumps with the spring.
class BaseRole : public BaseObs {
public:
    int roleID = 0;
    int playerType = 0;
    int default_atk = 0;
    int curAtkIndex = 0;
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    int cur_AtkAniIndex = 0;
    int curAtkTargetWide = 0;
    int lastAtkTargetWide = 0;
    Vector3 right_scale{1, 1, 1};
    Vector3 left_scale{-1, 1, 1};
    bool isAtking = false;
    bool isFh = false;
    Ref<SkeletonAnimation> head_tab;
    Ref<GameObject> foundation;
    // The item in the hero's hands while an equipment pose plays.
    Ref<GameObject> equip_hold;
    ArcHop hop;
    int targetHigh = 0;
    int targetWide = 0;
    std::function<void()> curAction_updateMoveEnd;
    std::function<void(const std::string&)> _spineAniCallBack;
    float atkSpeed = 0.25f;

    void InitRoleSkeletonDataAsset(int _roleID);
    // The hero's figure on the board, named after its skeleton ("board_hero_3001").
    static std::string BodySpriteOf(const std::string& _spineName);
    void SpineAddComEvent();
    void InitState(int _high, int _wide, int _mapType, const Vector3& _pos);

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override {}
    void Die() override;
    // The player tapped the hero whose turn it is: the whole path is cleared.
    void RelieveSelectThis();

    void PlayAnimation(const std::string& _aniName, bool _isLoop, bool _isQz);
    // Shows the active item in the hero's hands, placed for the tool of an equipment pose
    // ("daoju_<tool>_<n>"), and hides it for any other pose or a put-away pose ("_3").
    void ShowHeldEquipment(const std::string& _aniName);
    void PlayAnimation(const std::string& p_aniName, bool p_isLoop, std::function<void(const std::string&)> p_callback);
    void ResetAniToDaiji(bool _isQZ);
    void ResetOrder(int _order);
    void Change_direction(int _targetWide, int _selfWide);
    void Show_jinruhuamian();
    void ChangeEquipInitialSkinName(const std::string& _skinName);
    void Show_daoJuJian_start();
    void Show_daoJuJian_end();
    void Show_daoJuDun_start();
    void Show_daoJuDun_end();

    // --- the walk -------------------------------------------------------------------------------
    void DoAtk();
    void LoopToAtk();
    void MoveConfigs(float _time, const Vector3& _movePos, const std::string& _callBackName);
    void LoopToAtkCallBack();
    void InvokeAtkNext();
    void AtkNext();
    void AtkEnd();
    void ShowAni_gongji();
    void PlayAudioXuLi3Lian();
    void PlayAudioXuLi3Lian_1();
    void SpineAniCallBack(const std::string& _completed);
    void OnUserDefinedEvent(const std::string& _eventName);

    // --- hurt, death, revive, win, jump -------------------------------------------------------------
    void GetHurt(int _atkWide, int _atk);
    void ShowAiDa();
    void ChangeRoleHp(int _add);
    void FuHuo();
    void ShowSuccessAni();
    void DoShowSuccessAni();
    void GameEndPickUpMapSpecialProps();
    void InvokeGameEndPickUpMapSpecialProps();
    void InvokeShowGameEnd();
    void JumpToTarget(GameObject* _target, std::function<void()> _callBack);
    void JumpToTargetCallBack();

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject* PathEntry(int _index) const;
    int PathEntryType(int _index) const;
    // Moves the hero's cell to (`_high`, `_wide`) after the walk and clears the path's cells.
    void MoveToCell(int _high, int _wide);
    void MoveToEntryBeforeLast();
    void ShakeCamera(float _time) const;
    void StrikeTarget() const;
    BaseMapItem* TentacleSegmentStillLinked(GameObject* _entry) const;
    bool IsMatchLocalHero() const;
    // In a match, once either hero has fallen.
    static bool MatchDecided();
    void RefreshHpShow() const;
    // In a match: the hero's side marker, plate and figure; the hero id of its player.
    void ShowMatchSide();
    int MatchHeroId() const;
    // In a match, after a change of `hp`: the own value to the opponent, both texts refreshed.
    void MatchHpChanged() const;
};
