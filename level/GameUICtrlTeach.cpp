// The in-level tutorial script of the level screen: the numbered steps of levels 1, 2, 3, 4 and
// 8, their dialogues and spotlights, the level-1 attack hint and darkening, and the chains that
// give control back at their end.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "level/GameSceneTeachHand.h"
#include "level/GameTeachUICtrl.h"
#include "level/GameUICtrl.h"
#include "level/UI_Teach.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// The item id that step 9 looks for in the equipment bar.
constexpr int kShieldId = 2044;
constexpr int kCaptain = 1;
constexpr int kNova = 2;
constexpr const char* kHeadMarkerPath = "Prefabs/SceneObj/head_tab";
constexpr const char* kHeadMarkerName = "_head";

bool Is(float id, float step) { return std::fabs(id - step) < 1e-3f; }

// [speaker 1, left, voice, word, object, lock] of the script.
TeachInfo Line(const std::string& audio, int word, GameObject* object = nullptr, bool lock = true) {
    // lock has an effect only together with an object; a line without one drops it.
    if (object) return TeachInfo(kCaptain, 0, audio, WordStork::GetWord(word), object, lock);
    return TeachInfo(kCaptain, 0, audio, WordStork::GetWord(word));
}

void Dialogue(int saveId, std::vector<TeachInfo> steps) {
    // Without a panel manager no dialogue opens here, so a WaitTeach_1 started afterwards isn't
    // held up by this call.
    if (DiruRori::UIMgr::Instance()) UI_Teach::EnableTeach(saveId, std::move(steps));
}

// Searches depth first, so a match deep under an early child wins over a later direct child. The
// root's own name isn't tested.
GameObject* FindDeep(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// The door's pointer anchor (its picture's middle), or the door itself when it has none.
GameObject* DoorCentre() {
    Obs_endPoint* door = Configs().endPointCtrl.Get();
    if (!door) return nullptr;
    GameObject* centre = door->centerPoint.Get();
    return centre ? centre : door->gameObject();
}

// The first gem of the path (from its second cell to its next-to-last) between two ordinary
// enemies; `sameColour` tells whether those two share a colour.
bool QualifyingGem(bool& sameColour) {
    // sameColour is written only when the result is true. A gem whose neighbours aren't both
    // enemies is passed over and the search goes on. For the path enemy, gem, enemy the loop runs
    // for i = 1 alone and compares cells 0 and 2; a path of fewer than three cells has no
    // candidate.
    const auto& path = Configs().list_curSelect;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        GameObject* gem = path[i].Get();
        BaseMapItem* cell = gem ? gem->GetComponent<BaseMapItem>() : nullptr;
        if (!cell || cell->mapType != Cfg::MapType_GemStone) continue;
        auto* before = path[i - 1] ? path[i - 1]->GetComponent<Obs_enemy>() : nullptr;
        auto* after = path[i + 1] ? path[i + 1]->GetComponent<Obs_enemy>() : nullptr;
        if (!before || !after) continue;
        sameColour = before->enemyType == after->enemyType;
        return true;
    }
    return false;
}
}  // namespace

// Opens the spotlight on `target`; without a target or a panel manager the chain goes straight on.
static void Spotlight(GameObject* target, int word, float width, float height, float yChange, const std::string& side,
                      std::function<void()> next) {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (ui && target) ui->UICreate(DiruRori::UIModule::UIGameTeach, false);
    GameTeachUICtrl* spot = target ? GameTeachUICtrl::GetInstance() : nullptr;
    if (!spot) {
        if (next) next();
        return;
    }
    // ShowTeach takes yChange between width and height, unlike this function's own order, so keep
    // the arguments as they are.
    spot->ShowTeach(target, WordStork::GetWord(word), std::move(next), width, yChange, height, side);
}

