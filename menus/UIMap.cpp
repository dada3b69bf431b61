/*
 * Runs the chapter map: it shows one chapter's page, counts that chapter's goals, and opens the
 * windows from which levels are started. Refresh builds the page if there is none and redraws the
 * rest from the account save; SwitchChapter swaps pages and then calls it. SelectLevel fills the
 * level window, or lets IsUnlockBossLevel show what a boss level still needs. The fight button
 * launches selectedLevelId, while the start button launches the save's unlockLevelId. The boss
 * gate reads currentChapterId and the third goal counter, so CountChapter must have run for that
 * chapter first.
 */
#include "menus/UIMap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/BaseConfigs.h"
#include "board/LevelLauncher.h"
#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/ReadConfigs.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UI_Tips.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/UI_Teach.h"
#include "core/ui/UiWidgets.h"
#include "menus/TaskCellView.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_gameTicket.h"
#include "menus/UIPart_goods.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UIPart_rewardLevelItem.h"
#include "menus/UITreatment.h"
#include "menus/UI_Set.h"

using DiruRori::UIMgr;
using DiruRori::UIModule;
using Ostframework::ConfigLoadMgr;

namespace {
using UiWidgets::SetShown;
constexpr int kCoin = 1001;
constexpr int kFeatureClinic = 2;
constexpr int kFeatureWorkshop = 4;
// Goods ids for the tips of the three goal counters, in the order of the counters in Start.
constexpr int kGoalTips[] = {1017, 1018, 1013};
constexpr int kMapTeach = 102;
constexpr int kWorkshopTeach = 103;
constexpr int kBossTeach = 105;
// The value of UI_Teach::nextTeachTag at which RefreshTeach shows the last workshop step.
constexpr int kWorkshopLastTag = 1034;
constexpr float kWindowRise = 200.0f;
constexpr float kRewardSize = 90.0f;
// The chapter number is appended, so chapter 3 loads "UIPrefabs/UIPart_map3". A chapter added to
// the table needs a template of that name.
const std::string kPagePrefix = "UIPrefabs/UIPart_map";

bool Holds(const std::vector<int>& p_list, int p_value) {
    return std::find(p_list.begin(), p_list.end(), p_value) != p_list.end();
}

// Reads the account without a null check, as much of this panel does, so the save must be loaded
// before the map opens.
bool HasFeature(int p_feature) { return Holds(LocalSaveMgr::accountDat->functionActive, p_feature); }

bool Finished(int p_teachId) { return Holds(LocalSaveMgr::accountDat->finishedTeach, p_teachId); }

// Refresh can run again while a tutorial is open; without this test it would enable the same
// tutorial again.
void Teach(int p_teachId, const std::vector<TeachInfo>& p_steps) {
    if (UI_Teach* open = UI_Teach::Instance(); open && open->_teachSaveID == p_teachId) return;
    UI_Teach::EnableTeach(p_teachId, p_steps);
}

std::string Word(int p_id) { return WordStork::GetWord(p_id); }

// "{0}/{1}"-style texts with two values.
std::string Format2(std::string p_text, const std::string& p_0, const std::string& p_1) {
    // The search goes on behind the inserted text, so a value that contains its own key cannot
    // loop forever. "{0}/{1}" with "3" and "8" becomes "3/8".
    for (auto [key, value] : {std::pair{std::string("{0}"), p_0}, std::pair{std::string("{1}"), p_1}})
        for (size_t at = p_text.find(key); at != std::string::npos; at = p_text.find(key, at + value.size()))
            p_text.replace(at, key.size(), value);
    return p_text;
}

std::string CountText(int p_done, int p_total) { return std::to_string(p_done) + "/" + std::to_string(p_total); }

void Place(E& p_handle, float p_x, float p_y) {
    if (RectTransform* rt = p_handle.eRectTransform()) rt->SetAnchoredPosition(Vector2(p_x, p_y));
}

// Null when the level has no parsed config; SelectLevel then shows a target of 0.
const Level_ReadConfigs* ParsedLevel(int p_levelId) {
    const auto& levels = ReadConfigs::GetInstance().cof_Level;
    auto it = levels.find(p_levelId);
    return it == levels.end() ? nullptr : it->second.get();
}
}  // namespace

