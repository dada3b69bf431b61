/*
 * Runs a chain of segments kept in one slot of the boss: entry 0 is the head, and the entries
 * after it go from the oldest body segment to the newest. m_index counts the other way, 0 for the
 * head and 1 for the segment right behind it, so entry p of n has index n - p. On its turn the
 * head bites, or grows by leaving a new segment on its old cell. A death runs through Die, which
 * pulls the head back, retires the cut-off segments and renumbers the rest. A segment's high and
 * wide must agree with the board arrays.
 */
#include "objects/Obs_boss_1_tentacle.h"

#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/Obs_boss.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

bool IsVertical(const std::string& _direction) { return _direction == "u" || _direction == "d"; }

// Rows count downward while y points up, so a larger row gives a smaller y: row 1 is drawn above
// row 7.
Vector3 CellPosition(int _high, int _wide) {
    return Vector3(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high), 0);
}

// Gives null when the child does not exist, which lets Awake probe head and body templates alike.
SkeletonAnimation* ChildSkeleton(Transform* _t, int _index) {
    if (_t->childCount() <= _index) return nullptr;
    return BaseObs::TimingSkeleton(_t->GetChild(_index)->GetComponent<SkeletonAnimation>());
}
}  // namespace

// Tells the two templates apart by child 0: if it carries a skeleton this is a head, and child 1
// is then read as the horizontal one. In a body segment both skeleton references stay null, and
// childObj is the sprite that gets mirrored and sorted. The order of atkArea must match
// kAtkAreaDirections, because DoAtk uses one index for both: {1, 0} pairs with "d", {0, -1} with
// "l".
void Obs_boss_1_tentacle::Awake() {
    BaseObs::Awake();
    spineAni_high = ChildSkeleton(transform(), 0);
    if (spineAni_high) spineAni_wide = ChildSkeleton(transform(), 1);
    if (transform()->childCount() > 0) childObj = transform()->GetChild(0)->gameObject();
    spr_hp_1 = ChildObject("spr_hp_1");
    atkArea = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
}

bool Obs_boss_1_tentacle::IsHead() const { return spineAni_high.Get() != nullptr; }

// Null when there is no boss or the boss has no slot for listIndex. Callers must test it, and Die
// then retires this segment alone.
std::vector<Ref<GameObject>>* Obs_boss_1_tentacle::Slot() const {
    Obs_boss* boss = Configs().obs_boss.Get();
    return boss ? boss->TentacleSlot(listIndex) : nullptr;
}

// --- set-up and looks ---------------------------------------------------------------------------------

