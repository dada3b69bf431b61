// The first boss's turn: its four tentacle slots act one after another, and the spikes rise on the
// cells it warned of the turn before.
#include <algorithm>

#include "board/BaseConfigs.h"
#include "core/Pool.h"
#include "engine/random/Random.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_1_jianci.h"
#include "objects/Obs_boss_1_tentacle.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// A spike that was switched off on its way back to the pool counts as gone, just like a destroyed
// one.
bool IsStanding(const Ref<GameObject>& _obj) {
    GameObject* obj = _obj.Get();
    return obj && obj->activeSelf();
}
}  // namespace

std::vector<Ref<GameObject>>* Obs_boss::TentacleSlot(int _listIndex) {
    if (_listIndex < 0 || _listIndex >= static_cast<int>(tentacleList.size())) return nullptr;
    return &tentacleList[_listIndex];
}

bool Obs_boss::DoAtk_KeSuLuZhiWang() {
    Cfg::PlaySound("atk_boss");
    // Spikes take two turns. A hit with no warning pending marks cells now, and isCanCounter stays
    // true so they do not strike yet; AtkEnd then clears it and the next turn raises them. If a
    // hit comes while warnings are pending, the flag is dropped here, so the marked spikes still
    // rise this turn.
    if (!IsLevelStartTurn() && isCanCounter) {
        if (danger_unit_jianciHWList.empty()) DoAtk_jianci_show();
        else isCanCounter = false;
    }
    atkIndex = 0;
    DoAtk_tentacle();
    return true;
}

void Obs_boss::DoAtk_tentacle() {
    if (tentacleList.size() < kTentacleRootColumns.size()) tentacleList.resize(kTentacleRootColumns.size());
    if (tentacleCanAtk.size() < kTentacleRootColumns.size()) tentacleCanAtk.resize(kTentacleRootColumns.size(), true);
    if (!tentacleCanAtk[atkIndex]) {
        // A segment of this tentacle died since its last turn: it sits this one out.
        tentacleCanAtk[atkIndex] = true;
        // A skipped slot passes straight to the next one, without the 1.2 s pause.
        DoAtk_tentacle_1(false);
        return;
    }
    auto& slot = tentacleList[atkIndex];
    GameObject* headObj = slot.empty() ? nullptr : slot.front().Get();
    if (auto* head = headObj ? headObj->GetComponent<Obs_boss_1_tentacle>() : nullptr) {
        // An existing tentacle attacks through its head, the first entry of the slot.
        head->DoAtk(true);
    } else if (slot.empty()) {
        const int root = kTentacleRootColumns[atkIndex];
        const auto& cfg = Configs();
        // The bounds check comes first so that mapArray is not read outside the board.
        const int t = cfg.IsInsideBoard(1, root) ? cfg.mapArray[1][root] : -1;
        // A new tentacle needs a root cell that is empty or holds an ordinary enemy; otherwise the
        // slot stays empty and tries again on the boss's next turn.
        if (Cfg::IsEmptyOrEnemyPt(t))
            if (GameObject* made = Pool::GetInstance()->Creat_Boss_1_tentacle("Boss_1_chujiao_sp", 1, root, 0, atkIndex, "d"))
                slot.emplace_back(made);
    }
    DoAtk_tentacle_1(true);
}

void Obs_boss::DoAtk_tentacle_1(bool _isInvokeNext) {
    atkIndex += 1;
    if (atkIndex < static_cast<int>(kTentacleRootColumns.size())) {
        if (_isInvokeNext) INVOKE(DoAtk_tentacle, 1.2f);
        else DoAtk_tentacle();
        return;
    }
    if (!danger_unit_jianciHWList.empty() && !isCanCounter) Start_DoAtk_jianci();
    else AtkEnd();
}

