// The hero's walk along a confirmed path: a move or a charge at each item, its strike, and the
// hero's place on the board afterwards.
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "engine/tween/Tweens.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_1_tentacle.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
BaseMapItem* CellOf(GameObject* obj) { return IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr; }
}  // namespace

// Null stands both for an index outside the path and for an entry that is gone, so callers need
// one test. AtkEnd relies on this for an empty path, where it asks for index -1.
GameObject* BaseRole::PathEntry(int _index) const {
    const auto& path = Configs().list_curSelect;
    return _index >= 0 && _index < static_cast<int>(path.size()) ? path[_index].Get() : nullptr;
}

int BaseRole::PathEntryType(int _index) const {
    BaseMapItem* cell = CellOf(PathEntry(_index));
    return cell ? cell->mapType : 0;
}

// Starts the walk along list_curSelect. LoopToAtk moves to or charges at entry curAtkIndex; the
// tween's end or the charge's skill_3 event then leads to AtkNext, which raises the index and
// comes back to LoopToAtk, or goes to AtkEnd after the last entry. Each entry must advance the
// walk exactly once.
void BaseRole::DoAtk() {
    isAtking = true;
    Configs().RoleDoAtkChange();
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(high, wide, mapType, 53, false);
    curAtkIndex = 0;
    cur_AtkAniIndex = 0;
    lastAtkTargetWide = wide;
    atkSpeed = 0.2f;
    LoopToAtk();
}

void BaseRole::LoopToAtk() {
    GameObject* target = PathEntry(curAtkIndex);
    BaseMapItem* cell = CellOf(target);
    if (!cell) {
        AtkNext();  // the entry went away before the hero reached it
        return;
    }
    const int t = cell->mapType;
    curAtkTargetWide = cell->wide;
    const Vector3 at = target->transform()->position();
    auto charge = [this] {
        PlayAnimation("xuli3lian", false, true);
        Change_direction(curAtkTargetWide, lastAtkTargetWide);
        PlayAudioXuLi3Lian();
    };
    // No move here: the hero charges from where it stands and skill_3 carries the walk on.
    if (t == Cfg::MapType_Player || Cfg::IsBoss(t)) {
        charge();
    } else if (Cfg::IsSelectableElite(t)) {
        // The empty callback name is deliberate: the elite's step ends on skill_3, and an arrival
        // callback would be a second way forward.
        MoveConfigs(atkSpeed, at, "");
        charge();
    } else if (t == Cfg::MapType_Enemy_LHQ) {
        MoveConfigs(atkSpeed, at - Vector3(0, 0.5f, 0), "LoopToAtkCallBack");
        charge();
    } else if (Cfg::IsBoxOrProp(t)) {
        MoveConfigs(atkSpeed, at - Vector3(0, 0.5f, 0), "LoopToAtkCallBack");
        ShowAni_gongji();
    } else if (t == Cfg::MapType_BossWq_Tentacle_1) {
        const auto& v3 = Configs().list_curSelect_v3;
        // Aims at the position stored with the path, as the segment may have moved since; its
        // present position serves when the list is too short.
        MoveConfigs(atkSpeed, curAtkIndex < static_cast<int>(v3.size()) ? v3[curAtkIndex] : at, "LoopToAtkCallBack");
        ShowAni_gongji();
    } else if (t == Cfg::MapType_BossWq_SaKaSiJi_ZhaDan) {
        ShowAni_gongji();
        // Without a tween nothing would call back later, so the step is finished directly. AtkNext
        // delays the next LoopToAtk, so the lines below still run first.
        LoopToAtkCallBack();
    } else {
        MoveConfigs(atkSpeed, at, "LoopToAtkCallBack");
        ShowAni_gongji();
    }
    // Used as the tween's duration, so the walk speeds up: 0.2 seconds, then 0.175, then 0.15,
    // down to about 0.05.
    atkSpeed = atkSpeed > 0.05f ? atkSpeed - 0.025f : 0.05f;
    // Updated only after the animation calls above have used the previous column for the facing.
    lastAtkTargetWide = curAtkTargetWide;
}

void BaseRole::MoveConfigs(float _time, const Vector3& _movePos, const std::string& _callBackName) {
    auto tween = Tweens::Move(transform(), _movePos, _time);
    tween->SetEase(Ease::InCirc);
    // Only this one name is recognised; with any other the arrival triggers nothing.
    if (_callBackName == "LoopToAtkCallBack") {
        // The tween can outlast the hero, so the callback holds a Ref and does nothing once the
        // hero is gone.
        Ref<BaseRole> self = this;
        tween->OnComplete([self] {
            if (BaseRole* hero = self.Get()) hero->LoopToAtkCallBack();
        });
    }
}

