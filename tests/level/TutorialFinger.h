#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "level/GameEndUICtrl.h"
#include "level/GameTeachUICtrl.h"
#include "level/GameUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UI_Teach.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "tests/support/FingerBoard.h"

// A player who follows the tutorials with a finger alone: reads each dialogue line and spotlight to
// its end, then taps what the step asks for (the lifted object, else the dialogue box; anywhere for
// a spotlight); on the board drags the path the level teaches, a chain to level 8's champion once
// it is framed, or the chain the built-in player would choose, and presses attack. Everything a tutorial showed is kept in `seen`, in order: a
// dialogue line's text, "spot: " and a spotlight's text, "lift: " and the name of what a line
// without words lifts.
class TutorialFinger {
public:
    std::vector<std::string> seen;

    static BaseConfigs& Run() { return BaseConfigs::GetInstance(); }
    static GameUICtrl* Level() { return Run().gameUICtrl.Get(); }
    static bool Ended() { return GameEndUICtrl::GetInstance() != nullptr; }
    static bool Shown() { return UI_Teach::Instance() || GameTeachUICtrl::GetInstance(); }
    // The player may link and attack: control, no pause, no walk, nothing of a tutorial shown.
    static bool MayAct() {
        BaseRole* hero = Run().baseRole.Get();
        return Level() && Run().isCanCtrlRole && !Run().isPause() && hero && !hero->isAtking && !Shown();
    }
    static bool Finished(int teachId) {
        const auto& done = LocalSaveMgr::accountDat->finishedTeach;
        return std::count(done.begin(), done.end(), teachId) == 1;
    }
    // The texts a tutorial of these words shows, in order ("spot: " for a spotlight's).
    static std::vector<std::string> Words(std::initializer_list<int> ids, const std::string& prefix = "") {
        std::vector<std::string> texts;
        for (int id : ids) texts.push_back(prefix + WordStork::GetWord(id));
        return texts;
    }
    // Whether `part` stands in `seen` in its order (other entries may come between).
    bool SeenInOrder(const std::vector<std::string>& part) const {
        auto at = seen.begin();
        for (const std::string& text : part) {
            at = std::find(at, seen.end(), text);
            if (at == seen.end()) return false;
            ++at;
        }
        return true;
    }
    std::string SeenText() const {
        std::string all;
        for (const std::string& s : seen) all += "\n  " + s;
        return all;
    }

    // Reads and answers one step of the tutorial shown: true when one was shown. A step that does
    // not move on after three answers, or comes straight back three times, is a dead end: the
    // test fails.
    bool Answer() {
        if (GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance()) {
            EXPECT_TRUE(Finger::RunUntil([] {
                GameTeachUICtrl* s = GameTeachUICtrl::GetInstance();
                return !s || !s->textPlaying;
            }, 10, "the spotlight's text typed"));
            spot = GameTeachUICtrl::GetInstance();
            if (!spot) return true;
            if (Repeated(spot, 0, spot->cur_desc)) return false;
            Finger::TapAt(Finger::CentreOf(spot->dialogue.gObject.Get()));
            Finger::Step(2);
            return true;
        }
        UI_Teach* overlay = UI_Teach::Instance();
        if (!overlay) return false;
        EXPECT_TRUE(Finger::RunUntil([overlay] {
            UI_Teach* t = UI_Teach::Instance();
            if (t != overlay || !t) return true;
            const bool wantsLift = t->teachsIndex < static_cast<int>(t->teachs.size()) && t->teachs[t->teachsIndex].button;
            return !t->textPlaying && (!wantsLift || t->LiftedObject());
        }, 10, "the line typed"));
        if (UI_Teach::Instance() != overlay) return true;
        if (overlay->teachsIndex >= static_cast<int>(overlay->teachs.size())) {
            Finger::Step();
            return true;
        }
        const TeachInfo& step = overlay->teachs[overlay->teachsIndex];
        GameObject* lifted = overlay->LiftedObject();
        const std::string text = step.roleId == TeachInfo::kNoSpeaker ? "lift: " + (lifted ? lifted->name : std::string("?"))
                                                                        : step.content;
        if (Repeated(overlay, overlay->teachsIndex, text)) return false;
        Finger::Run(0.3f);  // read
        if (lifted) {
            testing::AssertionResult tapped = Finger::Tap(lifted);
            EXPECT_TRUE(tapped) << "tutorial " << overlay->_teachSaveID << " step " << overlay->teachsIndex << " (" << text << ")";
            if (!tapped) return false;
        } else {
            EXPECT_TRUE(Finger::Tap(overlay->dialogue.gObject.Get()))
                << "tutorial " << overlay->_teachSaveID << " step " << overlay->teachsIndex << " (" << text << ")";
        }
        Finger::Step(2);
        return true;
    }

