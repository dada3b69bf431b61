/*
 * Shoots a bullet straight up and drops it onto the first object of the path. Active narrows the
 * selection to one object and turns isShowPathChoose off; both Use and Logout turn it on again, so
 * it does not stay off whichever way the item ends. AtkLogic runs on fixed waits matched to the
 * tweens, 1.7 s in all, and closes the turn with RoleAtkCallBack.
 */
#include "objects/Equipment_2018.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "engine/tween/Tweens.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr float kFlight = 0.7f;

// Passes the frame count on as a range from 1 to one past it: 6 frames go in as 1 and 7.
GameObject* FrameEffect(const std::string& _name, int _frames, const Vector3& _pos, bool _isLoop) {
    return Pool::GetInstance()->CreatEffAni(_name, _pos, _isLoop, nullptr, false, _name + "_", 1, _frames + 1, 1, nullptr,
                                            0.08f);
}
}  // namespace

void Equipment_2018::Active() {
    auto& cfg = Configs();
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = 1;
    cfg.isShowPathChoose = false;
    cfg.NoSelectGameTargetChange(nullptr, false);
    BaseConfigs::PlaySound("equipp_cancel");
    DrawPose("daoju_qiang_1");
    ShowAiming(true);
}

// A second press while the bullet flies does nothing.
bool Equipment_2018::Use() {
    auto& cfg = Configs();
    // The flag is set only once a path exists, so a press with nothing chosen leaves the item
    // ready.
    if (isFiring || cfg.list_curSelect.empty()) return true;
    isFiring = true;
    cfg.isCanEnmeyAngerAtk = false;
    cfg.isShowPathChoose = true;
    if (BaseRole* hero = cfg.baseRole.Get()) hero->PlayAnimation("daoju_qiang_4", false, false);
    BaseConfigs::PlaySound("kaiqiang");
    ShowAiming(false);
    StartCoroutine(AtkLogic());
    return true;
}

// The hero stays controllable during the shot: the bullet falls on the first path item at the
// moment it turns, and strikes the first path item when it lands.
Routine Equipment_2018::AtkLogic() {
    auto& cfg = Configs();
    co_await WaitForSeconds{0.3f};
    BaseRole* hero = cfg.baseRole.Get();
    const Vector3 p = hero ? hero->transform()->position() : Vector3();
    FrameEffect("tx_fire_ss", 6, p + Vector3(0, 4, 0), false);
    Ref<GameObject> bullet = FrameEffect("tx_bullet_ss", 4, p + Vector3(0, 4, 0), true);
    if (GameObject* b = bullet.Get()) {
        b->transform()->SetEulerAngles(Vector3(0, 0, 180));
        // The climb goes from 4 to 19 units above the hero. Both flights and both waits use
        // kFlight, so a new value keeps them in step.
        Tweens::Move(b->transform(), p + Vector3(0, 19, 0), kFlight)->SetEase(Ease::Linear);
    }
    co_await WaitForSeconds{kFlight};
    GameObject* target = cfg.list_curSelect.empty() ? nullptr : cfg.list_curSelect.front().Get();
    if (GameObject* b = bullet.Get()) {
        // Turned over for the climb, the bullet is set upright for the fall. With no target it
        // gets no second tween and stays up until it is recovered.
        b->transform()->SetEulerAngles(Vector3());
        if (target) Tweens::Move(b->transform(), target->transform()->position() + Vector3(0, 0.5f, 0), kFlight)->SetEase(Ease::Linear);
    }
    co_await WaitForSeconds{kFlight};
    if (GameObject* b = bullet.Get()) Pool::GetInstance()->Recovery(b);
    // Looked up afresh because the path may have changed during the fall. If it is empty now, no
    // damage is dealt but the turn still closes.
    target = cfg.list_curSelect.empty() ? nullptr : cfg.list_curSelect.front().Get();
    if (BaseMapItem* cell = target ? target->GetComponent<BaseMapItem>() : nullptr)
        cell->GetHurt(1, true, BaseConfigs::MapType_Player, 1, 1);
    cfg.NoSelectGameTargetChange(nullptr, true);
    cfg.RoleAtkCallBack();
}

void Equipment_2018::Logout() {
    auto& cfg = Configs();
    BaseConfigs::PlaySound("equipp_repare");
    if (BaseRole* hero = cfg.baseRole.Get()) hero->PlayAnimation("daoju_qiang_3", false, false);
    cfg.NoSelectGameTargetChange(nullptr, false);
    cfg.isShowPathChoose = true;
    ShowAiming(false);
    DestroyItem();
}