void BaseRole::LoopToAtkCallBack() {
    ShakeCamera(0.2f);
    BaseMapItem* cell = CellOf(PathEntry(curAtkIndex));
    const int t = cell ? cell->mapType : 0;
    // Tested before the types, so an entry carrying a key goes this way whatever it is. It dies
    // here and the walk waits 2.5 seconds.
    if (cell && cell->isHaveKey) {
        cell->Die();
        Configs().isRoleHaveKey = true;
        INVOKE(AtkNext, 2.5f);
    } else if (Cfg::IsElite(t) || t == Cfg::MapType_Player || Cfg::IsBoss(t)) {
        // the charged strike's events go on
    } else if (t == Cfg::MapType_KeyBox) {
        cell->Die();
        INVOKE(InvokeAtkNext, 2.2f);
    } else if (t == Cfg::MapType_Key) {
        cell->Die();
        INVOKE(AtkNext, 2.5f);
    } else if (t == Cfg::MapType_BossWq_SaKaSiJi_ZhaDan) {
        AtkNext();
    } else {
        InvokeAtkNext();
    }
}

void BaseRole::StrikeTarget() const {
    if (BaseMapItem* cell = CellOf(PathEntry(curAtkIndex))) cell->ShowAiDa();
}

// skill_1 and skill_2 only shake and show the hit. skill_3 also advances the walk, but just for
// heroes, bosses and elites: a hero or boss takes its damage from AtkNext or AtkEnd, while an
// elite dies in InvokeAtkNext.
void BaseRole::OnUserDefinedEvent(const std::string& _eventName) {
    if (_eventName == "skill_1") {
        ShakeCamera(0.2f);
        StrikeTarget();
    } else if (_eventName == "skill_2") {
        ShakeCamera(0.3f);
        StrikeTarget();
    } else if (_eventName == "skill_3") {
        ShakeCamera(0.3f);
        StrikeTarget();
        const int t = PathEntryType(curAtkIndex);
        if (t == Cfg::MapType_Player || Cfg::IsBoss(t)) AtkNext();
        else if (Cfg::IsElite(t)) InvokeAtkNext();
    }
}

void BaseRole::InvokeAtkNext() {
    auto& cfg = Configs();
    // Reached after a delay, this may find the path shorter than the index; AtkNext then leads on
    // to AtkEnd.
    if (curAtkIndex >= static_cast<int>(cfg.list_curSelect.size())) {
        AtkNext();
        return;
    }
    GameObject* target = PathEntry(curAtkIndex);
    BaseMapItem* cell = CellOf(target);
    if (cell && cell->mapType == Cfg::MapType_BossWq_Tentacle_1) {
        // A segment loses 2 hit points instead of dying outright, and only when one still stands
        // at the entry's cell.
        if (BaseMapItem* segment = TentacleSegmentStillLinked(target)) segment->GetHurt(2, true, 0, 1, 1);
    } else if (cell && !cell->isDie) {
        cell->Die();
    }
    AtkNext();
}

// The segment of the linked tentacle that stands where the entry stands now, when the entry is
// still there to be struck: an earlier strike of this walk may have killed it, or pulled its head
// back to another cell.
BaseMapItem* BaseRole::TentacleSegmentStillLinked(GameObject* _entry) const {
    auto* linked = ::IsAlive(_entry) ? _entry->GetComponent<Obs_boss_1_tentacle>() : nullptr;
    Obs_boss* boss = Configs().obs_boss.Get();
    std::vector<Ref<GameObject>>* slot = linked && boss ? boss->TentacleSlot(linked->listIndex) : nullptr;
    if (!slot) return nullptr;
    for (const Ref<GameObject>& entry : *slot) {
        GameObject* obj = entry.Get();
        auto* segment = obj && obj->activeSelf() ? obj->GetComponent<Obs_boss_1_tentacle>() : nullptr;
        // The match is by board cell, not by object, and inactive segments are skipped.
        if (!segment || segment->high != linked->high || segment->wide != linked->wide) continue;
        const auto& linkedAt = Configs().list_curSelect_v3;
        const bool moved = curAtkIndex < static_cast<int>(linkedAt.size()) &&
                           Vector3::Distance(obj->transform()->position(), linkedAt[curAtkIndex]) > 0.01f;
        // Only the head, m_index 0, is refused when it is more than 0.01 from its stored position;
        // other segments are struck even if they shifted.
        if (segment->m_index == 0 && moved) return nullptr;
        return segment->baseMapItem.Get();
    }
    return nullptr;
}