// The count is the first number of the second list, or the second number of a single list: {{3},
// {15}} and {{3, 15}} both give 15. {{3}}, {{3}, {}} and an empty task give 0.
int UIMap::TargetCount(const std::vector<std::vector<int>>& p_task) {
    if (p_task.size() > 1) return p_task[1].empty() ? 0 : p_task[1][0];
    if (!p_task.empty() && p_task[0].size() > 1) return p_task[0][1];
    return 0;
}

std::vector<int> UIMap::LevelIds(const std::string& p_json) {
    std::vector<int> ids;
    // Parsing without exceptions turns malformed text into a value that is not an array, so it
    // gives an empty list. Entries that are not integers are skipped: [3, "x", 7] gives 3 and 7.
    nlohmann::json list = nlohmann::json::parse(p_json, nullptr, false);
    if (!list.is_array()) return ids;
    for (const nlohmann::json& id : list)
        if (id.is_number_integer()) ids.push_back(id.get<int>());
    return ids;
}

int UIMap::ChapterCount() { return static_cast<int>(ConfigLoadMgr::mapConfigMgr.list.size()); }

void UIMap::Awake() {
    UI_MapBase::Awake();
    TakeInstance();
}

void UIMap::Start() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_2", ConstData::menuMusicVolume);
    TakeInstance();
    home.eButton()->onClick.AddListener([this] { BtHomeCallback(); });
    hero.eButton()->onClick.AddListener([this] { BtHeroCallback(); });
    start.eButton()->onClick.AddListener([this] { BtStartCallback(); });
    set.eButton()->onClick.AddListener([this] { BtSetCallback(); });
    ButtonFight.eButton()->onClick.AddListener([this] { BtFightCallback(); });
    switchLeft.eButton()->onClick.AddListener([this] { BtSwitchLeftCallback(); });
    switchRight.eButton()->onClick.AddListener([this] { BtSwitchRightCallback(); });
    levelSelectBan.eButton()->onClick.AddListener([this] { SelectBanCallback(); });
    // This array ends with Start, so the click handlers copy the object reference and goods id out
    // of it. The position is read at the tap, which puts the tip where the counter is then.
    E* counters[] = {&Text_task1Count, &Text_task2Count, &Text_task3Count};
    for (int k = 0; k < 3; ++k)
        counters[k]->eButton()->onClick.AddListener([counter = counters[k]->gObject, goods = kGoalTips[k]] {
            if (GameObject* go = counter.Get()) UI_Tips::CreateGoodsTip(goods, go->transform()->position());
        });
    // With 3 chapters and 5 dots, the last two dots are hidden.
    for (size_t i = 0; i < pointsArray.size(); ++i) SetShown(pointsArray[i], static_cast<int>(i) < ChapterCount());
}

// Returns null when the layer, the template or its UIPart_map is missing, so callers must test the
// page.
UIPart_map* UIMap::NewPage(int p_chapter, float p_x) {
    GameObject* layer = mapLayer.gObject.Get();
    auto page = Resources::Load<Template>(kPagePrefix + std::to_string(p_chapter));
    if (!layer || !page) return nullptr;
    GameObject* go = Instantiate(page, layer);
    go->transform()->SetLocalPosition(Vector3(p_x, 0, 0));
    UIPart_map* map = go->GetComponent<UIPart_map>();
    if (map) map->Set(p_chapter, this);
    return map;
}

