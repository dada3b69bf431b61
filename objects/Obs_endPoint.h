#pragma once
#include <string>

#include "board/BaseConfigs.h"
#include "board/BaseObs.h"
#include "engine/object/Ref.h"

class SkeletonAnimation;

// The exit door (99999) at the top of the board: locked at the start; when the level's main goal is
// reached (or the boss dies) the camera closes up, the lock breaks and the door may be linked as
// the last item of a path; the hero entering it bursts it open and wins the level.
class Obs_endPoint : public BaseObs {
public:
    bool isOpen = false;
    // Opened, and the lock's animation not yet over (the door may already be linked and entered).
    bool isUnlocking = false;
    Ref<GameObject> centerPoint;
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    Ref<GameObject> lxtips;

    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos);
    // Unlocks the door; a second call does nothing.
    virtual void Open();
    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    // The hero has walked into the open door.
    void Die() override;
    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    void GameEndOpen() {}

protected:
    void Awake() override;
    void OnEnable() override { BaseConfigs::GetInstance().endPointCtrl = this; }

private:
    void RegisterCompletion();
    void OnAnimationComplete(const std::string& _name);
    void FinishUnlock(bool _isEntering);
    void ShowState(bool _open);
    void ShowTips(bool _show);
    // 40 pieces thrown from the door: the lock's when it breaks, the door's when it bursts open.
    void Burst(const std::string& _pieces);
};