void Obs_boss_1_tentacle::InitState(int _high, int _wide, int _mapType, int _m_index, int _listIndex,
                                    const std::string& _direction, bool _isDoAtk) {
    // Serves a fresh segment and also a head being pulled back by ChangeHeadPos, so it resets
    // whatever a former use may have left, including hp to 2.
    high = _high;
    wide = _wide;
    mapType = _mapType;
    m_index = _m_index;
    listIndex = _listIndex;
    hp = pt_hp = 2;
    atk = 1;
    // A move still running from before would drag the segment away from the position set below.
    Tweens::Kill(gameObject());
    if (m_index != 0) {
        Change_direction_w(_direction);
        if (GameObject* sprite = childObj.Get()) {
            // Vertical body sprites are mirrored right of column 3; the scale is written in both
            // cases because a pooled sprite may still be flipped.
            const bool mirrored = IsVertical(_direction) && _wide > 3;
            sprite->transform()->SetLocalScale(mirrored ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
        }
    } else {
        // The skeletons made their renderers after this object woke: the sprites draw the head.
        for (SkeletonAnimation* skeleton : {spineAni_high.Get(), spineAni_wide.Get()})
            if (SpriteRenderer* drawn = skeleton ? skeleton->renderer() : nullptr) drawn->SetEnabled(false);
        // Change_direction returns early on an unchanged direction. Clearing the old one forces
        // the skeleton to be placed and shown again even when a reused head faces the same way.
        cur_direction.clear();
        Change_direction(_direction);
    }
    if (BaseMapItem* cell = baseMapItem.Get()) {
        cell->InitState(_high, _wide, _mapType, -10, false);
        if (Transform* highlight = transform()->Find("canAtkChoose")) cell->SetCanAtkChoose(highlight->gameObject());
    }
    // Must follow SetCanAtkChoose, since the highlight is reached through the cell.
    ShowCanAtkChoose(false);
    transform()->SetPosition(CellPosition(_high, _wide));
    isSelect = false;
    ShowHp();
    // With the flag set, the segment records its start cell and claims it on the board.
    // ChangeHeadPos passes false: it has already stored the cell the head left in lastHigh and
    // lastWide, and it writes the board entry itself.
    if (_isDoAtk) {
        lastHigh = _high;
        lastWide = _wide;
        DoAtk(false);
    }
}

// Swaps the head between its two skeletons: the old one is hidden, then the table picks the
// vertical or horizontal one with a scale and offset. "u" is the vertical skeleton flipped in y,
// "l" the horizontal one flipped in x. An unlisted direction is still recorded but leaves no
// skeleton shown.
void Obs_boss_1_tentacle::Change_direction(const std::string& _direction) {
    if (_direction == cur_direction) return;
    cur_direction = _direction;
    if (SkeletonAnimation* active = cur_spineAni.Get()) active->gameObject()->SetActive(false);
    struct Placement {
        const char* direction;
        bool vertical;
        Vector3 scale;
        Vector3 position;
    };
    static const Placement kPlacements[] = {
        {"u", true, {1, -1, 1}, {0, -0.3f, 0}},
        {"d", true, {1, 1, 1}, {0, 1, 0}},
        {"l", false, {-1, 1, 1}, {0.74f, 0.5f, 0}},
        {"r", false, {1, 1, 1}, {-0.74f, 0.5f, 0}},
    };
    for (const Placement& p : kPlacements) {
        if (_direction != p.direction) continue;
        cur_spineAni = p.vertical ? spineAni_high : spineAni_wide;
        SkeletonAnimation* active = cur_spineAni.Get();
        if (!active) return;
        active->transform()->SetLocalScale(p.scale);
        active->transform()->SetLocalPosition(p.position);
        active->gameObject()->SetActive(true);
        ResetOrder();
        return;
    }
}

// For body segments, which have no skeleton to swap: it records the direction and leaves the
// sprite alone.
void Obs_boss_1_tentacle::Change_direction_w(const std::string& _direction) { cur_direction = _direction; }

// Does nothing on a body segment or before a direction has been chosen. The attack also punches
// the scale, so the bite shows even when the skeleton has no valid data.
void Obs_boss_1_tentacle::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    SkeletonAnimation* active = cur_spineAni.Get();
    if (!IsHead() || !active) return;
    curAniName = _aniName;
    if (active->skeleton.valid()) active->state().SetAnimation(0, _aniName, _isLoop);
    if (_aniName == Cfg::Ani_gongji) Tweens::PunchScale(active->transform(), Vector3(0.2f, 0.2f, 0), 0.5f, 2);
}

void Obs_boss_1_tentacle::ResetOrder() {
    BaseMapItem* cell = baseMapItem.Get();
    // Without a cell the order comes from the position: row 3, column 2 gives 21 - 2 + 3 = 22 and
    // row 4 gives 29, so lower rows draw in front.
    const int order = cell ? cell->CalculateOrder() : high * 7 - wide + 3;
    GameObject* drawn = IsHead() ? (cur_spineAni ? cur_spineAni->gameObject() : nullptr) : childObj.Get();
    if (drawn)
        for (SpriteRenderer* sprite : drawn->GetComponentsInChildren<SpriteRenderer>(true))
            sprite->sortingOrder = order;
    // The digit is set after the other sprites and one step higher, so it stays in front of its
    // own segment.
    if (GameObject* digit = spr_hp_1.Get())
        if (auto* sprite = digit->GetComponent<SpriteRenderer>()) sprite->sortingOrder = order + 1;
}

// Shows the last digit of hp and passes -1 once hp is zero or less.
void Obs_boss_1_tentacle::ShowHp() {
    ShowDigit(spr_hp_1.Get(), hp > 0 ? hp % 10 : -1);
}

void Obs_boss_1_tentacle::ShowCanAtkChoose(bool _isShow) {
    BaseMapItem* cell = baseMapItem.Get();
    if (GameObject* highlight = cell ? cell->canAtkChoose.Get() : nullptr) highlight->SetActive(_isShow);
}

// --- the head's turn --------------------------------------------------------------------------------