void UIMap::Refresh() {
    const AccountSave& save = *LocalSaveMgr::accountDat;
    // At least 1, so that the clamp below never gets an upper limit under its lower one, even with
    // an empty chapter table.
    const int chapters = std::max(1, ChapterCount());
    // Every refresh closes an open level or boss window together with the cover behind it.
    SetShown(levelSelect, false);
    SetShown(bossUnlock, false);
    SetShown(levelSelectBan, false);

    SetShown(hero, HasFeature(kFeatureClinic));
    SetShown(home, HasFeature(kFeatureWorkshop));
    SetShown(homeRedPoint, LocalSaveMgr::EquipmentTip(-1));
    SetShown(clinicRedPoint, !LocalSaveMgr::IsHeroHpEnough(-1));

    // Taken on the first refresh, and also when SwitchChapter could not make its page: the map
    // then falls back to the unlocked chapter. Leftover children of the layer are removed before
    // the new page is added; going backwards keeps the indexes still to visit valid.
    if (!currentChapterMap) {
        currentChapterId = std::clamp(save.unlockChapter, 1, chapters);
        if (GameObject* layer = mapLayer.gObject.Get())
            for (int i = layer->transform()->childCount() - 1; i >= 0; --i)
                Object::Destroy(layer->transform()->GetChild(i)->gameObject());
        currentChapterMap = NewPage(currentChapterId, 0);
    }
    if (currentChapterId - 1 < static_cast<int>(pointsArray.size()))
        if (Toggle* dot = pointsArray[currentChapterId - 1].eToggle()) dot->SetIsOn(true);

    // The arrows wrap around. With 3 chapters and chapter 1 shown, left leads to 3 and right to 2;
    // if unlockChapter is 2, the left arrow gets map_icon_7 and the right one map_icon_6.
    const int left = currentChapterId == 1 ? chapters : currentChapterId - 1;
    const int right = currentChapterId == chapters ? 1 : currentChapterId + 1;
    if (Image* arrow = switchLeft.eImage()) arrow->SetSprite(left > save.unlockChapter ? "map_icon_7" : "map_icon_6");
    if (Image* arrow = switchRight.eImage()) arrow->SetSprite(right > save.unlockChapter ? "map_icon_7" : "map_icon_6");
    if (const MapConfig* chapter = ConfigLoadMgr::mapConfigMgr.GetData(currentChapterId))
        if (Text* name = mapName.eText()) name->SetText(Word(chapter->mapNameId));

    // Has to come before the counter texts below, and leaves the third counter ready for a boss
    // level tapped on this page.
    CountChapter(currentChapterId);
    for (size_t i = 0; i < rewardLevelsArray.size(); ++i)
        if (auto* entry = rewardLevelsArray[i].eRewardLevelItem())
            entry->Set(RewardLevel(currentChapterId, static_cast<int>(i)));
    Text_task1Count.eText()->SetText(CountText(_task1CompletedCount, _task1TotalCount));
    Text_task2Count.eText()->SetText(CountText(_task2CompletedCount, _task2TotalCount));
    Text_task3Count.eText()->SetText(CountText(_task3CompletedCount, _task3TotalCount));

    if (auto* coins = vornCoin.eGoods()) coins->Set(LocalSaveMgr::GetGoodsCount(kCoin));
    if (UIPartHeroHp* hp = heroHp.eUIPartHeroHp()) hp->Refresh();
    if (UIPart_common_bottomMenu* bar = bottomMenu.eBottomMenu()) bar->Refresh();
    if (auto* tickets = gameTicket.eGameTicket()) tickets->RefreshUI();
    // Comes last because the map tutorial points at a node of the page built above.
    RefreshTeach();
}