// Starts one tutorial step. Whole positive ids begin a step and store it in curGameTeachID; the
// ids -1, -2, -3, 3.1 and 8.1 are reminders and leave it alone, so WaitTeach_1 afterwards still
// continues the step they belong to. Steps that open a dialogue go on through WaitTeach_1, those
// that open a spotlight through its callback, and step 11 ends with its dialogue. An id not listed
// does nothing.
void GameUICtrl::StartShowTeach(float _showID) {
    auto& cfg = Configs();
    Ref<GameUICtrl> self = this;
    // Turns a member function into a callback that holds a Ref, so a spotlight closed after the
    // screen is gone calls nothing.
    auto then = [self](void (GameUICtrl::*step)()) {
        return [self, step] {
            if (GameUICtrl* ui = self.Get()) (ui->*step)();
        };
    };
    // Call it after Dialogue. The coroutine waits for UI_Teach to be gone, and if started first it
    // could find no dialogue and go straight on.
    auto waitThen = [this] { StartCoroutine(WaitTeach_1(false)); };
    if (Is(_showID, 1)) {
        curGameTeachID = 1;
        Dialogue(201, {Line("pilot08", 8011)});
        waitThen();
    } else if (Is(_showID, -1)) {
        cfg.isCanCtrlRole = false;
        Dialogue(201, {Line("pilot10", 8013)});
        waitThen();
    } else if (Is(_showID, 2)) {
        curGameTeachID = 2;
        Dialogue(202, {Line("pilot12", 8015)});
        waitThen();
    } else if (Is(_showID, -2)) {
        cfg.isCanCtrlRole = false;
        Dialogue(202, {Line("", 8053)});
        waitThen();
    } else if (Is(_showID, 3)) {
        curGameTeachID = 3;
        Spotlight(cfg.first_gemStone.Get(), 8016, 160, 350, 0, "l", then(&GameUICtrl::DoGameTeachID_3_CallBack));
    } else if (Is(_showID, -3)) {
        cfg.isCanCtrlRole = false;
        Dialogue(203, {Line("", 8054)});
        waitThen();
    } else if (Is(_showID, 3.1f)) {
        cfg.isCanCtrlRole = false;
        Dialogue(203, {Line("pilot14_2", 8055)});
        waitThen();
    } else if (Is(_showID, 4)) {
        // After this dialogue WaitTeach_1 moves the spotlight to the door, and
        // DoGameTeachID_4_CallBack then gives control back.
        curGameTeachID = 4;
        cfg.isCanCtrlRole = false;
        Dialogue(203, {Line("pilot16", 8019, FindDeep(transform(), "ima_snBg"), false)});
        waitThen();
    } else if (Is(_showID, 5)) {
        TalkingDataMgr::FinishGuide(10008);
        curGameTeachID = 5;
        cfg.isCanCtrlRole = false;
        Spotlight(DoorCentre(), 8021, 350, 350, 0, "l", then(&GameUICtrl::DoGameTeachID_5_CallBack));
    } else if (Is(_showID, 6)) {
        curGameTeachID = 6;
        cfg.isCanCtrlRole = false;
        // MapObjectAt takes the row first: this is row 3, column 0. DoGameTeachID_6_CallBack_1
        // looks up the same cell, so the two pairs must change together.
        GameObject* box = cfg.MapObjectAt(3, 0);
        Spotlight(box, 8023, 160, 240, 0.4f, "l", then(&GameUICtrl::DoGameTeachID_6_CallBack_1));
        if (auto tmpl = box ? Resources::Load<Template>(kHeadMarkerPath) : nullptr) {
            GameObject* head = Instantiate(tmpl, box);
            // DoGameTeachID_6_CallBack_1 finds the marker among the box's children by this name in
            // order to destroy it.
            head->name = kHeadMarkerName;
            head->transform()->SetLocalPosition({0, 0.6f, 0});
            head->transform()->SetLocalScale({0.5f, 0.5f, 1});
            if (auto* skeleton = head->GetComponent<SkeletonAnimation>()) skeleton->SetSortingOrder(100);
        }
    } else if (Is(_showID, 7)) {
        curGameTeachID = 7;
        cfg.isCanCtrlRole = false;
        Spotlight(cfg.first_anger_enemyPt.Get(), 8026, 160, 350, 0.5f, "l", then(&GameUICtrl::DoGameTeachID_7_CallBack));
    } else if (Is(_showID, 8)) {
        curGameTeachID = 8;
        cfg.isCanCtrlRole = false;
        Obs_box* keyBox = cfg.obs_keyBox.Get();
        Spotlight(keyBox ? keyBox->gameObject() : nullptr, 8056, 160, 350, 0, "l",
                  then(&GameUICtrl::DoGameTeachID_8_CallBack));
    } else if (Is(_showID, 8.1f)) {
        // Two spotlights follow each other on the key box: word 8047 here, then 8048 from
        // DoGameTeach_8D1_CallBack, whose own callback gives control back.
        cfg.isCanCtrlRole = false;
        Obs_box* keyBox = cfg.obs_keyBox.Get();
        Spotlight(keyBox ? keyBox->gameObject() : nullptr, 8047, 160, 350, 0, "l",
                  then(&GameUICtrl::DoGameTeach_8D1_CallBack));
    } else if (Is(_showID, 9)) {
        // Without account data the bar is five zeros, so the shield isn't found. In that case the
        // step is skipped: control is given back and curGameTeachID keeps its old value.
        const std::array<int, 5> bar = LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->equipmentUseList : std::array<int, 5>{};
        auto slot = std::find(bar.begin(), bar.end(), kShieldId);
        if (slot == bar.end()) {
            cfg.isCanCtrlRole = true;
            return;
        }
        curGameTeachID = 9;
        cfg.isCanCtrlRole = false;
        // The button's name carries the slot's zero-based index: a shield in the third slot gives
        // btn_skill_2.
        GameObject* skill = FindDeep(transform(), "btn_skill_" + std::to_string(slot - bar.begin()));
        // Attaches the skill button to a line only if lift is set and the button was found;
        // otherwise the line is text alone. The first two lines ask for the button, the third
        // doesn't.
        auto nova = [skill](const char* audio, int word, bool lift) {
            return lift && skill ? TeachInfo(kNova, 0, audio, WordStork::GetWord(word), skill, true)
                                 : TeachInfo(kNova, 0, audio, WordStork::GetWord(word));
        };
        Dialogue(207, {nova("nova4", 8039, true), nova("nova5", 8040, true), nova("nova6", 8041, false)});
        waitThen();
    } else if (Is(_showID, 10)) {
        curGameTeachID = 10;
        cfg.isCanCtrlRole = false;
        Spotlight(cfg.first_vrndz.Get(), 8057, 160, 210, 0.7f, "l", then(&GameUICtrl::DoGameTeachID_10_CallBack));
    } else if (Is(_showID, 11)) {
        // Once, after step 10: two champions falling in one turn start it one time.
        if (!Is(curGameTeachID, 10)) return;
        curGameTeachID = 11;
        Dialogue(208, {Line("", 8058, FindDeep(transform(), "ima_sn_z_bg"))});
    }
}

