#include "board/BoardAutoPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "level/GameUICtrl.h"
#include "core/FirstScene.h"
#include "engine/object/SceneManager.h"
#include "level/GameEndUICtrl.h"
#include "level/GameTeachUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UI_Teach.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"

namespace {
using Cfg = BaseConfigs;
using Cell = BoardAutoPlayer::Cell;

struct Search {
    const Cfg& cfg;
    std::vector<Cell> path;
    std::vector<Cell> best;
    std::vector<Cell> bestToDoor;
    std::vector<std::vector<bool>> used;
    int budget = 20000;
    bool doorIsBoss = false;  // the boss or the other hero: struck by the strongest chain
    int bestToDoorAtk = -1;
    // In a match a chain that cannot reach the other hero is chosen to end as near it as it can
    // (the longest of those): the hero closes in.
    bool closeIn = false;
    int bestDistance = 0;

    // A first-boss tentacle segment or an elite linked under the box rule: any colour may follow
    // it; linking it costs its hit points and one more from the path's attack value, and needs
    // that much first.
    static constexpr int kAnyColour = -1;

    static bool IsStruckLikeABox(int t) {
        return t == Cfg::MapType_BossWq_Tentacle_1 ||
               (Cfg::IsElite(t) && Cfg::IsCanChangeSelectColor(t) && t != Cfg::MapType_Enemy_CDHD);
    }
    int Colour(int h, int w) const {
        if (IsStruckLikeABox(cfg.mapArray[h][w])) return kAnyColour;
        GameObject* obj = cfg.MapObjectAt(h, w);
        auto* enemy = obj && cfg.mapArray[h][w] == Cfg::MapType_Enemy_Pt ? obj->GetComponent<Obs_enemy>() : nullptr;
        return enemy ? static_cast<int>(enemy->enemyType) : 0;
    }
    int StruckHp(int h, int w) const {
        GameObject* obj = cfg.MapObjectAt(h, w);
        auto* segment = obj ? obj->GetComponent<BaseObs>() : nullptr;
        return segment ? segment->hp : 2;
    }
    static bool Near(const Cell& a, int h, int w) { return std::abs(a[0] - h) <= 1 && std::abs(a[1] - w) <= 1; }

    // `atk`: the path's attack value so far (the hero's own 1 included).
    void Grow(const Cell& from, int colour, int atk, const Cell& door) {
        if (--budget < 0) return;
        if (closeIn && !path.empty()) {
            const int d = std::max(std::abs(path.back()[0] - door[0]), std::abs(path.back()[1] - door[1]));
            if (best.empty() || d < bestDistance || (d == bestDistance && path.size() > best.size())) {
                best = path;
                bestDistance = d;
            }
        } else if (path.size() > best.size()) {
            best = path;
        }
        // Into the door the longest chain; into the boss the strongest one.
        const int doorScore = doorIsBoss ? atk : static_cast<int>(path.size());
        if (door[0] >= 0 && atk > 0 && Near(from, door[0], door[1]) && doorScore > bestToDoorAtk) {
            bestToDoorAtk = doorScore;
            bestToDoor = path;
            bestToDoor.push_back(door);
        }
        for (int dh = -1; dh <= 1; ++dh)
            for (int dw = -1; dw <= 1; ++dw) {
                const int h = from[0] + dh, w = from[1] + dw;
                if ((dh == 0 && dw == 0) || !cfg.IsInsideBoard(h, w) || used[h][w]) continue;
                const int c = Colour(h, w);
                int next = atk + 1;
                if (c == kAnyColour) {
                    const int hp = StruckHp(h, w);
                    if (atk < hp) continue;
                    next -= hp + 1;
                } else if (c == 0 || (colour != 0 && c != colour)) {
                    continue;
                }
                used[h][w] = true;
                path.push_back({h, w});
                Grow({h, w}, c == kAnyColour ? 0 : c, next, door);
                path.pop_back();
                used[h][w] = false;
            }
    }
};
}  // namespace