void UIMap::RefreshTeach() {
    if (!Finished(kMapTeach)) {
        GameObject* firstNode = nullptr;
        // The first step points at the page's first node, and at nothing if the page is missing or
        // has no nodes.
        if (UIPart_map* page = currentChapterMap.Get(); page && !page->mapTags.empty())
            if (UIPart_mapTag* tag = page->mapTags.front().Get()) firstNode = tag->gameObject();
        Teach(kMapTeach, {TeachInfo(1, 0, "pilot06", Word(8009), firstNode, true),
                          TeachInfo(1, 0, "pilot07", Word(8010), ButtonFight.gObject.Get(), true)});
    }
    if (UI_Teach::nextTeachTag == kWorkshopLastTag) {
        Teach(kWorkshopTeach, {TeachInfo(1, 0, "pilot29", Word(8038))});
        // Cleared so that later refreshes do not show the closing step again.
        UI_Teach::nextTeachTag = -1;
    }
}

// Starts from zero and adds up two ranges of ids, the chapter's ordinary levels and its reward
// levels. Calling it for another chapter overwrites the counters, which BtStartCallback uses and
// then undoes.
void UIMap::CountChapter(int p_chapter) {
    _task1CompletedCount = _task2CompletedCount = _task3CompletedCount = 0;
    _task1TotalCount = _task2TotalCount = _task3TotalCount = 0;
    CalcTaskCount(FirstLevel(p_chapter), LastLevel(p_chapter));
    CalcTaskCount(RewardLevel(p_chapter, 0), RewardLevel(p_chapter, kRewardLevels - 1));
    // The done counts come from the save and the totals from the table, so they can disagree; the
    // cap prevents a text such as 9/8.
    _task1CompletedCount = std::min(_task1CompletedCount, _task1TotalCount);
    _task2CompletedCount = std::min(_task2CompletedCount, _task2TotalCount);
    _task3CompletedCount = std::min(_task3CompletedCount, _task3TotalCount);
}

// Adds to the counters without resetting them, so that CountChapter can call it once per range.
// Both ends of the range are included, and ids missing from the save or the table add nothing on
// that side.
void UIMap::CalcTaskCount(int p_mapStartLevel, int p_mapEndLevel) {
    const AccountSave& save = *LocalSaveMgr::accountDat;
    int* done[] = {&_task1CompletedCount, &_task2CompletedCount, &_task3CompletedCount};
    int* total[] = {&_task1TotalCount, &_task2TotalCount, &_task3TotalCount};
    for (int id = p_mapStartLevel; id <= p_mapEndLevel; ++id) {
        if (const LevelDat* passed = save.levelDats.Get(id))
            for (int k = 1; k <= 3; ++k)
                if (Holds(passed->completedTask, k)) ++*done[k - 1];
        if (const Cof_Level* row = ConfigLoadMgr::cof_LevelManager.GetData(id))
            for (char c : row->advanced_task)
                if (c >= '1' && c <= '3') ++*total[c - '1'];
    }
}

void UIMap::SwitchChapter(int p_step) {
    const int chapters = std::max(1, ChapterCount());
    // Steps past either end wrap around: with 3 chapters, 3 plus 1 gives 1 and 1 minus 1 gives 3.
    currentChapterId += p_step;
    if (currentChapterId < 1) currentChapterId = chapters;
    if (currentChapterId > chapters) currentChapterId = 1;
    // The old page leaves the way the finger goes; the new one comes from the other side.
    const int dir = p_step < 0 ? 1 : -1;
    if (UIPart_map* old = currentChapterMap.Get()) old->ToHide(dir);
    // For a step of 1, dir is -1 and the new page starts one page width to the right; for -1 it
    // starts to the left. It must be stored before Refresh, which would otherwise clear the layer
    // and build a page of its own.
    currentChapterMap = NewPage(currentChapterId, -dir * UIPart_map::kPageWidth);
    if (UIPart_map* page = currentChapterMap.Get()) page->ToShow(dir);
    Refresh();
}

void UIMap::BtSwitchLeftCallback() { SwitchChapter(-1); }

void UIMap::BtSwitchRightCallback() { SwitchChapter(1); }

