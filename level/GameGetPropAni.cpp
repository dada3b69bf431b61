/*
 * Plays a pick-up's animation as a chain of tweens, where the completion callback of one starts
 * the next. Starts from a cell go through Rise, swell and wobble, then GetKeyBox_1 either flies to
 * the target or, with isCanBS set, bursts. Burst coins carry this same component and join the
 * chain at GetKeyBox_1 after a short slide. The target is looked up afresh before it is used, and
 * if it is gone the object destroys itself without adding anything.
 */
#include "level/GameGetPropAni.h"

#include "board/BaseConfigs.h"
#include "core/UIAni_frame.h"
#include "engine/random/Random.h"
#include "engine/render2d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/GameUICtrl.h"
#include "level/LevelScreenSpace.h"
#include "level/UIPart_GamePropTY.h"

namespace {
constexpr float kRise = 400;
constexpr int kScatter = 200;
constexpr int kBurstScatter = 150;

// Rows count down from the top while board y grows upwards, so the row is taken from map_allHigh:
// with a height of 9, row 2 and column 3 give (3, 7).
Vector3 CellOnPanel(int _high, int _wide) {
    const auto& cfg = BaseConfigs::GetInstance();
    const GameUICtrl* ui = cfg.gameUICtrl.Get();
    const Vector3 board(static_cast<float>(_wide), static_cast<float>(cfg.map_allHigh - _high), 0);
    const Vector2 at = LevelScreenSpace::BoardToPanel(ui ? ui->gameCamera.Get() : Camera::main(), board);
    return Vector3(at.x, at.y, 0);
}
}  // namespace

void GameGetPropAni::InitState(GameObject* _target, int _addNum, int _high, int _wide) {
    target = _target;
    addNum = _addNum;
    high = _high;
    wide = _wide;
    const Vector3 shift(static_cast<float>(Random::Range(-kScatter, kScatter)),
                        static_cast<float>(Random::Range(-kScatter, kScatter)), 0);
    Rise(CellOnPanel(_high, _wide) + shift);
}

void GameGetPropAni::InitState_Bs(GameObject* _target, int _addNum, int _high, int _wide) {
    target = _target;
    addNum = _addNum;
    high = _high;
    wide = _wide;
    isCanBS = true;
    Rise(CellOnPanel(_high, _wide));
}

// Each burst coin is worth 1, so a gem of 5 makes five coins that add 5 in total. isCanBS stays
// false, which keeps a coin from bursting again.
void GameGetPropAni::InitState(GameObject* _target, const Vector3& _pos) {
    target = _target;
    addNum = 1;
    UIMoveTo(gameObject(), transform()->localPosition(), _pos, 0.3f, [this] { GetKeyBox_1(); });
}

void GameGetPropAni::Rise(Vector3 _from) {
    transform()->SetLocalPosition(_from);
    UIMoveTo(gameObject(), _from, _from + Vector3(0, kRise, 0), 0.3f, [this] { GetKeyBox(); });
}

void GameGetPropAni::GetKeyBox() { UIIEScaleTo(gameObject(), {1, 1, 1}, {3, 3, 1}, 0.3f, [this] { GetKeyBox_0(); }); }

void GameGetPropAni::GetKeyBox_0() {
    UIRotateTo(gameObject(), {0, 0, 0}, {0, 0, -15}, {0, 0, 15}, 0.1f, 10, [this] { GetKeyBox_1(); });
}

void GameGetPropAni::GetKeyBox_1() {
    transform()->SetLocalScale({1, 1, 1});
    if (!isCanBS) {
        GameObject* to = target.Get();
        if (!to) return RecoverThis();
        UIMoveTo_world(gameObject(), transform()->position(), to->transform()->position(), 0.3f,
                       [this] { GetKeyBox_2(); });
        return;
    }
    // Coins share this object's parent, so the local position `from` means the same place for
    // them.
    GameObject* panel = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    const Vector3 from = transform()->localPosition();
    for (int i = 0; i < addNum && panel; ++i) {
        GameObject* coin = GameObject::CreateWith<RectTransform>("GameGetPropAni", panel);
        coin->layer = panel->layer;
        coin->AddComponent<Image>()->raycastTarget = false;
        coin->transform()->SetLocalScale({1, 1, 1});
        // Must precede InitState, whose slide starts at the current local position.
        coin->transform()->SetLocalPosition(from);
        const Vector3 point = from + Vector3(static_cast<float>(Random::Range(-kBurstScatter, kBurstScatter)),
                                             static_cast<float>(Random::Range(-kBurstScatter, kBurstScatter)), 0);
        coin->AddComponent<UIAni_frame>()->InitState("frameCoins_", 1, 12, true, true, 0.04f);
        coin->AddComponent<GameGetPropAni>()->InitState(target.Get(), point);
    }
    RecoverThis();  // the gem goes, with its sparkle
}

void GameGetPropAni::GetKeyBox_2() {
    // Only the picture is hidden; the object has to live until the pulse below ends and calls
    // RecoverThis.
    if (auto* img = GetComponent<Image>()) img->SetEnabled(false);
    GameObject* to = target.Get();
    if (!to) return RecoverThis();
    if (Transform* owner = to->transform()->parent())
        if (auto* counter = owner->gameObject()->GetComponent<UIPart_GamePropTY>()) counter->AddNumber(addNum);
    UIIEScaleTo(to, {1.5f, 1.5f, 1}, {1, 1, 1}, 0.3f, [this] { RecoverThis(); });
}

void GameGetPropAni::RecoverThis() { Destroy(gameObject()); }