std::vector<Cell> BoardAutoPlayer::ChoosePath() {
    const auto& cfg = BaseConfigs::GetInstance();
    BaseRole* hero = cfg.baseRole.Get();
    if (!hero || cfg.mapArray.empty()) return {};
    // The chain ends at the open door, or else strikes the living boss, when it can reach them.
    Cell door{-1, -1};
    Obs_endPoint* exit = cfg.endPointCtrl.Get();
    Obs_boss* boss = cfg.obs_boss.Get();
    if (exit && exit->isOpen && exit->baseMapItem) door = {exit->baseMapItem->high, exit->baseMapItem->wide};
    else if (cfg.isLevelHaveBoss && boss && !boss->IsDead()) door = {boss->high, boss->wide};
    // In a match the other hero is struck like the boss.
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1)
        for (const auto& entry : cfg.baseRoleList)
            if (const BaseRole* other = entry.Get(); other && other != hero && other->hp > 0) door = {other->high, other->wide};
    Search search{cfg, {}, {}, {}, std::vector<std::vector<bool>>(cfg.mapArray.size(), std::vector<bool>(7, false))};
    search.closeIn = door[0] >= 0 && cfg.mapArray[door[0]][door[1]] == Cfg::MapType_Player;
    search.doorIsBoss = door[0] >= 0 && (Cfg::IsBoss(cfg.mapArray[door[0]][door[1]]) || search.closeIn);
    search.Grow({hero->high, hero->wide}, 0, 1, door);
    return search.bestToDoor.empty() ? search.best : search.bestToDoor;
}

void BoardAutoPlayer::Update() {
    auto& cfg = BaseConfigs::GetInstance();
    GameUICtrl* ui = cfg.gameUICtrl.Get();
    BaseRole* hero = cfg.baseRole.Get();
    const bool match = cfg.gameType == BaseConfigs::GameType::PVP_PWS_1V1;
    // A level started on its own has no menu scene to go back to: once its result screen is open
    // the run is over, and what that screen teaches (its buttons lead to the menus) is left alone.
    if (GameEndUICtrl::GetInstance() && !SceneManager::HasScene(FirstScene::kName)) return;
    if (!match && ReadTutorial()) return;  // a match has no tutorial of its own
    // A hint card in the way is read and tapped away as soon as it can be.
    if (LevelStart_jxTipsCtrl* card = ui ? ui->ima_levelStart_jxTips.Get() : nullptr; card && card->isCanClose)
        card->ClickThis();
    if (!ui || !hero || cfg.isPause() || !cfg.isCanCtrlRole || cfg.isGameEnd || hero->isAtking) return;
    if (match && cfg.isPVP_opponentRound) return;  // in a match only the own hero is played
    // A chain left half linked (a tutorial took control away in the middle of it) is carried on
    // when it is the start of the chain chosen now; any other is let go first.
    const std::vector<Cell> path = ChoosePath();
    size_t linked = 0;
    while (linked < cfg.list_curSelect.size() && linked < path.size() &&
           cfg.list_curSelect[linked].Get() == cfg.MapObjectAt(path[linked][0], path[linked][1]))
        ++linked;
    if (linked < cfg.list_curSelect.size()) {
        cfg.NoSelectGameTargetChange(nullptr, true);
        linked = 0;
    }
    // One cell after the other, as a finger would, stopping where a tutorial takes control away.
    for (size_t i = linked; i < path.size() && cfg.isCanCtrlRole; ++i)
        ui->ChooseAtWorld(ui->CellTouchPoint(path[i][0], path[i][1]), false);
    if (!cfg.isCanCtrlRole) return;
    ++turnsPlayed;
    const bool skip = cfg.list_curSelect.empty();
    ui->Btn_yesStepClick();
    if (skip) ui->Btn_yesSkinAtkClick();  // no path: the skip question, answered yes
}

bool BoardAutoPlayer::ReadTutorial() {
    GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance();
    UI_Teach* dialogue = UI_Teach::Instance();
    if (!spot && !dialogue) {
        readingFor_ = 0;
        return false;
    }
    constexpr float kReadTime = 1.5f;
    readingFor_ += Time::deltaTime;
    if (readingFor_ < kReadTime) return true;
    readingFor_ = 0;
    TapTutorial();
    return true;
}

void BoardAutoPlayer::TapTutorial() {
    if (GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance()) {
        // The spotlight's tap: its step goes on.
        auto next = std::exchange(spot->teachCallBack, nullptr);
        spot->RecoverThis();
        if (next) next();
    } else if (UI_Teach* dialogue = UI_Teach::Instance()) {
        if (GameObject* lifted = dialogue->LiftedObject(); lifted && dialogue->lockBt) {
            if (auto* button = lifted->GetComponent<Button>()) button->onClick.Invoke();
            dialogue->BtCallback();
        } else {
            dialogue->SelfCallback();
        }
    }
}
