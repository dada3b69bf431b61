/*
 * Controls the exit door from locked to entered, driven mostly by the ends of its animations.
 * InitState places and locks it, Open starts the unlocking, and the end of "kaisuo_zhong" leads to
 * FinishUnlock. Die, run when the hero enters, completes a pending unlock and plays
 * "kaimen_zhong", whose end starts the hero's success animation. Because entering can overtake
 * unlocking, isUnlocking makes sure each unlock finishes once.
 */
#include "objects/Obs_endPoint.h"

#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/AudioMgr.h"
#include "core/Level_ReadConfigs.h"
#include "core/Pool.h"
#include "core/TalkingDataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "level/GameUICtrl.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

struct DoorPlace {
    Vector3 door;
    Vector3 firstChild;
};
// Where the door stands in each scene, and its figure within it.
bool DoorPlaceOfScene(int _scene, DoorPlace& _place) {
    switch (_scene) {
        case 1: _place = {Vector3(3, 9.051f, 0), Vector3(0, 0.42f, 0)}; return true;
        // The frost scene's door stands as high as the others': higher it would hide under the top bar.
        case 2: _place = {Vector3(2.9f, 9.1f, 0), Vector3(0.13f, 0.65f, 0)}; return true;
        case 3: _place = {Vector3(2.933f, 9.143f, 0), Vector3(0.091f, 0.509f, 0)}; return true;
        // The place is left unset, and InitState then keeps the door where it already stands.
        default: return false;
    }
}
}  // namespace

void Obs_endPoint::Awake() {
    BaseObs::Awake();
    spineAni = GetComponent<SkeletonAnimation>();
    TimingSkeleton(spineAni.Get());
    if (Transform* point = transform()->Find("DoorPoint")) centerPoint = point->gameObject();
    if (!lxtips) lxtips = GameObject::Find("MapOthers/lxtipsPar");
}

void Obs_endPoint::InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, Cfg::MapType_EndPoint, 3, false);
    isOpen = false;
    isUnlocking = false;
    isSelect = false;
    const Level_ReadConfigs* row = Configs().curLevel_configs;
    // Without a level row the door falls back to scene 1, and so to the skin "Door_1".
    const int scene = row ? row->useScene : 1;
    if (SkeletonAnimation* skeleton = spineAni.Get(); skeleton && skeleton->skeleton.valid()) {
        // The skin name has to be set before Initialize(true), which rebuilds the skeleton with
        // it. The rebuild also makes a new animation state without the old handlers, so the
        // completion handler is added again.
        skeleton->skeleton.initialSkinName = "Door_" + std::to_string(scene);
        skeleton->skeleton.Initialize(true);
        RegisterCompletion();
    }
    ShowTips(false);
    ShowState(false);
    DoorPlace place;
    if (DoorPlaceOfScene(scene, place)) {
        transform()->SetPosition(place.door);
        if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition(place.firstChild);
    } else {
        (void)_pos;
    }
    PlayAnimation("daiji", true);
}

void Obs_endPoint::RegisterCompletion() {
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton || !skeleton->skeleton.valid()) return;
    Ref<Obs_endPoint> self = this;
    // Looping animations report completion on every round too; OnAnimationComplete ignores them by
    // acting on just two one-shot names.
    skeleton->state().AddComplete([self](TrackEntry& entry) {
        if (Obs_endPoint* door = self.Get()) door->OnAnimationComplete(entry.animationName());
    });
}

void Obs_endPoint::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    // Falls through when the skeleton is missing or the animation cannot be set, so the unlock and
    // the entry still reach their next step.
    if (skeleton && skeleton->skeleton.valid() && skeleton->state().SetAnimation(0, _aniName, _isLoop)) return;
    // Without a figure a one-shot animation ends at once, on the next frame.
    if (!_isLoop) Invoke("AniComplete_" + _aniName, 0, [this, _aniName] { OnAnimationComplete(_aniName); });
}

// The door's look: the lock while shut, the glow once unlocked.
void Obs_endPoint::ShowState(bool _open) {
    if (Transform* lock = transform()->Find("lock")) lock->gameObject()->SetActive(!_open);
    if (Transform* lit = transform()->Find("open")) lit->gameObject()->SetActive(_open);
}

void Obs_endPoint::ShowTips(bool _show) {
    // Tried again here in case Awake found no tip object.
    if (!lxtips) lxtips = GameObject::Find("MapOthers/lxtipsPar");
    if (GameObject* tips = lxtips.Get()) tips->SetActive(_show);
}

void Obs_endPoint::Open() {
    auto& cfg = Configs();
    // Repeated calls do nothing until InitState locks the door again.
    if (isOpen) return;
    isOpen = true;
    cfg.gameMuBiao[0] = true;
    isUnlocking = true;
    if (CameraOrthographicSize* camera = cfg.cameraCtrl.Get()) camera->ShowClose_up(transform()->position());
    // The lock starts to break 0.3 seconds after the close-up is requested. The name given here is
    // what FinishUnlock cancels.
    Invoke("PlayAnimation_ksz", 0.3f, [this] { PlayAnimation("kaisuo_zhong", false); });
}