// Waits for the dialogue to close, then picks the continuation from curGameTeachID as it is at
// that moment, not as it was at the start. _isQzEnd matters only in step 1, which passes here
// twice: false leads to the spotlight on the hero, true to control and the darkened board.
// Reminder -1 passes false, so it shows the hero spotlight again.
Routine GameUICtrl::WaitTeach_1(bool _isQzEnd) {
    co_await WaitUntil{[] { return UI_Teach::Instance() == nullptr; }};
    auto& cfg = Configs();
    Ref<GameUICtrl> self = this;
    if (Is(curGameTeachID, 1) && !_isQzEnd) {
        BaseRole* hero = cfg.baseRole.Get();
        Spotlight(hero ? hero->gameObject() : nullptr, 8012, 160, 280, 1, "l", [self] {
            if (GameUICtrl* ui = self.Get()) ui->DoGameTeachID_1_CallBack();
        });
        // The hand belongs to the spotlight panel, so it can be asked for only after Spotlight has
        // opened it. With no hero or no panel manager there may be none, hence the check.
        if (GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance()) spot->ShowHand();
    } else if (Is(curGameTeachID, 1)) {
        cfg.isCanCtrlRole = true;
        ShowLevel_1_TeachBlack(level_1_teachHW_1);
    } else if (Is(curGameTeachID, 2)) {
        cfg.isCanCtrlRole = true;
        ShowLevel_1_TeachBlack(level_1_teachHW_2);
    } else if (Is(curGameTeachID, 3)) {
        cfg.isCanCtrlRole = true;
        ShowLevel_1_TeachBlack(level_1_teachHW_3);
    } else if (Is(curGameTeachID, 4)) {
        // Step 4 keeps control locked here; it returns when the door spotlight ends.
        Spotlight(DoorCentre(), 8020, 350, 350, 0, "l", [self] {
            if (GameUICtrl* ui = self.Get()) ui->DoGameTeachID_4_CallBack();
        });
    } else if (Is(curGameTeachID, 5)) {
        TalkingDataMgr::FinishGuide(10009);
        cfg.isCanCtrlRole = true;
    } else {
        // Steps 8 and 9 end here, with nothing left to do but unlock the controls.
        cfg.isCanCtrlRole = true;
    }
}