void UIMap::ShowAt(E& p_window, const Vector3& p_pos) {
    if (GameObject* go = p_window.gObject.Get()) {
        // The node's position comes in world space and is turned into this panel's space, where
        // the rise and the margins are measured.
        Vector3 local = transform()->InverseTransformPoint(p_pos);
        local.y += kWindowRise;
        local.z = 0;
        // A node near the page's edge would push the window half off the screen: keep it whole,
        // a margin in from the edges.
        auto* panel = GetComponent<RectTransform>();
        auto* own = go->GetComponent<RectTransform>();
        if (panel && own) {
            constexpr float kMargin = 30.0f;
            Rect area = panel->rect();
            area = Rect{area.x + kMargin, area.y + kMargin, area.width - 2 * kMargin, area.height - 2 * kMargin};
            const Rect box = own->rect();
            // With an area from -510 to 510 and a window from -200 to 200 around its pivot, x is
            // held between -310 and 310, so a node at 450 gets its window at 310. A window wider
            // than the area is not clamped, since the limits would be reversed.
            if (box.width <= area.width) local.x = std::clamp(local.x, area.xMin() - box.xMin(), area.xMax() - box.xMax());
            if (box.height <= area.height)
                local.y = std::clamp(local.y, area.yMin() - box.yMin(), area.yMax() - box.yMax());
        }
        go->transform()->SetLocalPosition(local);
        go->SetActive(true);
    }
    // The cover takes the tap that closes the window, through SelectBanCallback.
    SetShown(levelSelectBan, true);
}

void UIMap::SelectLevel(int p_levelId, const Vector3& p_pos) {
    if (p_levelId == 1) TalkingDataMgr::FinishGuide(10003);
    if (p_levelId == 2) TalkingDataMgr::FinishGuide(10012);
    // Remembered for BtFightCallback, which gets no level of its own.
    selectedLevelId = p_levelId;
    const Cof_Level* row = ConfigLoadMgr::cof_LevelManager.GetData(p_levelId);
    if (!row) return;
    // A locked boss level has already opened its own window inside this call, so the level window
    // stays closed.
    if (IsBossLevel(p_levelId) && !IsUnlockBossLevel(*row, p_pos)) return;
    ShowAt(levelSelect, p_pos);

    const AccountSave& save = *LocalSaveMgr::accountDat;
    const LevelDat* passed = save.levelDats.Get(p_levelId);
    const Level_ReadConfigs* parsed = ParsedLevel(p_levelId);
    for (int k = 1; k <= 3 && k <= static_cast<int>(taskIconArray.size()); ++k) {
        E& icon = taskIconArray[k - 1];
        // The picture depends on the goals reached in the save, while visibility depends on the
        // goals the level has. Without a parsed config the visibility is left alone.
        const bool reached = passed && Holds(passed->completedTask, k);
        icon.eImage()->SetSprite(UIPart_mapTag::TaskSprite(k, reached));
        if (parsed) SetShown(icon, Holds(parsed->advanced_task, k));
        icon.eImage()->SetNativeSize();
    }

    const std::vector<GoodsDat> rewards = TaskCellView::ParseRewards(row->LevelReward);
    for (size_t i = 0; i < rewardArray.size(); ++i) {
        // Cells beyond the number of rewards are hidden, as they may still show those of the level
        // chosen before.
        SetShown(rewardArray[i], i < rewards.size());
        if (i < rewards.size())
            if (auto* goods = rewardArray[i].eGoods()) goods->Set(rewards[i], kRewardSize);
    }

    // The window is reused, so it first goes back to the layout without a special reward;
    // otherwise the shift to the left made below would carry over to the next level.
    SetShown(Text_sp, false);
    SetShown(geted_sp, false);
    SetShown(reward_sp, false);
    Place(Text_, 0, -50);
    Place(reward, 0, -108);

    const std::string target = "<size=45>x</size>";
    bool special = false;
    int specialWord = 0;
    if (p_levelId < kFirstRewardLevel) {
        // The level name is added to the word as {1}, so that one Format2 call fills in the number
        // and the name.
        Text_levelID.eText()->SetText(Format2(Word(10045) + ": {1}", std::to_string(p_levelId), Word(row->lvNameId)));
        Text_targetNum.eText()->SetText(target + std::to_string(parsed ? TargetCount(parsed->basic_task) : 0));
        // An empty text and "{}" both mean that an ordinary level has no special reward. Reward
        // levels show the special part regardless.
        special = row->SpReward != "{}" && !row->SpReward.empty();
        specialWord = 10129;
    } else {
        // Reward levels are titled by name without their id, and their target comes from sp_task
        // instead of basic_task.
        Text_levelID.eText()->SetText(WordStork::Format(Word(10127), Word(row->lvNameId)));
        Text_targetNum.eText()->SetText(target + std::to_string(parsed ? TargetCount(parsed->sp_task) : 0));
        special = true;
        specialWord = 10128;
    }
    if (special) {
        SetShown(reward_sp, true);
        SetShown(Text_sp, true);
        Text_sp.eText()->SetText(Word(specialWord));
        Place(Text_, -110, -50);
        Place(reward, -110, -108);
        nlohmann::json sp = nlohmann::json::parse(row->SpReward, nullptr, false);
        // A missing id reads as null and fails the integer test, so malformed or empty reward text
        // leaves the cell's content alone. A missing count is taken as 0.
        if (sp.is_object() && sp.value("id", nlohmann::json()).is_number_integer())
            if (auto* goods = reward_sp.eGoods())
                goods->Set(GoodsDat(sp["id"].get<int>(), sp.value("count", 0)), kRewardSize);
        // A 4 among the completed tasks marks the special reward as received.
        SetShown(geted_sp, passed && Holds(passed->completedTask, 4));
    }
    if (DiruRori::Global* global = DiruRori::Global::Instance())
        global->SetSprite(smileIcon.eImage(), row->enemy_target, 130, 0, {1.2f});
}

