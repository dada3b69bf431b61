#pragma once
#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SkeletonAnimation;

// One hand of the second boss (a child of the boss, never a board object): it reaches over a cell,
// slams it, and there turns the ordinary enemy into an elite or lays a weapon pointing into the
// board, then comes back to rest. It keeps the weapon it laid until the boss fires it.
class Obs_boss_2_hand : public Component {
public:
    enum class AtkType { Default = 0, ChangeEnemy = 1, CreatHandWeapon = 2 };

    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    int high = 0;
    int wide = 0;
    Vector3 startPos{};
    Vector3 targetPos{};
    AtkType atkType = AtkType::Default;
    Ref<GameObject> handWeapon;

    static constexpr float kMoveTime = 1.3f;
    // The slam lands this long after the hand arrives, before the attack's first loop ends.
    static constexpr float kSlamDelay = 0.5f;

    void InitState();
    void DoAtk_changeEnemy(const std::array<int, 2>& _hw);
    void DoAtk_creatHandWeapon(const std::array<int, 2>& _hw);
    // Fires the weapon this hand laid; false when it holds none.
    bool DoAtk_handMove();
    void ShowCameraShake_Audio();
    void PlayAnimation(const std::string& _aniName, bool _isLoop);
    void MoveToTargetPos(float _time, const std::string& _callBackName);

    void DoAtk_changeEnemy_1();
    void DoAtk_changeEnemy_2();
    void DoAtk_changeEnemy_3();
    void DoAtk_changeEnemy_4();
    void DoAtk_creatHandWeapon_1();
    void DoAtk_creatHandWeapon_2();
    void DoAtk_creatHandWeapon_3();

protected:
    void Awake() override;

private:
    void StartAction(AtkType _atkType, const std::array<int, 2>& _hw, const std::string& _arrivalStep);
    void OnAnimationComplete(const std::string& _name);
    void RunStep(const std::string& _name);
    bool waitingForAttackLoop = false;
};