    // Answers the tutorials as they come until `done` holds; false after `seconds` of game time.
    bool FollowUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            if (!Answer()) Finger::Step();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return done();
    }

    // The level's hint card, tapped away once it may close.
    static bool CloseHintCard() {
        GameUICtrl* level = Level();
        LevelStart_jxTipsCtrl* card = level ? level->ima_levelStart_jxTips.Get() : nullptr;
        if (!card || !card->gameObject()->activeInHierarchy() || !card->isCanClose) return false;
        Finger::Tap(card->gameObject());
        return true;
    }

    // The colour of an ordinary enemy in the cell, 0 for anything else.
    static int Colour(int h, int w) {
        if (!Run().IsInsideBoard(h, w) || Run().mapArray[h][w] != BaseConfigs::MapType_Enemy_Pt) return 0;
        GameObject* obj = Run().MapObjectAt(h, w);
        auto* enemy = obj ? obj->GetComponent<Obs_enemy>() : nullptr;
        return enemy ? static_cast<int>(enemy->enemyType) : 0;
    }
    // A chain of one colour from the hero that ends on the champion with the attack to link it,
    // hero first; empty when the board holds none.
    static std::vector<Finger::Cell> ChainToTheChampion() {
        GameObject* champion = Run().first_vrndz.Get();
        auto* cell = champion ? champion->GetComponent<BaseMapItem>() : nullptr;
        auto* elite = champion ? champion->GetComponent<Obs_enemy_elite>() : nullptr;
        if (!cell || !elite || cell->isDie) return {};
        const Finger::Cell target{cell->high, cell->wide};
        const int colour = static_cast<int>(elite->enemyType);
        BaseRole* hero = Run().baseRole.Get();
        std::vector<Finger::Cell> path{{hero->high, hero->wide}}, best;
        std::vector<std::vector<bool>> used(Run().mapArray.size(), std::vector<bool>(Run().mapArray[0].size(), false));
        int budget = 20000;
        std::function<void(int)> grow = [&](int atk) {
            if (--budget < 0 || !best.empty()) return;
            const Finger::Cell from = path.back();
            if (path.size() > 1 && std::abs(from.first - target.first) <= 1 && std::abs(from.second - target.second) <= 1 &&
                atk >= elite->hp) {
                best = path;
                best.push_back(target);
                return;
            }
            for (int dh = -1; dh <= 1; ++dh)
                for (int dw = -1; dw <= 1; ++dw) {
                    const int h = from.first + dh, w = from.second + dw;
                    if ((dh == 0 && dw == 0) || Colour(h, w) != colour || used[h][w]) continue;
                    used[h][w] = true;
                    path.push_back({h, w});
                    grow(atk + 1);
                    path.pop_back();
                    used[h][w] = false;
                }
        };
        grow(1);
        return best;
    }
    // The cells a finger drags for the next turn, from the hero outwards (the hero first): the path
    // level 1 lights at this step, else the built-in player's chain.
    static std::vector<Finger::Cell> NextPath() {
        BaseRole* hero = Run().baseRole.Get();
        GameUICtrl* level = Level();
        std::vector<Finger::Cell> cells{{hero->high, hero->wide}};
        const GameUICtrl::TeachPath* taught = nullptr;
        if (Run().curGameLevel == 1 && level) {
            if (level->curGameTeachID == 1) taught = &level->level_1_teachHW_1;
            else if (level->curGameTeachID == 2) taught = &level->level_1_teachHW_2;
            else if (level->curGameTeachID == 3) taught = &level->level_1_teachHW_3;
        }
        // Level 8 has framed the champion: the player goes for it whenever a chain reaches it.
        if (Run().curGameLevel == 8 && level && level->curGameTeachID > 9.9f && level->curGameTeachID < 10.1f)
            if (std::vector<Finger::Cell> chain = ChainToTheChampion(); !chain.empty()) return chain;
        if (taught)
            for (const auto& c : *taught) cells.push_back({c[0], c[1]});
        else
            for (const auto& c : BoardAutoPlayer::ChoosePath()) cells.push_back({c[0], c[1]});
        return cells;
    }
    // How many of the path's cells (after the hero) are linked now, in order.
    static size_t LinkedOf(const std::vector<Finger::Cell>& path) {
        const auto& linked = Run().list_curSelect;
        size_t n = 0;
        while (n < linked.size() && n + 1 < path.size() && linked[n].Get() == Run().MapObjectAt(path[n + 1].first, path[n + 1].second))
            ++n;
        return n;
    }

    // One turn by finger: the path dragged (taken up again from its last linked cell when a
    // tutorial stopped the drag), then the attack pressed, or the skip question answered yes for
    // a turn without a chain. False when the player could not act within `seconds`.
    bool PlayTurn(float seconds = 30) {
        if (!FollowUntil([] { return MayAct() || Ended() || CloseHintCard(); }, seconds)) return false;
        if (Ended() || !MayAct()) return true;
        std::vector<Finger::Cell> path = NextPath();
        if (!WaitToReach(path, seconds)) return false;
        if (Ended()) return true;
        for (int tries = 0; tries < 4 && path.size() > 1; ++tries) {
            const size_t done = LinkedOf(path);
            if (done + 1 >= path.size()) break;
            std::vector<Finger::Cell> rest(path.begin() + static_cast<long>(done), path.end());
            EXPECT_TRUE(Finger::DragCells(rest));
            if (!WaitToReach(rest, seconds)) return false;
            if (Ended()) return true;
        }
        if (!MayAct()) return true;
        GameUICtrl* level = Level();
        EXPECT_TRUE(Finger::Tap(level->btn_atk.gObject.Get()));
        if (Run().list_curSelect.empty() && level->Panel_SkipAtk.gObject && level->Panel_SkipAtk.gObject->activeSelf()) {
            Finger::Run(0.4f);
            EXPECT_TRUE(Finger::Tap(level->btn_yesSkinAtk.gObject.Get()));
        }
        return true;
    }
    // Answers the tutorials until the player may act and reach every cell of the path: a player
    // waits until the board is in view again (the camera goes close to a door that opens).
    bool WaitToReach(const std::vector<Finger::Cell>& path, float seconds) {
        return FollowUntil([&path] {
            if (!MayAct()) return Ended();
            return std::all_of(path.begin(), path.end(), [](const Finger::Cell& c) {
                return static_cast<bool>(Finger::CellReachable(c.first, c.second));
            });
        }, seconds);
    }
    // Turns by finger until the result screen opens; false when it did not within `turns` turns.
    bool PlayToTheResult(int turns = 60) {
        for (int turn = 0; turn < turns && !Ended(); ++turn) {
            if (!PlayTurn()) return false;
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return FollowUntil(Ended, 20);
    }

private:
    const void* lastShown_ = nullptr;
    int lastIndex_ = -1;
    std::string lastText_;
    int repeats_ = 0;

    // Records the step shown; true (and a failure) when it is the same step for the fourth time.
    bool Repeated(const void* panel, int index, const std::string& text) {
        if (panel == lastShown_ && index == lastIndex_ && text == lastText_) {
            if (++repeats_ >= 3) {
                ADD_FAILURE() << "the tutorial stays on, or keeps coming back to, \"" << text << "\"";
                return true;
            }
            return false;
        }
        lastShown_ = panel;
        lastIndex_ = index;
        lastText_ = text;
        repeats_ = 0;
        seen.push_back(panel == GameTeachUICtrl::GetInstance() ? "spot: " + text : text);
        return false;
    }
};