void BaseRole::AtkNext() {
    curAtkIndex += 1;
    // The last entry is not struck here. On a path of three, index 2 becomes 3 and AtkEnd deals
    // with it 0.4 seconds later.
    if (curAtkIndex >= static_cast<int>(Configs().list_curSelect.size())) {
        INVOKE(AtkEnd, 0.4f);
        return;
    }
    // A hero passed in the middle of the path takes its damage here, since AtkEnd looks only at
    // the last entry.
    if (PathEntryType(curAtkIndex - 1) == Cfg::MapType_Player)
        if (BaseMapItem* cell = CellOf(PathEntry(curAtkIndex - 1)))
            cell->GetHurt(Configs().curRoleAtk, false, Cfg::MapType_Player, 1, 1);
    INVOKE(LoopToAtk, 0.1f);
}

// The old cell is emptied before the new one is written, so passing the hero's own cell is fine
// and simply puts it back. The selection is cleared on the way: read what you need from the path
// first.
void BaseRole::MoveToCell(int _high, int _wide) {
    auto& cfg = Configs();
    if (cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    high = _high;
    wide = _wide;
    cfg.RoleAtkEndClearSelect();
    cfg.ChangeMapArrayObjs(high, wide, Cfg::MapType_Player, gameObject());
}

// For a last entry that keeps its cell. On a path of four the hero stops at index 2; with a single
// entry it stays where it is.
void BaseRole::MoveToEntryBeforeLast() {
    const int count = static_cast<int>(Configs().list_curSelect.size());
    BaseMapItem* before = count > 1 ? CellOf(PathEntry(count - 2)) : nullptr;
    if (!before) {
        MoveToCell(high, wide);
        return;
    }
    if (before->mapType == Cfg::MapType_BossWq_Tentacle_1)
        if (auto* tentacle = before->GetComponent<Obs_boss_1_tentacle>())
            return MoveToCell(tentacle->lastHigh, tentacle->lastWide);
    MoveToCell(before->high, before->wide);
}

void BaseRole::AtkEnd() {
    CANCEL_INVOKE(AtkEnd);
    auto& cfg = Configs();
    const int count = static_cast<int>(cfg.list_curSelect.size());
    // Fetched before any MoveToCell call, which clears the selection.
    BaseMapItem* last = CellOf(PathEntry(count - 1));
    const int t = last ? last->mapType : 0;
    if (t == Cfg::MapType_Player || Cfg::IsBoss(t)) {
        MoveToEntryBeforeLast();
        // Another hero takes curRoleAtk, a boss the curSelectAtk of the linked path.
        const int hurt = t == Cfg::MapType_Player ? cfg.curRoleAtk : cfg.curSelectAtk;
        last->GetHurt(hurt, false, Cfg::MapType_Player, 1, 1);
        if (t == Cfg::MapType_Player) cfg.RoleAtkCallBack();
    } else if (t == Cfg::MapType_BossWq_Tentacle_1) {
        auto* tentacle = last->GetComponent<Obs_boss_1_tentacle>();
        // The hero takes the cell of a segment that is gone; one still standing keeps its cell.
        if (tentacle && tentacle->IsCanGetHW() && last->isDie) MoveToCell(last->high, last->wide);
        else if (tentacle) MoveToCell(tentacle->lastHigh, tentacle->lastWide);
        cfg.RoleAtkCallBack();
    } else if (t == Cfg::MapType_BossWq_SaKaSiJi_ZhaDan) {
        MoveToEntryBeforeLast();
        // wide and high are already those of the cell moved to above, so the order of these two
        // calls matters.
        last->GetHurt(cfg.curSelectAtk, false, 0, wide, high);
    } else {
        if (last) MoveToCell(last->high, last->wide);
        else MoveToCell(high, wide);
        cfg.RoleAtkCallBack();
    }
    BaseMapItem* cell = baseMapItem.Get();
    if (!cell) return;
    if (cfg.isGameEnd) {
        cell->InitState(high, wide, mapType, 53, false);
    } else if (curAniName == "xuli3lian") {
        // A walk that ended on the charge goes back to the idle pose; one that ended on a normal
        // strike plays the closing part with the same number as its opening.
        cell->InitState(high, wide, mapType, -10, false);
        ResetAniToDaiji(false);
    } else {
        cell->InitState(high, wide, mapType, -10, cell->isDie);
        PlayAnimation("putong3lian_" + std::to_string(cur_AtkAniIndex) + "_3", false, false);
    }
}

void BaseRole::ShowAni_gongji() {
    // Cycles 1, 2, 3, 1. DoAtk resets it to 0, so a walk's first strike is number 1.
    cur_AtkAniIndex = cur_AtkAniIndex % 3 + 1;
    PlayAnimation("putong3lian_" + std::to_string(cur_AtkAniIndex) + "_1", false, false);
    Change_direction(curAtkTargetWide, lastAtkTargetWide);
}

void BaseRole::PlayAudioXuLi3Lian() { INVOKE(PlayAudioXuLi3Lian_1, 0.2f); }
void BaseRole::PlayAudioXuLi3Lian_1() { BaseConfigs::PlaySound("3lian"); }