bool Obs_boss_1_tentacle::IsEnterable(int _high, int _wide) const {
    const auto& cfg = Configs();
    if (_high < 1 || !cfg.IsInsideBoard(_high, _wide)) return false;
    const int t = cfg.mapArray[_high][_wide];
    return Cfg::IsEmptyOrEnemyPt(t);
}

// With false it only claims the cell the segment stands on. With true it looks for the hero next
// to it and bites if it already faces that way; otherwise it tries to grow, and does nothing when
// no step is open.
void Obs_boss_1_tentacle::DoAtk(bool _isCreatNew) {
    aiNextPoint_HighChange = 0;
    aiNextPoint_WideChange = 0;
    if (!_isCreatNew) {
        KillTarget_ChangePoint(high, wide);
        PlayAnimation(Cfg::Ani_gongji, false);
        return;
    }
    isDoAtk = false;
    curAtkAreaIndex = 0;
    auto& cfg = Configs();
    for (int i = 0; i < static_cast<int>(atkArea.size()); ++i) {
        const int h = high + atkArea[i][0], w = wide + atkArea[i][1];
        if (h < 1 || !cfg.IsInsideBoard(h, w) || cfg.mapArray[h][w] != Cfg::MapType_Player) continue;
        // A hero at the side is not bitten. A head at (3, 2) facing "d" bites a hero at (4, 2),
        // but with the hero at (3, 3) it falls through to growth, which may turn it.
        if (cur_direction != kAtkAreaDirections[i]) continue;
        isDoAtk = true;
        curAtkAreaIndex = i;
        if (GameObject* hero = cfg.MapObjectAt(h, w))
            if (auto* heroCell = hero->GetComponent<BaseMapItem>()) heroCell->GetHurt(atk, false, 0, wide, 1);
        PlayAnimation(Cfg::Ani_gongji, false);
        return;
    }
    BaseRole* hero = cfg.baseRole.Get();
    // Without a hero the head's own cell stands in, so the choice below still has valid numbers to
    // compare.
    const int heroHigh = hero ? hero->high : high;
    const int heroWide = hero ? hero->wide : wide;
    if (ChooseGrowthStep(heroHigh, heroWide)) Grow();
}

// Toward the hero: vertically first, then horizontally, else down; false when no step is open.
bool Obs_boss_1_tentacle::ChooseGrowthStep(int _heroHigh, int _heroWide) {
    // Stores the step only when the cell can be entered, so a refused try leaves the change at the
    // zeros set by DoAtk.
    auto choose = [this](int dh, int dw) {
        if (!IsEnterable(high + dh, wide + dw)) return false;
        aiNextPoint_HighChange = dh;
        aiNextPoint_WideChange = dw;
        return true;
    };
    // An equal row counts as "not below" and tries up first. For a head at (3, 2) and a hero at
    // (3, 5) the tries are (2, 2), then (3, 3), then (4, 2).
    if (_heroHigh > high ? choose(1, 0) : choose(-1, 0)) return true;
    if (_heroWide > wide ? choose(0, 1) : choose(0, -1)) return true;
    return choose(1, 0);
}

// Order matters: older segments move up one index to free index 1, the head turns, the new segment
// takes the head's present cell, and only then does the head move on. A head at (3, 2) facing "d"
// with step (0, 1) turns to "r", leaves a segment at (3, 2) that keeps "d", and goes to (3, 3).
void Obs_boss_1_tentacle::Grow() {
    std::vector<Ref<GameObject>>* slot = Slot();
    if (!slot) return;
    for (size_t p = 1; p < slot->size(); ++p)
        if (GameObject* obj = (*slot)[p].Get())
            if (auto* segment = obj->GetComponent<Obs_boss_1_tentacle>()) segment->m_index += 1;
    const std::string before = cur_direction;
    std::string turned = before;
    if (IsVertical(before) && aiNextPoint_WideChange != 0) turned = aiNextPoint_WideChange < 0 ? "l" : "r";
    else if (!IsVertical(before) && aiNextPoint_HighChange != 0) turned = aiNextPoint_HighChange < 0 ? "u" : "d";
    Change_direction(turned);
    // The body sprite follows the direction before the turn, as does the direction handed to the
    // new segment.
    const char* body = IsVertical(before) ? "Boss_1_chujiao_z_1_sr" : "Boss_1_chujiao_c_2_sr";
    if (GameObject* segment = Pool::GetInstance()->Creat_Boss_1_tentacle(body, high, wide, 1, listIndex, before))
        slot->emplace_back(segment);
    KillTarget_ChangePoint(high + aiNextPoint_HighChange, wide + aiNextPoint_WideChange);
    PlayAnimation(Cfg::Ani_gongji, false);
}

