/*
 * Keeps the path arrows blinking and lays three more for each new segment. InitState picks the
 * colour and, outside an attack, starts the blink; BlinkStep sets the two end colours of a
 * half-blink and WaitDoChangeColor fades the active arrows between them frame by frame.
 * CreatSegmentArrows reads the end of the selection list in BaseConfigs, so the new item must
 * already be in it.
 */
#include "board/PathArrowCtrl.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "board/PathArrowItem.h"
#include "engine/time/Time.h"

namespace {
constexpr float kArrowSpacing = 0.3f;
const Vector3 kHalfUp(0, 0.5f, 0);
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }

struct PathPoint {
    Vector3 position;
    bool centreBottom = false;
    // Where centreBottom is set, the position lies at the foot of the cell and the centre is 0.5
    // above it.
    Vector3 Centre() const { return centreBottom ? position + kHalfUp : position; }
};

PathPoint PointOf(GameObject* obj) {
    PathPoint p;
    if (!IsAlive(obj)) return p;
    p.position = obj->transform()->position();
    if (auto* cell = obj->GetComponent<BaseMapItem>()) p.centreBottom = BaseConfigs::IsCenterBottom(cell->mapType);
    return p;
}
}  // namespace

void PathArrowCtrl::OnEnable() { Configs().pathArrowCtrl = this; }

void PathArrowCtrl::InitState(int _cID, bool _isRainbow) {
    colorIndex = 0;
    colorID = curColorID = _cID;
    isRainbow = _isRainbow;
    BaseRole* role = Configs().baseRole.Get();
    // During an attack the ids are stored but no blink starts, so the arrows can stay white.
    if (!role || !role->isAtking) ChangeColor();
}

Color PathArrowCtrl::GetCurColor() const {
    const auto& colours = Configs().PathColorList;
    if (curColorID < 0 || curColorID >= static_cast<int>(colours.size())) return Color::white();
    return colours[curColorID][colorIndex == 1 ? 1 : 0];
}

std::vector<PathArrowItem*> PathArrowCtrl::ActiveArrows() const {
    std::vector<PathArrowItem*> arrows;
    for (PathArrowItem* arrow : GetComponentsInChildren<PathArrowItem>(false))
        if (arrow->gameObject() != gameObject()) arrows.push_back(arrow);
    return arrows;
}

// Each half-blink starts from the colour the last one ended on, so the fade does not jump. The
// rainbow walks ids 1 to 5 and wraps (4 to 5, then 5 to 1); otherwise only the index within the
// colour pair flips.
void PathArrowCtrl::BlinkStep() {
    if (isRainbow) colorIndex = 0;
    else curColorID = colorID;
    lastColor = GetCurColor();
    if (isRainbow) curColorID = curColorID >= 5 ? 1 : curColorID + 1;
    else colorIndex = colorIndex == 0 ? 1 : 0;
    targetColor = GetCurColor();
    for (PathArrowItem* arrow : ActiveArrows()) arrow->ChangeColor(colorIndex);
}

void PathArrowCtrl::ChangeColor() {
    RelieveColorAni();
    BlinkStep();
    if (isActiveAndEnabled()) blink = StartCoroutine(WaitDoChangeColor());
}

// One half-blink takes 1 / 1.5 s; the next starts on the first frame that finds it complete.
Routine PathArrowCtrl::WaitDoChangeColor() {
    float t = 0;
    while (true) {
        if (t >= 1) {
            BlinkStep();
            t = 0;
        }
        t += Time::deltaTime * 1.5f;
        for (PathArrowItem* arrow : ActiveArrows()) {
            if (isRainbow) arrow->ChangeLerpColor(lastColor, targetColor, t);
            else arrow->ChangeLerpColor(t);
        }
        co_await NextFrame{};
    }
}

void PathArrowCtrl::RelieveColorAni() {
    if (blink) StopCoroutine(blink);
    blink = RoutineHandle();
}

void PathArrowCtrl::StartAtkChange() {
    // The blink has to stop first, as its next frame would paint over the white.
    RelieveColorAni();
    for (PathArrowItem* arrow : ActiveArrows()) arrow->SetColor(Color::white());
}

void PathArrowCtrl::CreatSegmentArrows() {
    auto& configs = Configs();
    MapCtrl* board = configs.mapCtrl.Get();
    const int n = static_cast<int>(configs.list_curSelect.size());
    if (!board || n == 0) return;
    const PathPoint item = PointOf(configs.list_curSelect[n - 1].Get());
    if (n == 1) {
        BaseRole* role = configs.baseRole.Get();
        if (!role) return;
        const Vector3 hero = role->transform()->position();
        const Vector3 d = (item.position - (item.centreBottom ? hero : hero + kHalfUp)).normalized();
        // With a single item the stream starts at the hero's centre: the arrows land 0.3, 0.6 and
        // 0.9 along the line to the item.
        Vector3 at = hero + kHalfUp;
        for (int i = 0; i < 3; ++i) {
            at += d * kArrowSpacing;
            board->DoCreatPaths_havePos(at);
        }
        return;
    }
    const PathPoint previous = PointOf(configs.list_curSelect[n - 2].Get());
    const Vector3 d = (item.position - previous.position).normalized();
    Vector3 nearest = previous.position;
    float best = -1;
    // Looks for the arrow closest to the previous item among those still heading for it; best
    // stays -1 until one is found.
    for (PathArrowItem* arrow : ActiveArrows()) {
        if (arrow->targetIndex != n - 2) continue;
        const Vector3 p = arrow->transform()->position();
        const float dist = Vector3::Distance(p, previous.position);
        if (best < 0 || dist < best) {
            best = dist;
            nearest = p;
        }
    }
    Vector3 e;
    if (item.centreBottom && !previous.centreBottom) e = (item.position + kHalfUp - previous.position).normalized();
    else if (!item.centreBottom && previous.centreBottom) e = (item.position - previous.Centre()).normalized();
    else e = (item.position - previous.position).normalized();
    const Vector3 from = previous.Centre();
    // Carries the spacing across the corner: with the nearest arrow 0.1 short of the previous
    // centre, the first new one goes 0.2 past it, 0.3 in all.
    Vector3 at = from + e * (kArrowSpacing - Vector3::Distance(from, nearest));
    for (int i = 0; i < 3; ++i) {
        board->DoCreatPaths_havePos(at);
        at += d * kArrowSpacing;
    }
}
