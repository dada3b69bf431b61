/*
 * Plays an item icon's animation as a chain in which the end of one tween or delay starts the next
 * step. InitState has to come first: it stores the callback, places the icon and starts one of two
 * chains. Both chains meet in KuoSanXiaoShi, and the end of its scaling calls RecoverThis, which
 * runs the stored callback. Variant 1 takes six legs of 0.3 s plus 0.4 s, about 2.2 s; variant 2
 * takes 0.3 + 1 + 0.4, about 1.7 s.
 */
#include "level/GameUsePassiveEquipIconAni.h"

#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "engine/render2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "level/GameUICtrl.h"
#include "level/LevelScreenSpace.h"

namespace {
constexpr float kLeg = 0.3f;
constexpr float kSmall = 0.8f;
constexpr float kLarge = 1.2f;
}  // namespace

void GameUsePassiveEquipIconAni::InitState(int _equipID, const Vector3& _targetPos, int _aniIndex,
                                           std::function<void()> _aniCallBack) {
    equipID = _equipID;
    Ref<GameObject> self = gameObject();
    // The caller's callback runs before the object is destroyed. The Ref covers a callback that
    // has already destroyed the icon itself.
    aniCallBack = [callBack = std::move(_aniCallBack), self] {
        if (callBack) callBack();
        if (GameObject* go = self.Get()) Destroy(go);
    };
    const GameUICtrl* ui = BaseConfigs::GetInstance().gameUICtrl.Get();
    const Vector2 at = LevelScreenSpace::BoardToPanel(ui ? ui->gameCamera.Get() : Camera::main(), _targetPos);
    transform()->SetLocalPosition({at.x, at.y, 0});
    if (auto* img = GetComponent<Image>()) {
        // An id with no config row keeps the sprite the image already has. The native size is
        // taken after the sprite is set, as it depends on it.
        if (const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(equipID))
            img->SetSprite(row->icon);
        img->SetNativeSize();
    }
    // Any index other than 2 plays variant 1.
    if (_aniIndex == 2) Ani_2_1();
    else Ani_1_1();
}

void GameUsePassiveEquipIconAni::Pulse(float _from, float _to, void (GameUsePassiveEquipIconAni::*_next)()) {
    UIIEScaleTo(gameObject(), {_from, _from, 1}, {_to, _to, 1}, kLeg, [this, _next] { (this->*_next)(); });
}

void GameUsePassiveEquipIconAni::Ani_1_1() { Pulse(kSmall, kLarge, &GameUsePassiveEquipIconAni::Ani_1_2); }
void GameUsePassiveEquipIconAni::Ani_1_2() { Pulse(kLarge, kSmall, &GameUsePassiveEquipIconAni::Ani_1_3); }
void GameUsePassiveEquipIconAni::Ani_1_3() { Pulse(kSmall, kLarge, &GameUsePassiveEquipIconAni::Ani_1_4); }
void GameUsePassiveEquipIconAni::Ani_1_4() { Pulse(kLarge, kSmall, &GameUsePassiveEquipIconAni::Ani_1_5); }
void GameUsePassiveEquipIconAni::Ani_1_5() { Pulse(kSmall, kLarge, &GameUsePassiveEquipIconAni::Ani_1_6); }
void GameUsePassiveEquipIconAni::Ani_1_6() { Pulse(kLarge, kSmall, &GameUsePassiveEquipIconAni::Ani_1_7); }
void GameUsePassiveEquipIconAni::Ani_1_7() { KuoSanXiaoShi(kSmall, 2.0f); }

void GameUsePassiveEquipIconAni::Ani_2_1() {
    transform()->SetLocalScale({0.1f, 0.1f, 1});
    Ref<GameUsePassiveEquipIconAni> self = this;
    Tweens::Scale(transform(), {1, 1, 1}, kLeg)->SetEase(Ease::OutBounce)->OnComplete([self] {
        if (auto* s = self.Get()) s->Ani_2_2();
    });
}

void GameUsePassiveEquipIconAni::Ani_2_2() { INVOKE(Ani_2_3, 1.0f); }
void GameUsePassiveEquipIconAni::Ani_2_3() { KuoSanXiaoShi(1.0f, 2.5f); }

// Both chains end here. The 0.4 s scaling decides when RecoverThis runs, not the 0.5 s colour
// change.
void GameUsePassiveEquipIconAni::KuoSanXiaoShi(float _start, float _end) {
    if (auto* img = GetComponent<Image>()) UIColorTo(img, Color(1, 1, 1, 0.3f), Color(1, 1, 1, 1), 0.5f);
    UIIEScaleTo(gameObject(), {_start, _start, 1}, {_end, _end, 1}, 0.4f, [this] { RecoverThis(); });
}

void GameUsePassiveEquipIconAni::RecoverThis() {
    // Moving the callback into a local keeps it alive while it runs, even though it destroys the
    // object that held it. Without a prior InitState it is empty and nothing happens.
    if (auto done = std::move(aniCallBack)) done();
}