// More than a test: when the level is locked, it also opens the window that lists what is missing.
// The level opens once the required levels are in the save and the chapter's third goal count is
// high enough.
bool UIMap::IsUnlockBossLevel(const Cof_Level& p_levelCg, const Vector3& p_pos) {
    const AccountSave& save = *LocalSaveMgr::accountDat;
    const std::vector<int> needs = LevelIds(p_levelCg.unlock_level);
    // An empty or unreadable list of required levels counts as cleared, and a chapter without a
    // table row asks for a count of 0.
    const bool cleared = std::all_of(needs.begin(), needs.end(), [&](int id) { return save.levelDats.contains(id); });
    const MapConfig* chapter = ConfigLoadMgr::mapConfigMgr.GetData(currentChapterId);
    const int needGear = chapter ? chapter->count_needGear : 0;
    const bool enough = _task3CompletedCount >= needGear;
    if (cleared && enough) return true;

    ShowAt(bossUnlock, p_pos);
    for (size_t j = 0; j < bossLevelUnlockArray.size(); ++j) {
        SetShown(bossLevelUnlockArray[j], j < needs.size());
        if (j < needs.size())
            if (auto* entry = bossLevelUnlockArray[j].eRewardLevelItem()) entry->Set(needs[j]);
    }
    SetShown(unbossMedal_v, enough);
    if (auto* medal = unbossMedal.eGoods(); medal && medal->count) {
        const std::string count = CountText(_task3CompletedCount, needGear);
        // With 4 of 6 the text is a red "4/6"; with 7 of 6 it is a plain "7/6".
        medal->count->SetText(enough ? count : "<color=#ff0000>" + count + "</color>");
    }
    // Started after ShowAt, because the first step points at the window that was just opened.
    if (!Finished(kBossTeach))
        Teach(kBossTeach, {TeachInfo(1, 0, "pilot31", Word(8043), bossUnlock.gObject.Get(), true),
                           TeachInfo(1, 0, "pilot32", Word(8044)), TeachInfo(2, 1, "nova7", Word(8045)),
                           TeachInfo(1, 0, "pilot33", Word(8046))});
    return false;
}