// Enters a cell that is empty or holds an ordinary enemy: the occupant is hurt for 1, then the
// cell is overwritten with this segment. The cell left behind is not cleared here, because in Grow
// the new body segment stands there.
void Obs_boss_1_tentacle::KillTarget_ChangePoint(int _targetHigh, int _targetWide) {
    auto& cfg = Configs();
    if (cfg.IsInsideBoard(_targetHigh, _targetWide)) {
        const int t = cfg.mapArray[_targetHigh][_targetWide];
        if (Cfg::IsEmptyOrEnemyPt(t)) {
            GameObject* standing = cfg.MapObjectAt(_targetHigh, _targetWide);
            // When a segment claims its own cell it may already be listed there and must not hurt
            // itself.
            if (standing && standing != gameObject())
                if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
            high = _targetHigh;
            wide = _targetWide;
            cfg.ChangeMapArrayObjs(high, wide, Cfg::MapType_BossWq_Tentacle_1, gameObject());
            if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(high, wide, mapType, -10, false);
        }
    }
    Tweens::Move(transform(), CellPosition(_targetHigh, _targetWide), 0.25f)->SetEase(Ease::OutCubic);
}

// A lone segment, or one without a slot, gives true. In a longer chain a body segment gives false,
// and the head gives true only when no entry has a living cell.
bool Obs_boss_1_tentacle::IsCanGetHW() {
    std::vector<Ref<GameObject>>* slot = Slot();
    if (!slot || slot->size() < 2) return true;
    if (m_index != 0) return false;
    return std::all_of(slot->begin(), slot->end(), [](const Ref<GameObject>& entry) {
        GameObject* obj = entry.Get();
        BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
        return !cell || cell->isDie;
    });
}

// --- linking ------------------------------------------------------------------------------------------

void Obs_boss_1_tentacle::MouseChoose() { ChooseOrLink(mapType, hp); }

// The path gets -(hp + 1) on joining and hp + 1 on leaving: -3 and 3 at hp 2.
void Obs_boss_1_tentacle::SelectThis(bool _isAddList) {
    JoinPath(mapType, _isAddList, -(hp + 1));
    if (!_isAddList) ShowCanAtkChoose(false);
}

void Obs_boss_1_tentacle::RelieveSelectThis(bool _isInitiative) {
    if (LeavePath(_isInitiative, hp + 1)) ShowCanAtkChoose(false);
}

// --- hits and death -------------------------------------------------------------------------------------

void Obs_boss_1_tentacle::GetHurt(int _hurt) {
    hp -= _hurt;
    if (hp <= 0) Die();
    else RelieveSelectThis(false);
    ShowHp();
}

// Cuts the chain at the hit segment. With entries indexed 0, 3, 2, 1, a hit on 1 moves the head
// onto the cell of 2, retires 1 and renumbers 3 to 1. A hit on 3, the root, retires them all. A
// hit on the head itself costs the newest segment, whose cell the head takes.
void Obs_boss_1_tentacle::Die() {
    // Reached from a hit and from the cell's own death, which marks the cell first.
    if (!gameObject()->activeSelf()) return;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = true;
    Obs_boss* boss = Configs().obs_boss.Get();
    // Any death in the tentacle clears its flag in the boss, not just the head's.
    if (boss && listIndex >= 0 && listIndex < static_cast<int>(boss->tentacleCanAtk.size()))
        boss->tentacleCanAtk[listIndex] = false;
    std::vector<Ref<GameObject>>* slot = Slot();
    if (!slot) {
        DoDie(m_index, true);
        return;
    }
    const int k = m_index;
    // The oldest segment has index size - 1. A head without a body also passes, as 1 == 0 + 1, and
    // so really dies instead of pulling back.
    const bool root = static_cast<int>(slot->size()) == k + 1;
    // Must come before the deaths below: it finds its destination by m_index in the still complete
    // slot.
    if (!root) ChangeHeadPos();
    // A copy: dying segments empty their own entries.
    const std::vector<Ref<GameObject>> segments = *slot;
    for (const auto& entry : segments)
        if (GameObject* obj = entry.Get())
            if (auto* segment = obj->GetComponent<Obs_boss_1_tentacle>(); segment && obj->activeSelf())
                segment->DoDie(k, root);
    // Drops emptied entries and recovered objects, so the head stays at entry 0 and the
    // renumbering below closes the gaps.
    slot->erase(std::remove_if(slot->begin(), slot->end(),
                               [](const Ref<GameObject>& entry) {
                                   GameObject* obj = entry.Get();
                                   return !obj || !obj->activeSelf();
                               }),
                slot->end());
    const int length = static_cast<int>(slot->size());
    for (int p = 0; p < length; ++p)
        if (auto* segment = (*slot)[p]->GetComponent<Obs_boss_1_tentacle>()) segment->m_index = p == 0 ? 0 : length - p;
}

