/*
 * Carries out one pooled sword strike as a chain of callbacks. InitState parks the sword above its
 * cell, DoAtk plays the wind-up, the skeleton's completion starts the fall, and the end of the
 * fall deals the damage. Without loaded skeleton data DoAtk starts the fall directly. isDie,
 * cleared by InitState and set by RecoverThis, stops callbacks that arrive late from striking.
 * InitState has to come before DoAtk, because the fall goes to the targetPos it stores.
 */
#include "objects/Obj_TxJian.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
// The sword hovers this high above its strike point.
constexpr float kHoverHeight = 1.6f;
constexpr float kDropTime = 0.2f;

void SetOrder(GameObject* _obj, int _order) {
    if (!_obj) return;
    for (SpriteRenderer* sprite : _obj->GetComponentsInChildren<SpriteRenderer>(true)) sprite->sortingOrder = _order;
}
}  // namespace

void Obj_TxJian::Awake() {
    Transform* self = transform();
    if (self->childCount() > 0) spineAni = self->GetChild(0)->GetComponent<SkeletonAnimation>();
    if (self->childCount() > 1) srObj = self->GetChild(1)->gameObject();
}

// Subscribes once per component, not once per use: the object is reused from the pool, and a
// second handler would start the fall twice. If the data is not loaded yet, isListening stays
// false and the next InitState tries again.
void Obj_TxJian::ListenToSkeleton() {
    SkeletonAnimation* skeleton = spineAni.Get();
    if (isListening || !skeleton || !skeleton->skeleton.valid()) return;
    isListening = true;
    Ref<Obj_TxJian> me = this;
    skeleton->state().AddComplete([me](TrackEntry& entry) {
        if (Obj_TxJian* sword = me.Get()) sword->SpineAniCallBack(entry.animationName());
    });
}

void Obj_TxJian::InitState(GameObject* _tarObj, const Vector3& _targetPos) {
    tarObj = _tarObj;
    targetPos = _targetPos;
    isDie = false;
    transform()->SetPosition(targetPos + Vector3(0, kHoverHeight, 0));
    const BaseMapItem* cell = ::IsAlive(_tarObj) ? _tarObj->GetComponent<BaseMapItem>() : nullptr;
    // Drawn just over the object it aims at.
    const int order = (cell ? cell->CalculateOrder() : 0) + 1;
    if (SkeletonAnimation* skeleton = spineAni.Get()) {
        skeleton->gameObject()->SetActive(true);
        ListenToSkeleton();
        // The blade is drawn by its own sprite; the skeleton keeps the timing.
        if (SpriteRenderer* drawn = skeleton->renderer()) drawn->SetEnabled(false);
        skeleton->SetSortingOrder(order);
        SetOrder(skeleton->gameObject(), order);
        if (skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, "daiji_1", true);
    }
    if (GameObject* ground = srObj.Get()) {
        SetOrder(ground, order);
        ground->SetActive(false);
    }
}

void Obj_TxJian::DoAtk() {
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, "daiji_2", false);
    else MoveToTargetPos(kDropTime);
}

void Obj_TxJian::SpineAniCallBack(const std::string& _completed) {
    // The looping "daiji_1" reports its completions here too, so the name check keeps a hovering
    // sword from falling.
    if (_completed == "daiji_2" && !isDie) MoveToTargetPos(kDropTime);
}

void Obj_TxJian::MoveToTargetPos(float _time) {
    Ref<Obj_TxJian> me = this;
    MoveConfigs(_time, targetPos, [me] {
        if (Obj_TxJian* sword = me.Get(); sword && !sword->isDie) sword->AtkTarget();
    }, Ease::InCirc);
}

void Obj_TxJian::MoveConfigs(float _time, const Vector3& _movePos, std::function<void()> _callBack, Ease _ease) {
    moveHas.Clear();
    moveHas.position = _movePos;
    moveHas.time = _time;
    moveHas.easeType = _ease;
    moveHas.onComplete = std::move(_callBack);
    Tweens::MoveTo(gameObject(), moveHas);
}

void Obj_TxJian::AtkTarget() {
    // If the target vanished during the fall, no damage is dealt, but the sword still switches to
    // its stuck-in-the-ground look.
    if (GameObject* target = tarObj.Get())
        if (auto* cell = target->GetComponent<BaseMapItem>()) cell->GetHurt(1, true, BaseConfigs::MapType_Player, 1, 1);
    if (SkeletonAnimation* skeleton = spineAni.Get()) skeleton->gameObject()->SetActive(false);
    if (GameObject* ground = srObj.Get()) ground->SetActive(true);
}

void Obj_TxJian::RecoverThis() {
    if (isDie) return;
    isDie = true;
    // A fall still running would otherwise go on moving the object after it is back in the pool.
    Tweens::Kill(gameObject());
    tarObj = nullptr;
    Pool::GetInstance()->Recovery(gameObject());
}