void GameUICtrl::DoGameTeachID_1_CallBack() {
    Dialogue(201, {Line("pilot10", 8013)});
    // Passing true takes the second step 1 branch in WaitTeach_1. With false the hero spotlight
    // would open again and lead back here without end.
    StartCoroutine(WaitTeach_1(true));
}

// The step's second part: two lines of dialogue, after which WaitTeach_1 unlocks the controls and
// darkens the board around level_1_teachHW_3.
void GameUICtrl::DoGameTeachID_3_CallBack() {
    Dialogue(203, {Line("pilot14", 8017), Line("pilot14_1", 8059)});
    StartCoroutine(WaitTeach_1(false));
}

void GameUICtrl::DoGameTeachID_4_CallBack() { Configs().isCanCtrlRole = true; }

void GameUICtrl::DoGameTeachID_5_CallBack() {
    Dialogue(204, {Line("pilot19", 8022)});
    StartCoroutine(WaitTeach_1(false));
}

// Runs when the box spotlight ends: takes the marker off the box and hands control to the player.
void GameUICtrl::DoGameTeachID_6_CallBack_1() {
    if (GameObject* box = Configs().MapObjectAt(3, 0))
        if (Transform* head = box->transform()->Find(kHeadMarkerName)) Destroy(head->gameObject());
    Configs().isCanCtrlRole = true;
}

// The second half of step 6. Control is locked for a one-second pause and two spotlights on the
// path's last cell, words 8024 and 8025, and Invoke_DoGameTeachID_6_CallBack_4 unlocks it.
void GameUICtrl::DoGameTeachID_6_CallBack_2() {
    Configs().isCanCtrlRole = false;
    INVOKE(Invoke_DoGameTeachID_6_CallBack_2, 1.0f);
}

// The spotlight on the path's last cell, its speaker on the side away from it.
static void LastLinkSpotlight(GameUICtrl* ui, int word, void (GameUICtrl::*next)()) {
    // The path is read anew on each call. If it is empty, last is null and Spotlight calls next at
    // once, so the chain still reaches its unlocking end.
    const auto& path = Configs().list_curSelect;
    GameObject* last = path.empty() ? nullptr : path.back().Get();
    BaseMapItem* cell = last ? last->GetComponent<BaseMapItem>() : nullptr;
    Ref<GameUICtrl> self = ui;
    // The board is split at column 4: a cell in column 3 gives "r", one in column 4 gives "l", and
    // so does a missing cell.
    Spotlight(last, word, 180, 230, 0.5f, cell && cell->wide < 4 ? "r" : "l", [self, next] {
        if (GameUICtrl* u = self.Get()) (u->*next)();
    });
}

void GameUICtrl::Invoke_DoGameTeachID_6_CallBack_2() {
    LastLinkSpotlight(this, 8024, &GameUICtrl::Invoke_DoGameTeachID_6_CallBack_3);
}

void GameUICtrl::Invoke_DoGameTeachID_6_CallBack_3() {
    LastLinkSpotlight(this, 8025, &GameUICtrl::Invoke_DoGameTeachID_6_CallBack_4);
}

void GameUICtrl::Invoke_DoGameTeachID_6_CallBack_4() { Configs().isCanCtrlRole = true; }