// The lock has broken: its burst and sound, the camera back from its close-up, the tip, and the
// boss level's music. Runs once per unlock, at the end of "kaisuo_zhong" or when the hero enters
// the door before that.
void Obs_endPoint::FinishUnlock(bool _isEntering) {
    auto& cfg = Configs();
    if (!isUnlocking) return;
    // Cleared before anything else, so a late completion of "kaisuo_zhong" after the hero has
    // entered returns at the check above.
    isUnlocking = false;
    if (_isEntering) Log::Info("the door is entered while its lock breaks: the unlock ends first");
    // If the hero enters within the first 0.3 seconds, the waiting call would otherwise replace
    // the door-opening animation with the lock-breaking one, and the hero's success animation
    // would never be triggered.
    CancelInvoke("PlayAnimation_ksz");
    PlayAnimation("kaisuo_hou", true);
    ShowState(true);
    Cfg::PlaySound("destroy_lock");
    Burst("Prefabs/SceneObj/Scene_1/lock_1_");
    GameUICtrl* ui = cfg.gameUICtrl.Get();
    // Level 1 explains the open door once the camera is back, unless the hero is already going in.
    const bool teach = !_isEntering && cfg.curGameLevel == 1 && ui && ui->curGameTeachID == 4;
    if (CameraOrthographicSize* camera = cfg.cameraCtrl.Get()) {
        if (teach) {
            // The callback runs later, so it holds a Ref and checks that the level UI still
            // exists.
            Ref<GameUICtrl> uiRef = ui;
            camera->HideClose_up([uiRef] {
                if (GameUICtrl* level = uiRef.Get()) level->StartShowTeach(5);
            });
        } else {
            camera->HideClose_up(nullptr);
        }
    } else if (teach) {
        // With no camera to wait for, the lesson starts at once.
        ui->StartShowTeach(5);
    }
    ShowTips(true);
    if (cfg.isLevelHaveBoss)
        if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_5", 0.6f);
}

void Obs_endPoint::OnAnimationComplete(const std::string& _name) {
    auto& cfg = Configs();
    if (_name == "kaisuo_zhong") {
        FinishUnlock(false);
    } else if (_name == "kaimen_zhong") {
        ShowTips(false);
        PlayAnimation("kaimen_hou", true);
        // The hero's success animation waits for the door to finish opening.
        if (BaseRole* hero = cfg.baseRole.Get()) hero->ShowSuccessAni();
    }
}

void Obs_endPoint::Burst(const std::string& _pieces) {
    MapCtrl* board = Configs().mapCtrl.Get();
    Transform* root = board ? board->transform() : nullptr;
    Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    const Vector3 from = first->position() + Vector3(0, 0.8f, 0);
    Pool* pool = Pool::GetInstance();
    for (int i = 0; i < 40; ++i) {
        // Half the pieces on average end at x from -2 to 1.9 and the rest from 4 to 7.9, which
        // leaves a gap around the door's own x of about 3. Their y of 4 to 7.4 lies below the
        // door, so they fall to both sides.
        const int a = Random::Range(0, 2) == 0 ? Random::Range(-20, 20) : Random::Range(40, 80);
        const Vector3 to(a * 0.1f, Random::Range(40, 75) * 0.1f, 0);
        // The upper bound is exclusive, so the piece number runs from 1 to 4.
        pool->Creat_fragment(Resources::Load<Template>(_pieces + std::to_string(Random::Range(1, 5))), Vector3(), root,
                             from, to);
    }
}

// --- linking ------------------------------------------------------------------------------------------

void Obs_endPoint::MouseChoose() {
    auto& cfg = Configs();
    if (isSelect) return;
    if (!cfg.DetectionIsCanMouseChoose(high, wide, Cfg::MapType_EndPoint, Cfg::PtEnemyType::Default, 0)) return;
    LinkAfterLastItem();
}

void Obs_endPoint::SelectThis(bool _isAddList) {
    auto& cfg = Configs();
    cfg.SelectGameTarget(Cfg::MapType_EndPoint, gameObject(), _isAddList, 0);
    // Taken after SelectGameTarget, as the last position in the path: with five items linked, the
    // index is 4.
    if (_isAddList) selectIndex = static_cast<int>(cfg.list_curSelect.size()) - 1;
}

// Tapping the linked door leaves the path as it is.
void Obs_endPoint::RelieveSelectThis(bool _isInitiative) {
    if (_isInitiative) return;
    isSelect = false;
    Configs().Remove_list_curSelect_item(gameObject());
}

// --- entering ---------------------------------------------------------------------------------------------

void Obs_endPoint::Die() {
    auto& cfg = Configs();
    // Entered while the lock is still breaking: the unlock ends first, then the door bursts open.
    FinishUnlock(true);
    // Has to come after FinishUnlock, which sets the looping "kaisuo_hou" on the same track and
    // would otherwise cut this animation off.
    PlayAnimation("kaimen_zhong", false);
    Cfg::PlaySound("beat_roar_3");
    Burst("Prefabs/SceneObj/Scene_1/door_1_");
    if (cfg.curGameLevel == 1) TalkingDataMgr::FinishGuide(10010);
    else if (cfg.curGameLevel == 2) TalkingDataMgr::FinishGuide(10016);
}