bool UIMap::ReadyToFight() {
    // Until the clinic is open, Launch adds kEarlyTopUp to the health, so the same amount is
    // counted here in advance. The two must stay in step, or a hero could be refused a level that
    // the top-up would allow.
    const int topUp = HasFeature(kFeatureClinic) ? 0 : kEarlyTopUp;
    if (LocalSaveMgr::GetHeroHp(-1) + topUp <= 0) {
        UI_Prompt::Create(Word(10130));
        return false;
    }
    return LocalSaveMgr::IsGoodsEnough(kTicket, kLevelFee, 2);
}

void UIMap::Launch(int p_levelId) {
    // Given before the level starts, so that the hero enters it with the added health.
    if (!HasFeature(kFeatureClinic)) LocalSaveMgr::AddHeroHp(kEarlyTopUp, -1);
    LevelLauncher::Play(p_levelId);
}

void UIMap::BtFightCallback() {
    // Reported on the tap itself, whether or not the health and ticket checks then let the level
    // start.
    if (selectedLevelId == 2) TalkingDataMgr::FinishGuide(10013);
    if (selectedLevelId == 1) TalkingDataMgr::FinishGuide(10004);
    if (!ReadyToFight()) return;
    Launch(selectedLevelId);
}

void UIMap::BtStartCallback() {
    TalkingDataMgr::FinishGuide(10014);
    if (!ReadyToFight()) return;
    int level = LocalSaveMgr::accountDat->unlockLevelId;
    if (IsBossLevel(level)) {
        // The gate is judged for the level that will start: its chapter and that chapter's counters.
        const int shown = currentChapterId;
        // Levels are numbered from 1, hence the minus 1: if kChapterLevels is 10, level 20 belongs
        // to chapter 2 and level 21 to chapter 3.
        const int chapter = (level - 1) / kChapterLevels + 1;
        if (chapter != shown) {
            currentChapterId = chapter;
            CountChapter(chapter);
        }
        // The boss window opens at the tenth node of the page on screen, or at the panel's own
        // position if there is none.
        Vector3 at = transform()->position();
        if (UIPart_map* page = currentChapterMap.Get(); page && page->mapTags.size() > 9)
            if (UIPart_mapTag* tag = page->mapTags[9].Get()) at = tag->transform()->position();
        const Cof_Level* row = ConfigLoadMgr::cof_LevelManager.GetData(level);
        const bool open = !row || IsUnlockBossLevel(*row, at);
        // Put back before either way out, since the page on screen has not changed and its
        // counters must match it.
        if (chapter != shown) {
            currentChapterId = shown;
            CountChapter(shown);
        }
        if (!open) {
            UI_Prompt::Create(Word(10131));
            return;
        }
    }
    // The save may point one past the last level of the table. If the table ends at 60 and
    // unlockLevelId is 61, level 60 is launched.
    if (!ConfigLoadMgr::cof_LevelManager.GetData(level)) --level;
    Launch(level);
}

void UIMap::BtHomeCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_1", ConstData::menuMusicVolume);
    UIMgr::Instance()->UICreate(UIModule::UIMain, true, {path_prefab});
}

// Opens the treatment panel, not the hero hall; Refresh hides this button until the clinic feature
// is active.
void UIMap::BtHeroCallback() { DiruRori::OpenOnce(UITreatment::path_prefab, true); }

void UIMap::BtSetCallback() { UI_Set::Create(0); }

// One cover serves both windows, so both are closed without asking which is open. selectedLevelId
// is kept.
void UIMap::SelectBanCallback() {
    SetShown(levelSelect, false);
    SetShown(bossUnlock, false);
    SetShown(levelSelectBan, false);
}