// Warns one pair of neighbouring columns over rows 1-7: 14 markers, the cells row by row.
void Obs_boss::DoAtk_jianci_show() {
    const auto& cfg = Configs();
    // The draw is 0 or 1, giving columns 4 and 5 or columns 1 and 2.
    const int first = Random::Range(0, 2) == 0 ? 4 : 1;
    GameObject* layer = cfg.MapOthers.Get();
    auto marker = Pool::SceneObj("TongYong/danger_unit");
    danger_unit_jianciList.clear();
    danger_unit_jianciHWList.clear();
    for (int r = 1; r <= 7; ++r)
        for (int c : {first, first + 1}) {
            // Rows count downwards while y grows upwards: with map_allHigh at 8, row 1 lies at y
            // 7.5 and row 7 at 1.5.
            const Vector3 at(static_cast<float>(c), cfg.map_allHigh - r + 0.5f, 0);
            danger_unit_jianciList.emplace_back(
                Pool::GetInstance()->Creat(marker, at, layer ? layer->transform() : nullptr));
            // Both lists grow together, even if no marker was made, so index i means the same cell
            // in each for DoAtk_jianci.
            danger_unit_jianciHWList.push_back({r, c});
        }
}

void Obs_boss::Start_DoAtk_jianci() {
    atk_jianciIndex = 0;
    jianciList.clear();
    DoAtk_jianci();
}

// Raises the spikes of the next warned row (two cells); the next row follows 0.4 s later.
void Obs_boss::DoAtk_jianci() {
    const int count = static_cast<int>(danger_unit_jianciHWList.size());
    // With 14 cells the calls take 0-1, 2-3 and so on up to 12-13: seven calls, the last one 2.4 s
    // after the first.
    for (int i = atk_jianciIndex; i < std::min(atk_jianciIndex + 2, count); ++i) {
        const auto& cell = danger_unit_jianciHWList[i];
        if (GameObject* spike = Pool::GetInstance()->Creat_Boss_1_jianci("Boss_1_jianci", cell[0], cell[1], i))
            jianciList.emplace_back(spike);
        // The warning goes as soon as its spike is raised.
        if (i < static_cast<int>(danger_unit_jianciList.size()))
            Pool::GetInstance()->Recovery(danger_unit_jianciList[i].Get());
    }
    atk_jianciIndex += 2;
    if (atk_jianciIndex < count) {
        INVOKE(DoAtk_jianci, 0.4f);
        return;
    }
    danger_unit_jianciList.clear();
    // The empty list also tells AllJianCiStruck that no more spikes are to come, and frees the
    // boss to warn again on a later hit.
    danger_unit_jianciHWList.clear();
    // No spike could be raised: nothing will call the turn's end.
    if (std::none_of(jianciList.begin(), jianciList.end(), IsStanding)) InvokeAtkEnd();
}

bool Obs_boss::AllJianCiStruck() const {
    // Cells still waiting mean later rows have yet to rise, so early spikes cannot trigger the
    // withdrawal.
    if (!danger_unit_jianciHWList.empty()) return false;
    return std::all_of(jianciList.begin(), jianciList.end(), [](const Ref<GameObject>& entry) {
        // A spike already gone counts as struck; otherwise it would hold up the withdrawal of the
        // rest.
        if (!IsStanding(entry)) return true;
        auto* spike = entry->GetComponent<Obs_boss_1_jianci>();
        return !spike || spike->hasStruck;
    });
}

void Obs_boss::RecoverJianCi() {
    // A copy: a spike without skeleton data may leave the list at once.
    const auto spikes = jianciList;
    for (const auto& entry : spikes)
        if (IsStanding(entry))
            if (auto* spike = entry->GetComponent<Obs_boss_1_jianci>()) spike->PlayEndAni();
}

void Obs_boss::OnJianCiRecovered(GameObject* _spike) {
    auto standing = std::find_if(jianciList.begin(), jianciList.end(), [_spike](const Ref<GameObject>& entry) {
        return entry.Get() == _spike;
    });
    // A spike not in the list is ignored, so a repeated report cannot schedule a second end of the
    // turn.
    if (standing == jianciList.end()) return;
    jianciList.erase(standing);
    if (std::none_of(jianciList.begin(), jianciList.end(), IsStanding)) {
        jianciList.clear();
        InvokeAtkEnd();
    }
}