// Shows the enemy's danger tips first, then opens a second spotlight on it, 420 wide instead of
// 160. Control stays locked until that one ends.
void GameUICtrl::DoGameTeachID_7_CallBack() {
    auto& cfg = Configs();
    cfg.isCanCtrlRole = false;
    GameObject* angry = cfg.first_anger_enemyPt.Get();
    if (auto* enemy = angry ? angry->GetComponent<Obs_enemy>() : nullptr) enemy->ShowDangerTips();
    Ref<GameUICtrl> self = this;
    Spotlight(angry, 8027, 420, 350, 0.5f, "l", [self] {
        if (GameUICtrl* ui = self.Get()) ui->DoGameTeachID_7_CallBack_1();
    });
}

void GameUICtrl::DoGameTeachID_7_CallBack_1() { Configs().isCanCtrlRole = true; }

// Step 8 goes from the key box to the cell at row 5, column 4, then to a dialogue, and WaitTeach_1
// unlocks the controls.
void GameUICtrl::DoGameTeachID_8_CallBack() {
    Ref<GameUICtrl> self = this;
    Spotlight(Configs().MapObjectAt(5, 4), 8061, 160, 350, 0.5f, "l", [self] {
        if (GameUICtrl* ui = self.Get()) ui->DoGameTeachID_8_CallBack_1();
    });
}

void GameUICtrl::DoGameTeachID_8_CallBack_1() {
    Dialogue(206, {Line("pilot26", 8029)});
    StartCoroutine(WaitTeach_1(false));
}

void GameUICtrl::DoGameTeach_8D1_CallBack() {
    Obs_box* keyBox = Configs().obs_keyBox.Get();
    Ref<GameUICtrl> self = this;
    Spotlight(keyBox ? keyBox->gameObject() : nullptr, 8048, 160, 350, 0, "l", [self] {
        if (GameUICtrl* ui = self.Get()) ui->DoGameTeach_8D1_CallBack_1();
    });
}

void GameUICtrl::DoGameTeach_8D1_CallBack_1() { Configs().isCanCtrlRole = true; }

void GameUICtrl::DoGameTeachID_10_CallBack() { Configs().isCanCtrlRole = true; }

// --- level 1: the attack hint, the attack gate and the darkening ---------------------------------

void GameUICtrl::ShowBtnAtkTeach(int _showID) {
    // Both tables are indexed by _showID - 1: hint 2 uses save id 202 and guide step 10006. The
    // range check below must stay ahead of that indexing.
    static const int kSaveIds[] = {201, 202, 203};
    static const int kGuideSteps[] = {10005, 10006, 10007};
    if (_showID < 1 || _showID > 3) return;
    // Nothing in this method unlocks the controls again. DetectionAtkTeach has an exception for
    // this state, which lets an attack through while the hint is open and the step's rule is met.
    Configs().isCanCtrlRole = false;
    // The button goes by two names. BtnAtk is the one that Build creates.
    GameObject* attack = FindDeep(transform(), "btn_atk");
    if (!attack) attack = FindDeep(transform(), "BtnAtk");
    // The box height is the button's y, cut to a whole number, plus 500: 12.7 gives 512.
    const int boxY = attack ? static_cast<int>(attack->transform()->position().y) + 500 : 0;
    std::vector<TeachInfo> steps;
    if (attack) steps.emplace_back(kCaptain, 0, "pilot11", WordStork::GetWord(8014), attack, boxY, true);
    else steps.push_back(Line("pilot11", 8014));
    Dialogue(kSaveIds[_showID - 1], std::move(steps));
    TalkingDataMgr::FinishGuide(kGuideSteps[_showID - 1]);
    AllHideLevel_1_TeachBlack();
}