// Pulls the head back to the next segment toward the root from the hit one, or to the newest
// segment when the head itself was hit. That segment gives its cell to the head and is recovered.
void Obs_boss_1_tentacle::ChangeHeadPos() {
    std::vector<Ref<GameObject>>* slot = Slot();
    if (!slot || slot->empty()) return;
    GameObject* headObj = slot->front().Get();
    auto* head = headObj ? headObj->GetComponent<Obs_boss_1_tentacle>() : nullptr;
    if (!head) return;
    auto& cfg = Configs();
    // The board entry is cleared only while it still names the head, so whatever else has taken
    // the cell stays.
    if (head->high != head->lastHigh || head->wide != head->lastWide)
        if (cfg.MapObjectAt(head->high, head->wide) == headObj) cfg.ChangeMapArrayObjs(head->high, head->wide, 0, nullptr);
    // Plays at the head's old place, so it must run before InitState moves the head.
    head->DieShow();
    head->lastHigh = head->high;
    head->lastWide = head->wide;
    size_t destination = slot->size() - 1;
    if (m_index != 0)
        for (size_t p = 1; p < slot->size(); ++p)
            if (GameObject* obj = (*slot)[p].Get())
                if (auto* segment = obj->GetComponent<Obs_boss_1_tentacle>(); segment && segment->m_index == m_index + 1)
                    destination = p;
    GameObject* destObj = (*slot)[destination].Get();
    auto* dest = destObj ? destObj->GetComponent<Obs_boss_1_tentacle>() : nullptr;
    if (!dest || dest == head) return;
    head->InitState(dest->high, dest->wide, dest->mapType, 0, dest->listIndex, head->cur_direction, false);
    // The cell passes straight to the head. RecoverThis does not touch the board, so recovering
    // the old segment afterwards leaves this entry intact.
    cfg.ChangeMapArrayObjs(dest->high, dest->wide, Cfg::MapType_BossWq_Tentacle_1, headObj);
    (*slot)[destination] = nullptr;
    dest->RecoverThis();
}

// Unless all die, the head (index 0) and the segments nearer the root than the hit one are spared;
// those from 1 up to _fDieIndex go.
void Obs_boss_1_tentacle::DoDie(int _fDieIndex, bool _isAllDie) {
    if (!_isAllDie && (m_index == 0 || m_index > _fDieIndex)) return;
    auto& cfg = Configs();
    BaseMapItem* cell = baseMapItem.Get();
    const bool killed = m_index == _fDieIndex;
    // Segments dying along with the hit one clear their own cells; the hit one does so only if its
    // cell's isDieClearMapCof says so.
    const bool clear = !killed || (cell && cell->isDieClearMapCof);
    if (clear && cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    if (std::vector<Ref<GameObject>>* slot = Slot())
        for (auto& entry : *slot)
            if (entry.Get() == gameObject()) entry = nullptr;
    DieShow();
    RecoverThis();
}

void Obs_boss_1_tentacle::DieShow() {
    Configs().GetEnemyDieAudio();
    Pool::GetInstance()->Creat_fragments("Prefabs/SceneObj/TongYong/boss_1_suikuai_", transform()->position(), 2, 2, 5);
}

// Stops tweens and pending calls before the object goes to the pool, since they could otherwise
// act on its next use. Board and slot entries are the caller's concern.
void Obs_boss_1_tentacle::RecoverThis() {
    if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = true;
    isSelect = false;
    Tweens::Kill(gameObject());
    CancelInvoke();
    Pool::GetInstance()->Recovery(gameObject());
}
