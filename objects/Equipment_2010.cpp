/*
 * Fires one arrow at each object of the linked path, in path order. Active sets the link limit and
 * the pose; the first press with a path makes Use take control from the hero and start AtkLogic,
 * which copies the path and calls CreateArrow for each entry. An arrow then lives on its own
 * tweens, through ArrowRecycle and ArrowDestroy, while the routine waits for the last of them and
 * closes the turn with RoleAtkCallBack. Logout is the other way out, when the item is put away by
 * its button.
 */
#include "objects/Equipment_2010.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "engine/render2d/SpriteMask.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kLinkLimit = 5;
constexpr int kMaskWidth = 300;
constexpr int kMaskHeight = 416;
// Where an arrow waits, hidden below its mask's window.
const Vector3 kArrowStart(0, -3, 0);
}  // namespace

void Equipment_2010::Active() {
    auto& cfg = Configs();
    GameEquipSkill::GetInstance()->canSelectObjMaxNumber = kLinkLimit;
    cfg.NoSelectGameTargetChange(nullptr, false);
    BaseConfigs::PlaySound("equipp_cancel");
    DrawPose("daoju_jian_1");
    ShowAiming(true);
}

// A second press while the arrows fly does nothing.
bool Equipment_2010::Use() {
    auto& cfg = Configs();
    // An empty path leaves isFiring unset, so the player can still link objects and press again.
    if (isFiring || cfg.list_curSelect.empty()) return true;
    isFiring = true;
    cfg.isCanCtrlRole = false;
    cfg.isCanEnmeyAngerAtk = false;
    ShowAiming(false);
    StartCoroutine(AtkLogic());
    return true;
}

Routine Equipment_2010::AtkLogic() {
    auto& cfg = Configs();
    targets = cfg.list_curSelect;
    co_await WaitForSeconds{0.3f};
    const int count = static_cast<int>(targets.size());
    // With five targets the arrows leave 0.3, 0.4, 0.5, 0.6 and 0.7 s after the start, and the
    // turn closes at 1.1 s. That leaves the last arrow 0.4 s for its 0.2 s rise and 0.05 s drop.
    for (int i = 0; i < count; ++i) {
        CreateArrow(i);
        co_await WaitForSeconds{0.1f};
    }
    co_await WaitForSeconds{0.3f};
    if (BaseRole* hero = cfg.baseRole.Get()) hero->Show_daoJuJian_end();
    cfg.NoSelectGameTargetChange(nullptr, false);
    cfg.RoleAtkCallBack();
}

// The window an arrow shows through: 3 by 4.15 units above its target. Every arrow's mask draws
// from this one texture.
std::shared_ptr<Sprite> Equipment_2010::MaskSprite() {
    static const std::shared_ptr<Sprite> mask = [] {
        auto texture = std::make_shared<Texture>(kMaskWidth, kMaskHeight);
        texture->name = "arrow_mask";
        // The rect leaves out one pixel row of the texture: 416 - 1 = 415, which at 100 pixels to
        // the unit is the height of 4.15.
        return Sprite::Create(texture, Rect(0, 0, kMaskWidth, kMaskHeight - 1), Vector2(0.5f, 0.5f));
    }();
    return mask;
}

// The i-th arrow (from 0) strikes path item i for i + 1, then shoots up out of it through its
// mask and drops back in; the arrow goes back to the pool and its mask is destroyed.
void Equipment_2010::CreateArrow(int _atkIndex) {
    // The sound comes before the checks, so an arrow whose object has gone is still heard, though
    // it gets no mask and deals nothing.
    BaseConfigs::PlaySound("lianjian");
    if (_atkIndex >= static_cast<int>(targets.size())) return;
    GameObject* item = targets[_atkIndex].Get();
    if (!item) return;
    const Vector3 p = item->transform()->position();
    GameObject* window = GameObject::Create("arrow_mask");
    window->transform()->SetParent(transform(), false);
    window->transform()->SetPosition(p + Vector3(0, 2, 0));
    window->AddComponent<SpriteMask>()->sprite = MaskSprite();
    // The window already has its place, so nothing after the hit touches the item, which the hit
    // may remove.
    if (BaseMapItem* cell = item->GetComponent<BaseMapItem>())
        cell->GetHurt(_atkIndex + 1, true, BaseConfigs::MapType_Player, 1, 1);
    GameObject* arrow = Pool::GetInstance()->CreatEffAni("tx_lianjian_ksl", Vector3(), true, window->transform(), false,
                                                         "tx_lianjian_ksl_", 1, 7, 1, nullptr, 0.08f);
    // Without an arrow ArrowDestroy would never run for this window, so it has to go here.
    if (!arrow) {
        Object::Destroy(window);
        return;
    }
    // Seen from the item, an unscaled arrow starts 1 unit below it (2 - 3) and rises to 2 above.
    // The window begins 0.075 below the item.
    arrow->transform()->SetLocalPosition(kArrowStart);
    for (SpriteRenderer* sprite : arrow->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Ref<GameObject> self(arrow);
    Tweens::LocalMove(arrow->transform(), Vector3(), 0.2f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (GameObject* a = self.Get()) ArrowRecycle(a);
    });
}

// Static and holding only a Ref, the way back needs nothing of the item and does nothing if the
// arrow has gone meanwhile.
void Equipment_2010::ArrowRecycle(GameObject* p_arrow) {
    Ref<GameObject> self(p_arrow);
    Tweens::LocalMove(p_arrow->transform(), kArrowStart, 0.05f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (GameObject* a = self.Get()) ArrowDestroy(a);
    });
}

void Equipment_2010::ArrowDestroy(GameObject* p_arrow) {
    // The parent is read before the arrow leaves it, as it is the only way to the window. The
    // arrow must be detached before the window is destroyed, or the pooled object would go with
    // its parent. The mask setting is undone so that the next user of the pooled arrow is drawn
    // without a mask.
    Transform* window = p_arrow->transform()->parent();
    for (SpriteRenderer* sprite : p_arrow->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->maskInteraction = SpriteMaskInteraction::None;
    p_arrow->transform()->SetParent(nullptr, true);
    Pool::GetInstance()->Recovery(p_arrow);
    if (window) Object::Destroy(window->gameObject());
}

void Equipment_2010::Logout() {
    BaseConfigs::PlaySound("equipp_repare");
    if (BaseRole* hero = Configs().baseRole.Get()) hero->Show_daoJuJian_end();
    Configs().NoSelectGameTargetChange(nullptr, false);
    ShowAiming(false);
    DestroyItem();
}