// Returns true when the controls are locked or a reminder was started, and false when the attack
// may go on. Outside level 1 of the level mode only the lock counts. In level 1, step 1 needs a
// path of at least 5 cells, step 2 at least 10, and step 3 a gem between two enemies of different
// colours.
bool GameUICtrl::DetectionAtkTeach() {
    auto& cfg = Configs();
    const bool level1 = cfg.curGameLevel == 1 && cfg.gameType == Cfg::GameType::LevelMode;
    const size_t n = cfg.list_curSelect.size();
    bool sameColour = false;
    // Both flags can be true only in step 3 of level 1; elsewhere the path isn't searched and
    // sameColour stays false.
    const bool gem = level1 && Is(curGameTeachID, 3) && QualifyingGem(sameColour);
    if (!cfg.isCanCtrlRole) {
        // Without a panel manager no dialogue can open: the step's rule alone decides.
        const bool overlayOpen = UI_Teach::Instance() || !DiruRori::UIMgr::Instance();
        if (!level1 || !overlayOpen) return true;
        // Reached with the controls locked by an open hint. If the rule holds, the code falls
        // through the checks below, none of which then applies, and returns false.
        const bool ruleMet = (Is(curGameTeachID, 1) && n >= 5) || (Is(curGameTeachID, 2) && n >= 10) ||
                             (Is(curGameTeachID, 3) && gem && !sameColour);
        if (gem && sameColour) {
            StartShowTeach(3.1f);
            return true;
        }
        if (!ruleMet) return true;
    }
    if (!level1) return false;
    // The counterpart of the rule above for unlocked controls: 4 cells start reminder -1, 5 pass.
    if (Is(curGameTeachID, 1) && n <= 4) {
        StartShowTeach(-1);
        return true;
    }
    if (Is(curGameTeachID, 2) && n <= 9) {
        StartShowTeach(-2);
        return true;
    }
    // Step 3 has two reminders: -3 when the path has no fitting gem, 3.1 when it has one but both
    // neighbours share a colour.
    if (Is(curGameTeachID, 3) && !gem) {
        StartShowTeach(-3);
        return true;
    }
    if (gem && sameColour) {
        StartShowTeach(3.1f);
        return true;
    }
    return false;
}

// Shows the hand along the given path and darkens the other cells. The hand is created on first
// use and kept in gameSceneTeachHand; later calls reuse it, and since AllHideLevel_1_TeachBlack
// deactivates it, it has to be activated again before InitState.
void GameUICtrl::ShowLevel_1_TeachBlack(const TeachPath& _trachHW) {
    auto& cfg = Configs();
    GameSceneTeachHand* hand = gameSceneTeachHand.Get();
    if (!hand)
        if (auto tmpl = Resources::Load<Template>(GameSceneTeachHand::kPrefabPath)) {
            GameObject* made = Instantiate(tmpl, cfg.MapOthers.Get());
            hand = made ? made->GetComponent<GameSceneTeachHand>() : nullptr;
            gameSceneTeachHand = hand;
        }
    if (hand) {
        hand->gameObject()->SetActive(true);
        hand->InitState(_trachHW);
    }
    Show_tBlackBg(false);
    for (int h = 0; h < static_cast<int>(cfg.mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(cfg.mapArray[h].size()); ++w) {
            // The hero stays lit: the hand starts from it.
            if (cfg.mapArray[h][w] == Cfg::MapType_None || cfg.mapArray[h][w] == Cfg::MapType_Player) continue;
            GameObject* obj = cfg.MapObjectAt(h, w);
            BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
            if (!cell) continue;
            // Path entries are {row, column}, the same order as mapArray, so the entry {2, 3}
            // matches mapArray[2][3].
            const bool onPath = std::find(_trachHW.begin(), _trachHW.end(), std::array<int, 2>{h, w}) != _trachHW.end();
            cell->Change_level_1_gamescene_black_show(!onPath, 2);
        }
}

// Undoes ShowLevel_1_TeachBlack. It skips no map type and takes no path: cells that were never
// darkened are cleared too, so it can be called whatever path was shown, or with no hand made yet.
void GameUICtrl::AllHideLevel_1_TeachBlack() {
    auto& cfg = Configs();
    if (GameSceneTeachHand* hand = gameSceneTeachHand.Get()) {
        hand->StopMove();
        hand->gameObject()->SetActive(false);
    }
    Hide_tBlackBg(false);
    for (int h = 0; h < static_cast<int>(cfg.mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(cfg.mapArray[h].size()); ++w) {
            GameObject* obj = cfg.MapObjectAt(h, w);
            if (BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr)
                cell->Change_level_1_gamescene_black_show(false, 2);
        }
}
