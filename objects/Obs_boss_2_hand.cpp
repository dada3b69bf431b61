/*
 * Carries out one action at a time as a chain of timed steps: move over the cell, slam, create an
 * elite or a weapon, move back, and report to the boss through OnHandBack. Tween ends lead on
 * through RunStep, and the end of the attack's first loop leads on through OnAnimationComplete,
 * where atkType picks the branch. high, wide and targetPos are shared by the steps, so a new
 * action must wait until the last one has reported back.
 */
#include "objects/Obs_boss_2_hand.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/BossSkeleton.h"
#include "objects/Obs_Elite_LongRangeWeapon.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_enemy_elite.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
constexpr const char* kStartUp = "start_up";
constexpr const char* kStandBy = "stand_by";
constexpr const char* kAttack = "attack";
}  // namespace

// The callback holds a Ref and not a bare pointer, so an animation ending after the hand is gone
// does nothing.
void Obs_boss_2_hand::Awake() {
    spineAni = GetComponent<SkeletonAnimation>();
    Ref<Obs_boss_2_hand> self = this;
    BossSkeleton::Prepare(spineAni.Get(), [self](const std::string& name) {
        if (Obs_boss_2_hand* hand = self.Get()) hand->OnAnimationComplete(name);
    });
}

// Takes the present position as the rest place that later actions return to, so it must be called
// while the hand is at rest.
void Obs_boss_2_hand::InitState() {
    startPos = transform()->position();
    atkType = AtkType::Default;
    handWeapon = nullptr;
    waitingForAttackLoop = false;
    PlayAnimation(kStartUp, false);
}

void Obs_boss_2_hand::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) {
        skeleton->state().SetAnimation(0, _aniName, _isLoop);
    } else if (_aniName != kStandBy) {
        // Without skeleton data the hand still goes on, as if each pose took a second.
        Invoke("AnimationComplete", 1.0f, [this, _aniName] { OnAnimationComplete(_aniName); });
    }
    Transform* drawn = transform()->Find("body");
    if (!drawn) return;
    // The idle bob repeats without end and must be stopped before the next pose; the scale is
    // reset because a squash may be cut off halfway.
    Tweens::Kill(drawn->gameObject());
    drawn->SetLocalScale(Vector3(1, 1, 1));
    if (_aniName == kAttack) {
        // Two passes of 0.25 s squash the body and bring it back in 0.5 s, the same span as
        // kSlamDelay.
        Tweens::Scale(drawn, Vector3(1.25f, 0.8f, 1), 0.25f)->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
    } else if (_aniName == kStandBy) {
        Tweens::LocalMove(drawn, Vector3(0, 0.12f, 0), 0.9f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    }
}

void Obs_boss_2_hand::OnAnimationComplete(const std::string& _name) {
    if (_name == kStartUp) {
        // The attack is played as a loop and may complete more than once; the flag lets only the
        // first completion carry the action on.
        PlayAnimation(kStandBy, true);
    } else if (_name == kAttack && waitingForAttackLoop) {
        waitingForAttackLoop = false;
        PlayAnimation(kStandBy, true);
        if (atkType == AtkType::CreatHandWeapon) DoAtk_creatHandWeapon_2();
        else if (atkType == AtkType::ChangeEnemy) INVOKE(DoAtk_changeEnemy_2, 0.3f);
    }
}

// --- one action on a cell -----------------------------------------------------------------------------

void Obs_boss_2_hand::StartAction(AtkType _atkType, const std::array<int, 2>& _hw, const std::string& _arrivalStep) {
    atkType = _atkType;
    high = _hw[0];
    wide = _hw[1];
    targetPos = Vector3(static_cast<float>(wide), Configs().map_allHigh - high + 1.68f, 0);
    MoveToTargetPos(kMoveTime, _arrivalStep);
}

void Obs_boss_2_hand::DoAtk_changeEnemy(const std::array<int, 2>& _hw) {
    StartAction(AtkType::ChangeEnemy, _hw, "DoAtk_changeEnemy_1");
}

void Obs_boss_2_hand::DoAtk_creatHandWeapon(const std::array<int, 2>& _hw) {
    StartAction(AtkType::CreatHandWeapon, _hw, "DoAtk_creatHandWeapon_1");
}

// The step to run on arrival is passed by name and looked up in RunStep; a name missing there
// would end the chain without the boss being told.
void Obs_boss_2_hand::MoveToTargetPos(float _time, const std::string& _callBackName) {
    Ref<Obs_boss_2_hand> self = this;
    Tweens::Move(transform(), targetPos, _time)->SetEase(Ease::Linear)->OnComplete([self, _callBackName] {
        if (Obs_boss_2_hand* hand = self.Get()) hand->RunStep(_callBackName);
    });
}

