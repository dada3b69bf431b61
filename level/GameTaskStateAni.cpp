/*
 * Flies a goal icon to its slot through a chain of tweens, each completion callback starting the
 * next step. The two InitState overloads differ only in what arrival does: one stores a sprite
 * name for the slot, the other a callback. GetKeyBox_2 tells them apart by whether the sprite name
 * is empty.
 */
#include "level/GameTaskStateAni.h"

#include "board/BaseConfigs.h"
#include "engine/ui/Image.h"
#include "level/GameUICtrl.h"
#include "level/LevelScreenSpace.h"

namespace {
// Canvas units per board unit of a bend: the reference screen is ten board units across.
constexpr float kCanvasPerBoardUnit = 100;
}  // namespace

void GameTaskStateAni::InitState(GameObject* _target, const std::string& _targetChangeSpriteName,
                                 const std::string& _fx) {
    target = _target;
    targetChangeSpriteName = _targetChangeSpriteName;
    fx = _fx;
    Pop();
}

void GameTaskStateAni::InitState(GameObject* _target, std::function<void()> _action, const std::string& _fx) {
    target = _target;
    cur_action = std::move(_action);
    fx = _fx;
    Pop();
}

void GameTaskStateAni::Pop() { UIIEScaleTo(gameObject(), {1, 1, 1}, {3, 3, 1}, 0.3f, [this] { GetKeyBox_0(); }); }

void GameTaskStateAni::GetKeyBox_0() {
    UIRotateTo(gameObject(), {0, 0, 0}, {0, 0, -15}, {0, 0, 15}, 0.1f, 10, [this] { GetKeyBox_1(); });
}

void GameTaskStateAni::GetKeyBox_1() {
    transform()->SetLocalScale({1, 1, 1});
    GameObject* to = target.Get();
    if (!to) return RecoverThis();
    const GameObject* panel = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    // The side "l" gives -2.5 board units, so -250 canvas units, which are then scaled to world
    // units because the arc runs between world positions.
    const float bend = BendOf(fx) * kCanvasPerBoardUnit * LevelScreenSpace::WorldPerCanvasUnit(panel);
    UIMoveTo_arc(gameObject(), transform()->position(), to->transform()->position(), 5, {bend, 0, 0},
                 [this] { GetKeyBox_2(); });
}

void GameTaskStateAni::GetKeyBox_2() {
    if (auto* img = GetComponent<Image>()) img->SetEnabled(false);
    GameObject* to = target.Get();
    if (targetChangeSpriteName.empty() || !to) {
        // A slot lost during the arc also lands here, so the callback still runs; a slot already
        // missing after the wobble ends the flight without it.
        if (auto action = std::move(cur_action)) action();
        return RecoverThis();
    }
    if (auto* img = to->GetComponent<Image>()) img->SetSprite(targetChangeSpriteName);
    // While tutorial step 10 is current, the arrival of this one sprite starts step 11.
    if (GameUICtrl* ui = BaseConfigs::GetInstance().gameUICtrl.Get())
        if (ui->curGameTeachID == 10 && targetChangeSpriteName == "ui_icon_4_1") ui->StartShowTeach(11);
    UIIEScaleTo(to, {1.5f, 1.5f, 1}, {1, 1, 1}, 0.3f, [this] { RecoverThis(); });
}

void GameTaskStateAni::RecoverThis() { Destroy(gameObject()); }
