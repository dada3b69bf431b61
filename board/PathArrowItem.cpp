/*
 * Runs one arrow along the selected path as a chain of tweens: InitState aims and places it,
 * MoveToTarget starts a leg, and the end of that leg calls ResetState, which aims at the next item
 * or recycles the arrow. GetTargetAndColor and ChangeColor only choose the two ends of the fade;
 * ChangeLerpColor, driven by PathArrowCtrl, does the painting. Path, hero and controller come from
 * the shared BaseConfigs.
 */
#include "board/PathArrowItem.h"

#include <algorithm>
#include <cmath>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/PathArrowCtrl.h"
#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"

namespace {
constexpr float kArrowSpeed = 1.8f;
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }

int MapTypeOf(GameObject* obj) {
    BaseMapItem* cell = IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr;
    return cell ? cell->mapType : 0;
}

// The colour id of an enemy or coloured elite on the path, or -1 for anything else.
int ColourIdOf(GameObject* obj) {
    const int t = MapTypeOf(obj);
    if (t == BaseConfigs::MapType_Enemy_Pt)
        if (auto* enemy = obj->GetComponent<Obs_enemy>()) return static_cast<int>(enemy->enemyType);
    if (t == BaseConfigs::MapType_Enemy_VRNDZ)
        if (auto* elite = obj->GetComponent<Obs_enemy_elite>()) return static_cast<int>(elite->enemyType);
    return -1;
}
}  // namespace

void PathArrowItem::Awake() {
    imaComponent = GetComponent<SpriteRenderer>();
    if (!imaComponent) imaComponent = gameObject()->AddComponent<SpriteRenderer>();
    // The arrows wear the trail the player uses.
    if (!LocalSaveMgr::accountDat) return;
    const Goods_Config* trail = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(LocalSaveMgr::accountDat->pathIcon);
    if (std::shared_ptr<Sprite> sprite = trail ? DiruRori::Global::GetSprite(trail->icon) : nullptr)
        imaComponent->sprite = sprite;
}

void PathArrowItem::SetColor(const Color& _color) {
    if (SpriteRenderer* sprite = imaComponent.Get()) sprite->color = _color;
}

void PathArrowItem::InitState(const Vector3& _pos, int _tID) {
    targetIndex = _tID;
    // Makes GetTargetAndColor see a changed colour, so that a reused arrow gets its fade colours
    // set afresh.
    lastColorID = -1;
    BaseRole* role = Configs().baseRole.Get();
    PathArrowCtrl* ctrl = Configs().pathArrowCtrl.Get();
    if (role && role->isAtking) {
        colorIndex = 1;
        SetColor(Color::white());
    } else {
        colorIndex = ctrl ? ctrl->colorIndex : 0;
    }
    GetTargetAndColor();
    MoveToTarget(kArrowSpeed);
    transform()->SetRotation(Quaternion::identity());
    transform()->SetPosition(_pos);
    // Turning comes last because the angle runs from the position just set to the targetPos stored
    // by MoveToTarget.
    RotateToTarget(false);
}

// An Enemy_Pt target gives the arrow its colour; at other targets the arrow keeps the one it has.
// Only an arrow without a colour (-1, as after OnDisable) searches back along the path: with an
// enemy of id 2 at index 0 and uncoloured items after it, an arrow aimed at index 2 takes id 2. If
// the search finds nothing, it takes 0.
void PathArrowItem::GetTargetAndColor() {
    const auto& path = Configs().list_curSelect;
    const int count = static_cast<int>(path.size());
    targetObj = targetIndex >= 0 && targetIndex < count ? path[targetIndex].Get() : nullptr;
    GameObject* target = targetObj.Get();
    if (MapTypeOf(target) == BaseConfigs::MapType_Enemy_Pt) {
        curColorID = ColourIdOf(target);
    } else if (curColorID == -1) {
        curColorID = 0;
        for (int i = std::min(targetIndex, count - 1); i >= 0; --i) {
            const int id = ColourIdOf(path[i].Get());
            if (id >= 0) {
                curColorID = id;
                break;
            }
        }
    }
    if (curColorID != lastColorID) {
        PathArrowCtrl* ctrl = Configs().pathArrowCtrl.Get();
        ChangeColor(ctrl ? ctrl->colorIndex : 0);
    }
    lastColorID = curColorID;
}

void PathArrowItem::MoveToTarget(float _time) {
    GameObject* target = targetObj.Get();
    if (!target) return;
    targetPos = target->transform()->position();
    if (BaseConfigs::IsCenterBottom(MapTypeOf(target))) targetPos += Vector3(0, 0.5f, 0);
    TweenArgs args;
    args.position = targetPos;
    // Despite its name, _time is used as a speed, so a longer leg takes longer.
    args.speed = _time;
    args.easeType = Ease::Linear;
    // The arrow may be destroyed before the leg ends, so the callback holds a Ref and checks it.
    args.onComplete = [self = Ref<PathArrowItem>(this)] {
        if (PathArrowItem* arrow = self.Get()) arrow->ResetState();
    };
    Tweens::MoveTo(gameObject(), args);
}

void PathArrowItem::RotateToTarget(bool _isFirst) {
    (void)_isFirst;
    const Vector3 d = targetPos - transform()->position();
    // An arrow already on its target has no direction to take and keeps its rotation. For a target
    // straight above, (0, 1), the angle comes out as 90 degrees.
    if (d.sqrMagnitude() < 1e-10f) return;
    // The arrow pictures point right: the signed angle from +x, counter-clockwise positive.
    const float degrees = std::atan2(d.y, d.x) * 57.29578f;
    transform()->SetEulerAngles(Vector3(0, 0, degrees));
}

void PathArrowItem::ResetState() {
    targetIndex += 1;
    if (targetIndex >= static_cast<int>(Configs().list_curSelect_v3.size())) {
        RecoverThis();
        return;
    }
    GetTargetAndColor();
    MoveToTarget(kArrowSpeed);
    RotateToTarget(false);
}

void PathArrowItem::ChangeColor(int _cID) {
    colorIndex = _cID;
    const auto& colours = Configs().PathColorList;
    if (curColorID < 0 || curColorID >= static_cast<int>(colours.size())) return;
    const auto& pair = colours[curColorID];
    // Outside the rainbow, _cID is the end the fade runs towards, since BlinkStep flips the index
    // before passing it on.
    lastColor = _cID == 1 ? pair[0] : pair[1];
    targetColor = _cID == 1 ? pair[1] : pair[0];
}

void PathArrowItem::ChangeLerpColor(float _lerpT) { ChangeLerpColor(lastColor, targetColor, _lerpT); }

void PathArrowItem::ChangeLerpColor(const Color& _lastColor, const Color& _targetColor, float _lerpT) {
    SetColor(Color::Lerp(_lastColor, _targetColor, _lerpT));
}

// Serves a path that has become shorter: an arrow whose target index has dropped off the end is
// recycled without finishing its leg.
void PathArrowItem::DetectionNeedRecover() {
    if (targetIndex >= static_cast<int>(Configs().list_curSelect_v3.size())) RecoverThis();
}

// Back to the stock of arrows: recycled arrows wait inactive under the arrow parent.
void PathArrowItem::RecoverThis() {
    // The tween is killed first, or its completion could send the inactive arrow on to another
    // item. Deactivating then runs OnDisable, which clears the colour id for the next use.
    Tweens::Kill(gameObject());
    gameObject()->SetActive(false);
}