void Obs_boss_2_hand::RunStep(const std::string& _name) {
    if (_name == "DoAtk_changeEnemy_1") DoAtk_changeEnemy_1();
    else if (_name == "DoAtk_creatHandWeapon_1") DoAtk_creatHandWeapon_1();
    else if (_name == "DoAtk_changeEnemy_4") DoAtk_changeEnemy_4();
}

// The flag is raised before the animation starts so that its completion counts. The slam runs on
// its own timer, not on the animation.
void Obs_boss_2_hand::DoAtk_changeEnemy_1() {
    waitingForAttackLoop = true;
    PlayAnimation(kAttack, true);
    INVOKE(ShowCameraShake_Audio, kSlamDelay);
}

void Obs_boss_2_hand::DoAtk_creatHandWeapon_1() { DoAtk_changeEnemy_1(); }

// Looks the cell up at the moment of impact, so whatever stands there by then takes 1, even if it
// came after the action began.
void Obs_boss_2_hand::ShowCameraShake_Audio() {
    auto& cfg = Configs();
    Cfg::PlaySound("atk2_boss2");
    if (CameraOrthographicSize* camera = cfg.cameraCtrl.Get()) camera->ShowScreenShake(0.5f);
    if (GameObject* standing = cfg.MapObjectAt(high, wide))
        if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
}

// Runs after the slam. If the board or the item is missing, no elite appears, but the hand still
// goes home and the boss still gets its report.
void Obs_boss_2_hand::DoAtk_changeEnemy_2() {
    auto& cfg = Configs();
    MapCtrl* board = cfg.mapCtrl.Get();
    GameObject* made = board ? board->CreatItem("SceneObj/4009") : nullptr;
    if (auto* elite = made ? made->GetComponent<Obs_enemy_elite>() : nullptr)
        elite->InitState(high, wide, Cfg::MapType_Enemy_VRNQS,
                         Vector3(static_cast<float>(wide), static_cast<float>(cfg.map_allHigh - high), 0), true, true,
                         Cfg::PtEnemyType::Default);
    DoAtk_changeEnemy_3();
}

void Obs_boss_2_hand::DoAtk_changeEnemy_3() {
    targetPos = startPos;
    MoveToTargetPos(kMoveTime, "DoAtk_changeEnemy_4");
}

// Resets the type before telling the boss, so an action started from inside OnHandBack would keep
// its own type.
void Obs_boss_2_hand::DoAtk_changeEnemy_4() {
    atkType = AtkType::Default;
    if (Obs_boss* boss = Configs().obs_boss.Get()) boss->OnHandBack();
}

// The weapon points into the board: up from row 7, down from row 1, right from column 0, else left.
void Obs_boss_2_hand::DoAtk_creatHandWeapon_2() {
    std::string direction = "l";
    int stepHigh = 0, stepWide = -1;
    // Rows are tested before columns, so a corner such as (7, 0) points up, not right. At (3, 0)
    // the step becomes (0, 1); a cell matching no test keeps "l" with (0, -1).
    if (high == 7) {
        direction = "u";
        stepHigh = -1;
        stepWide = 0;
    } else if (high == 1) {
        direction = "d";
        stepHigh = 1;
        stepWide = 0;
    } else if (wide == 0) {
        direction = "r";
        stepWide = 1;
    }
    GameObject* weapon = Pool::GetInstance()->Creat_boss_2_handWeapon(direction, high, wide);
    // Kept so that DoAtk_handMove can fire the weapon on a later call; laying it does not launch
    // it from here.
    handWeapon = weapon;
    Obs_boss* boss = Configs().obs_boss.Get();
    if (auto* flying = weapon ? weapon->GetComponent<Obs_Elite_LongRangeWeapon>() : nullptr)
        flying->InitState(1, BaseConfigs::MapType_Boss_LB_Hand, high, wide, stepHigh, stepWide,
                          boss ? boss->baseMapItem.Get() : nullptr,
                          Obs_Elite_LongRangeWeapon::LongRangeWeaponMoveType::LineNoBack, true, false, false);
    DoAtk_creatHandWeapon_3();
}

void Obs_boss_2_hand::DoAtk_creatHandWeapon_3() { DoAtk_changeEnemy_3(); }

// A weapon that is gone or inactive counts as none. The reference is kept after firing, so a
// further call moves the same weapon again while it stays active.
bool Obs_boss_2_hand::DoAtk_handMove() {
    GameObject* weapon = handWeapon.Get();
    auto* flying = weapon && weapon->activeSelf() ? weapon->GetComponent<Obs_Elite_LongRangeWeapon>() : nullptr;
    if (!flying) return false;
    flying->DoAtk(false);
    return true;
}
