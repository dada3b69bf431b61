/*
 * Runs the end of a level as a chain of timed steps, most of them starting the next through INVOKE
 * or a callback. Start calls Commit, which books the outcome and saves before the board moves. A
 * win goes through title, goals and reward cells, and pauses at the key box until it is tapped
 * open; a loss goes through the revive countdown or straight to FhEnd. Without a revive, both end
 * in ShowBtnAni. The reward row and the key box share one key list and one index, so the index is
 * reset between their passes.
 */
#include "level/GameEndUICtrl.h"

#include <algorithm>
#include <utility>
#include <nlohmann/json.hpp>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "core/ConfigLoadMgr.h"
#include "core/Level_ReadConfigs.h"
#include "core/FirstScene.h"
#include "core/HeroUISpine.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/UIAni_frame.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ResultServices.h"
#include "level/UIPart_gameEndReward.h"
#include "level/UI_Teach.h"


namespace {
using UiWidgets::SetShown;
using Cfg = BaseConfigs;
using DiruRori::UIMgr;
using DiruRori::UIModule;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
ResultServices& Services() { return ResultServices::Current(); }

constexpr const char* kClickEffectPath = "UIPrefabs/UIPart_J_box_click_ani";
constexpr int kTicketId = 1002;
constexpr int kStoreTicketList = 3;
constexpr int kTitleFrames = 8;

// Goal index (gameMuBiao) → the icon code of game_mubiao_shunxu → slot and sprite.
constexpr int kSlotOfCode[3] = {0, 2, 1};
// Indexed by the icon code itself, while the slot goes through kSlotOfCode: code 1 takes
// settlement_icon_7 but sits in slot 2.
const char* const kMetIcon[3] = {"settlement_icon_6", "settlement_icon_7", "settlement_icon_8"};

GameObject* ButtonTarget(E& e) { return e.gObject.Get(); }

// A target with a Button is wired through onClick, one without gets a pointer listener, and a null
// target is skipped, so a missing child costs its tap and nothing else.
void OnTap(GameObject* go, std::function<void()> fn) {
    if (!go) return;
    if (auto* button = go->GetComponent<Button>()) button->onClick.AddListener(std::move(fn));
    else PlinthEventListener::Get(go)->onPointerClickNoParameter.AddListener(std::move(fn));
}

const std::string& PathOf(UIModule module) { return UIMgr::ModulePaths().at(module); }
}  // namespace

// Positions follow the order in which the level lists its goals: of three, the first goes left,
// the second right and the third to the centre. Zero or more than three give an empty list, which
// makes LayOutGoals show no slot.
std::vector<float> GameEndUICtrl::GoalSlotX(size_t count) {
    switch (count) {
        case 1: return {0};
        case 2: return {-150, 150};
        case 3: return {-300, 300, 0};
        default: return {};
    }
}

void GameEndUICtrl::Awake() {
    TakeInstance();
    auto bind = [this](const std::string& path) { return E(PanelBinding::Child(this, path)); };
    static const std::pair<E GameEndUICtrl::*, const char*> kParts[] = {
        {&GameEndUICtrl::bgPar, "bgPar"},
        {&GameEndUICtrl::bg_fh, "bg_fh"},
        {&GameEndUICtrl::bg_fh_black, "bg_fh_black"},
        {&GameEndUICtrl::gameTicket, "gameTicket"},
        {&GameEndUICtrl::ima_titleBg, "bgPar/ima_titleBg"},
        {&GameEndUICtrl::ima_title, "bgPar/ima_title"},
        {&GameEndUICtrl::Ima_levelRewardBg, "bgPar/Ima_levelRewardBg"},
        {&GameEndUICtrl::content_levelReward, "bgPar/Ima_levelRewardBg/ScrollView_levelReward/Viewport/content_levelReward"},
        {&GameEndUICtrl::btn_toJD, "bgPar/btn_toJD"},
        {&GameEndUICtrl::btn_toJD_redPoint, "bgPar/btn_toJD/UIPait_redPoint"},
        {&GameEndUICtrl::btn_toNext, "bgPar/btn_toNext"},
        {&GameEndUICtrl::btn_toAgain, "bgPar/btn_toAgain"},
        {&GameEndUICtrl::btn_j_box, "bgPar/btn_j_box"},
        {&GameEndUICtrl::j_box, "bgPar/btn_j_box/j_box"},
        {&GameEndUICtrl::tex_djkbx, "bgPar/tex_djkbx"},
        {&GameEndUICtrl::temp_keyBoxReward, "bgPar/temp_keyBoxReward"},
        {&GameEndUICtrl::ske_hero, "bg_fh/ske_hero"},
        {&GameEndUICtrl::tex_fhCount, "bg_fh/tex_fhCount"},
        {&GameEndUICtrl::btn_fh, "bg_fh/btn_fh"},
        {&GameEndUICtrl::tex_failTips, "bg_fh/tex_failTips"},
        {&GameEndUICtrl::tex_tzfailTips, "bg_fh/tex_tzfailTips"},
    };
    // Each table row pairs a member pointer with a child path, so a new part needs a row here
    // besides its field. The paths must match the hierarchy of the template.
    for (const auto& [part, path] : kParts) this->*part = bind(path);
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "bgPar/ima_taskBg_" + std::to_string(i + 1);
        ima_taskBg[i] = bind(slot);
        ima_taskIcon[i] = bind(slot + "/ima_taskIcon_" + std::to_string(i + 1));
    }
    // The key box row is found by position, as the first child of the first child, not by name. If
    // either level is absent, content_keyBoxReward stays unbound and Slot and CellIn return null
    // for it.
    if (GameObject* temp = temp_keyBoxReward.gObject.Get(); temp && temp->transform()->childCount() > 0) {
        Transform* first = temp->transform()->GetChild(0);
        if (first->childCount() > 0) content_keyBoxReward = E(first->GetChild(0)->gameObject());
    }
    SetShown(tex_djkbx, false);
    SetShown(btn_j_box, false);
    SetShown(temp_keyBoxReward, false);
    if (auto* skeleton = j_box.Get<SkeletonGraphic>()) {
        Ref<SkeletonGraphic> box = skeleton;
        // After one of the three click animations the box falls back to its idle loop. "open" is
        // left out of the test on purpose of the sequence: an opened box must not return to idle.
        // The Ref is checked because the event can outlive the component.
        skeleton->state().AddComplete([box](TrackEntry& entry) {
            const std::string& name = entry.animationName();
            if (SkeletonGraphic* s = box.Get(); s && (name == "click_1" || name == "click_2" || name == "click_3"))
                s->state().SetAnimation(0, "stand_by", true);
        });
    }
    // The handlers hold a Ref instead of this, so a tap that arrives once the screen is gone finds
    // null and does nothing.
    Ref<GameEndUICtrl> self = this;
    auto call = [self](void (GameEndUICtrl::*fn)()) {
        return [self, fn] {
            if (GameEndUICtrl* ui = self.Get()) (ui->*fn)();
        };
    };
    OnTap(ButtonTarget(btn_j_box), call(&GameEndUICtrl::Btn_j_boxClick));
    OnTap(ButtonTarget(btn_fh), call(&GameEndUICtrl::Btn_fhClick));
    OnTap(ButtonTarget(btn_toJD), call(&GameEndUICtrl::Btn_toJDClick));
    OnTap(ButtonTarget(btn_toNext), call(&GameEndUICtrl::Btn_toNextClick));
    OnTap(ButtonTarget(btn_toAgain), call(&GameEndUICtrl::Btn_toAgainClick));
    OnTap(ButtonTarget(bg_fh_black), call(&GameEndUICtrl::Bg_fh_blackcClick));
}

void GameEndUICtrl::Start() { Commit(); }

// --- commit ---------------------------------------------------------------------------------------

void GameEndUICtrl::Commit() {
    auto& cfg = Configs();
    // The repair comes before the Save below, so its result is part of the same save.
    Services().AutoRepairEquipment();
    SetShown(gameTicket, false);
    bool endOfferAfterCommit = false;
    if (cfg.isGameSuccess) {
        const auto* row = Ostframework::ConfigLoadMgr::cof_LevelManager.GetData(cfg.curGameLevel);
        if (row && row->random_or_not == 1) Services().ChangeRandomEnemyLayer(cfg.curGameLevel);
        // A win drops the level screen at once. A loss with a revive offer keeps it, because DoFh
        // hands control back to the hero in it.
        if (UIMgr* ui = UIMgr::Instance()) ui->UIDestroy(UIModule::UIGame);
        GameSuccess();
    } else {
        GameFail();
        // Must be read after GameFail, which clears isCanFH but sets fhTime when it makes an
        // offer. With an offer fhTime is 10, so this is false and the countdown leads to FhEnd;
        // without one fhTime is still 0 and this is true.
        endOfferAfterCommit = !cfg.isCanFH && !reviving_ && fhTime <= 0;
    }
    // Everything won is already booked here. The steps that follow only show it, so leaving during
    // the animations loses no goods booked above.
    Services().Save();
    LayOutGoals();
    curJBoxClickIndex = curMuBiaoAniIndex = 0;
    // The buttons wait off to the side at the height where they will rest: btn_toJD at x -1000,
    // the other two at x 1000. ShowBtnAni brings in those the outcome needs.
    for (E* b : {&btn_toJD, &btn_toNext, &btn_toAgain})
        if (RectTransform* rt = b->eRectTransform())
            rt->SetAnchoredPosition({b == &btn_toJD ? -kParkedX : kParkedX, kButtonY});
    if (RectTransform* board = bgPar.eRectTransform()) board->SetAnchoredPosition({0, kBoardHiddenY});
    // A loss without an offer presents itself only now, after the save.
    if (endOfferAfterCommit) FhEnd();
}

// The goal number picks the slot and the place in the list picks its x. For goals {1, 3}, slot 0
// goes to -150 and slot 1 to 150, since kSlotOfCode[2] is 1. A number outside 1 to 3 is skipped,
// yet its x stays unused, so the others do not close up.
void GameEndUICtrl::LayOutGoals() {
    for (E& slot : ima_taskBg) SetShown(slot, false);
    const Level_ReadConfigs* level = Configs().curLevel_configs;
    const std::vector<int> goals = level ? level->advanced_task : std::vector<int>{};
    const std::vector<float> xs = GoalSlotX(goals.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        const int number = goals[i];
        if (number < 1 || number > 3) continue;
        E& slot = ima_taskBg[kSlotOfCode[number - 1]];
        SetShown(slot, true);
        if (RectTransform* rt = slot.eRectTransform()) rt->SetAnchoredPosition({xs[i], 570});
    }
}

// Books a win in a fixed order: the special reward and the designs must enter gameGetPropDic
// before the loop that passes it to AddGoods, or they would not be credited. The presentation is
// merely scheduled at the end, so Commit can save first.
void GameEndUICtrl::GameSuccess() {
    auto& cfg = Configs();
    SetShown(ske_hero, false);
    const std::vector<int> designs = Services().GetLevelEquipments(cfg.curGameLevel);
    const bool special = cfg.GetIsTaskSuccess(cfg.curSp_taskKey, cfg.levelSuccessNumber_sp_task);
    if (special)
        if (const auto* row = Ostframework::ConfigLoadMgr::cof_LevelManager.GetData(cfg.curGameLevel)) {
            // Parsing runs without exceptions: malformed text gives a discarded value, which is
            // not an object and so adds nothing.
            const auto reward = nlohmann::json::parse(row->SpReward.empty() ? "{}" : row->SpReward, nullptr, false);
            if (reward.is_object()) cfg.Add_gameGetPropDic(reward.value("id", 0), reward.value("count", 0));
        }
    // PassLevel gets goal numbers counted from 1, plus 4 when the special task was met or the
    // level gave designs. With goals {true, false, true} and one design the list is {1, 3, 4}.
    std::vector<int> numbers;
    for (int i = 0; i < 3; ++i)
        if (cfg.gameMuBiao[i]) numbers.push_back(i + 1);
    if (special || !designs.empty()) numbers.push_back(4);
    Services().PassLevel(cfg.curGameLevel, numbers);
    // Each design goes into two tallies: gameGetPropDic is what gets credited below,
    // gameGetPropDic_other is what ShowReward lays out as cells.
    for (int design : designs) {
        cfg.Add_gameGetPropDic(design, 1);
        cfg.Add_gameGetPropDic_other(design, 1);
    }
    for (const auto& [goods, count] : cfg.gameGetPropDic) Services().AddGoods(goods, count);
    SetShown(ima_title, true);
    for (E* e : {&tex_failTips, &tex_tzfailTips, &ima_titleBg, &bg_fh, &bg_fh_black}) SetShown(*e, false);
    INVOKE(Show_bgParAni, 0.3f);
}

// --- presentation ---------------------------------------------------------------------------------

void GameEndUICtrl::Show_bgParAni() {
    UIMoveTo(bgPar.gObject.Get(), {0, kBoardHiddenY, 0}, {0, kBoardShownY, 0}, 0.6f, [this] { ShowTitleAni(); });
}

// Plays the title and then starts the goals. When the title has no Image the goals start at once,
// so a missing picture does not stop the chain before the buttons.
void GameEndUICtrl::ShowTitleAni() {
    BaseConfigs::PlaySound("Victory");
    titleFrame_ = 0;
    Image* title = ima_title.eImage();
    if (!title) {
        ShowMuBiaoAni();
        return;
    }
    auto* frames = title->GetComponent<UIAni_frame>();
    if (!frames) frames = title->gameObject()->AddComponent<UIAni_frame>();
    frames->InitState("title_win_", 1, kTitleFrames, false, false, 0.1f);
    // The wait equals the length of the title: 8 frames of 0.1 s make 0.8 s. Changing the frame
    // time above means changing it here too.
    INVOKE(ShowMuBiaoAni, 0.1f * kTitleFrames);
}

// Pops one met goal per call and schedules itself again until the index passes 2, then hands over
// to ShowReward. With {true, false, true} the first call pops index 0, the second skips 1 and pops
// index 2, and the third moves on. Commit must have set the index to 0.
void GameEndUICtrl::ShowMuBiaoAni() {
    auto& cfg = Configs();
    while (curMuBiaoAniIndex <= 2 && !cfg.gameMuBiao[curMuBiaoAniIndex]) ++curMuBiaoAniIndex;
    if (curMuBiaoAniIndex > 2) {
        ShowReward();
        return;
    }
    const int code = game_mubiao_shunxu[curMuBiaoAniIndex];
    E& icon = ima_taskIcon[kSlotOfCode[code]];
    if (Image* img = icon.eImage()) img->SetSprite(kMetIcon[code]);
    if (RectTransform* board = bgPar.eRectTransform())
        UIShake(bgPar.gObject.Get(), board->localPosition(), 0.1f);
    // Advanced before the scaling starts, so the call scheduled from its callback looks at the
    // next goal; otherwise the same icon would pop forever.
    ++curMuBiaoAniIndex;
    UIIEScaleTo(icon.gObject.Get(), {2, 2, 1}, {1, 1, 1}, 0.2f, [this] {
        BaseConfigs::PlaySound("achievement_1");
        INVOKE(ShowMuBiaoAni, 0.2f);
    });
}

// Chooses the next stage and is also the loop step of the reward row: DoShowOtherReward schedules
// this method between cells. The key list is therefore rebuilt on each pass, while showRewardIndex
// is left alone because it holds the place reached.
void GameEndUICtrl::ShowReward() {
    auto& cfg = Configs();
    if (cfg.gameGetPropDic.empty()) {
        ShowBtnAni();
    } else if (cfg.gameGetPropDic_other.empty()) {
        // Nothing for the row but goods in the key box: go straight to the box.
        if (!cfg.gameGetPropDic_keyBox.empty()) ShowKeyBoxReward();
        else INVOKE(ShowBtnAni, 0.2f);
    } else {
        t_gameGetPropDic_keys.clear();
        for (const auto& [goods, count] : cfg.gameGetPropDic_other) t_gameGetPropDic_keys.push_back(goods);
        DoShowOtherReward();
    }
}

// Returns the slot at the index and lengthens the row if it is too short. A row without a single
// slot has no model to copy from, so it yields null.
GameObject* GameEndUICtrl::Slot(E& row, int index) {
    GameObject* content = row.gObject.Get();
    if (!content) return nullptr;
    Transform* t = content->transform();
    // More goods than the template has slots: slots are made as needed, like the last one.
    while (t->childCount() <= index && t->childCount() > 0) {
        GameObject* last = t->GetChild(t->childCount() - 1)->gameObject();
        GameObject* made = GameObject::CreateWith<RectTransform>("slot_" + std::to_string(t->childCount()), content);
        auto* rt = made->GetComponent<RectTransform>();
        auto* lastRt = last->GetComponent<RectTransform>();
        rt->SetSizeDelta(lastRt->sizeDelta());
        // The new slot is already a child here, so n counts the slots before it. The gap between
        // the last two of those is repeated; with one slot, 180 to the right is used. Slots at x 0
        // and 180 and a request for index 3 give new ones at 360 and 540.
        const int n = t->childCount() - 1;
        const Vector2 step = n >= 2 ? lastRt->anchoredPosition() - t->GetChild(n - 2)->gameObject()->GetComponent<RectTransform>()->anchoredPosition()
                                    : Vector2(180, 0);
        rt->SetAnchoredPosition(lastRt->anchoredPosition() + step);
    }
    return index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
}

// Unlike Slot this adds nothing to the row: an index past the last slot gives null.
UIPart_gameEndReward* GameEndUICtrl::CellIn(E& row, int index) {
    GameObject* content = row.gObject.Get();
    if (!content || index >= content->transform()->childCount()) return nullptr;
    return content->transform()->GetChild(index)->gameObject()->GetComponentInChildren<UIPart_gameEndReward>();
}

// Shows the slot and fills it with a new cell. Null comes back when the slot or the template is
// missing; the callers still advance their index, so one failed cell does not stall the sequence.
UIPart_gameEndReward* GameEndUICtrl::MakeCell(E& row, int index, int goodsId, int count, bool shake) {
    GameObject* slot = Slot(row, index);
    auto tmpl = Resources::Load<Template>(UIPart_gameEndReward::kPrefabPath);
    if (!slot || !tmpl) return nullptr;
    slot->SetActive(true);
    GameObject* made = Instantiate(tmpl, slot);
    auto* cell = made ? made->GetComponent<UIPart_gameEndReward>() : nullptr;
    if (cell) cell->InitState(goodsId, count, shake);
    return cell;
}

// Needs showRewardIndex to lie within the key list, which ShowReward ensures by coming here with
// goods in the row. Adds one cell, then picks what follows.
void GameEndUICtrl::DoShowOtherReward() {
    BaseConfigs::PlaySound("achievement_1");
    const int key = t_gameGetPropDic_keys[showRewardIndex];
    const int* count = Configs().gameGetPropDic_other.Get(key);
    MakeCell(content_levelReward, showRewardIndex, key, count ? *count : 0, false);
    ++showRewardIndex;
    // Goes back through ShowReward and not directly to this method; the index, already advanced,
    // makes the next pass add the next goods.
    if (showRewardIndex < static_cast<int>(t_gameGetPropDic_keys.size())) INVOKE(ShowReward, 0.3f);
    else if (!Configs().gameGetPropDic_keyBox.empty()) INVOKE(ShowKeyBoxReward, 0.2f);
    else INVOKE(ShowBtnAni, 0.2f);
}

// --- key box --------------------------------------------------------------------------------------

void GameEndUICtrl::ShowKeyBoxReward() {
    // The row pass may have left the index at its end, so it starts from 0 for the new list. No
    // step is scheduled from here: the sequence rests until Btn_j_boxClick has counted enough
    // taps.
    showRewardIndex = 0;
    t_gameGetPropDic_keys.clear();
    for (const auto& [goods, count] : Configs().gameGetPropDic_keyBox) t_gameGetPropDic_keys.push_back(goods);
    SetShown(btn_j_box, true);
    if (auto* skeleton = j_box.Get<SkeletonGraphic>()) skeleton->state().SetAnimation(0, "stand_by", true);
    SetShown(tex_djkbx, true);
}

// Taps 1 to 3 play click_1 to click_3, with box_open1 for the first two and box_open2 for the
// third. The fourth opens the box and resumes the sequence.
void GameEndUICtrl::Btn_j_boxClick() {
    // Keeps further taps from scheduling the rewards twice, also when the box has no Button to
    // disable.
    if (curJBoxClickIndex >= kKeyBoxTaps) return;
    if (auto tmpl = Resources::Load<Template>(kClickEffectPath))
        if (GameObject* effect = Instantiate(tmpl, gameObject())) {
            // The pointer is in screen coordinates, while the effect is a child of this screen, so
            // the point is converted; without a UIMgr it lands at the origin.
            const Vector2 at = UIMgr::Instance() ? UIMgr::Instance()->ScreenToUIPos(Input::mousePosition()) : Vector2(0, 0);
            effect->transform()->SetLocalPosition({at.x, at.y, 0});
            if (auto* frames = effect->GetComponent<UIAni_frame>()) frames->InitState(false, 0.06f, nullptr, true);
        }
    SetShown(tex_djkbx, false);
    const int n = ++curJBoxClickIndex;
    auto* skeleton = j_box.Get<SkeletonGraphic>();
    if (n < kKeyBoxTaps) {
        BaseConfigs::PlaySound(n < 3 ? "box_open1" : "box_open2");
        if (skeleton) skeleton->state().SetAnimation(0, "click_" + std::to_string(n), false);
        return;
    }
    BaseConfigs::PlaySound("box_open");
    if (auto* button = btn_j_box.eButton()) button->SetInteractable(false);
    if (skeleton) skeleton->state().SetAnimation(0, "open", false);
    SetShown(temp_keyBoxReward, true);
    // The goods wait 2.5 s so that they come out after the opening animation has been started, not
    // along with it.
    INVOKE(DoShowKeyBoxReward, 2.5f);
}

// Takes one goods of the box per call, one second apart, then passes to DoShowKeyBoxReward_1. The
// index must be below the size of the key list, which ShowKeyBoxReward filled.
void GameEndUICtrl::DoShowKeyBoxReward() {
    BaseConfigs::PlaySound("item_get");
    const int key = t_gameGetPropDic_keys[showRewardIndex];
    const int* count = Configs().gameGetPropDic_keyBox.Get(key);
    if (UIPart_gameEndReward* cell = MakeCell(content_keyBoxReward, showRewardIndex, key, count ? *count : 0, true)) {
        // The cell is already a child of its slot. It is put at the box in world space first, so
        // that its local position then gives the start of a flight that ends at the slot's origin.
        if (GameObject* box = j_box.gObject.Get()) cell->transform()->SetPosition(box->transform()->position());
        UIMoveTo(cell->gameObject(), cell->transform()->localPosition(), {0, 0, 0}, 0.2f);
    }
    ++showRewardIndex;
    if (showRewardIndex < static_cast<int>(t_gameGetPropDic_keys.size())) INVOKE(DoShowKeyBoxReward, 1.0f);
    else INVOKE(DoShowKeyBoxReward_1, 1.0f);
}

// Sends the box down out of view and then merges its goods. The index returns to 0 because
// DoShowKeyBoxReward_2 walks the same key list a second time.
void GameEndUICtrl::DoShowKeyBoxReward_1() {
    showRewardIndex = 0;
    otherRewardNoHaveIndex = 0;
    GameObject* box = j_box.gObject.Get();
    const Vector3 from = box ? box->transform()->localPosition() : Vector3(0, 0, 0);
    UIMoveTo(box, from, {from.x, -1800, 0}, 0.3f, [this] {
        SetShown(btn_j_box, false);
        DoShowKeyBoxReward_2();
    });
}

// Moves one key box cell per call into the level row, 0.3 s apart. Goods that the row already has
// go to their cell; others take the next slot after the row. With row goods {5, 7} and box goods
// {7, 9, 12}, 7 goes to cell 1, 9 to slot 2 and 12 to slot 3.
void GameEndUICtrl::DoShowKeyBoxReward_2() {
    auto& cfg = Configs();
    const int key = t_gameGetPropDic_keys[showRewardIndex];
    UIPart_gameEndReward* cell = CellIn(content_keyBoxReward, showRewardIndex);
    std::vector<int> boardKeys;
    // ShowReward built the row by going through this same tally, so a place in this list is also
    // the index of the cell. The tally must not change between the two steps.
    for (const auto& [goods, count] : cfg.gameGetPropDic_other) boardKeys.push_back(goods);
    auto found = std::find(boardKeys.begin(), boardKeys.end(), key);
    if (cell) {
        if (found != boardKeys.end()) {
            const int p = static_cast<int>(found - boardKeys.begin());
            UIPart_gameEndReward* into = CellIn(content_levelReward, p);
            cell->MoveToTarget(into ? into->gameObject() : nullptr, into != nullptr, Slot(content_levelReward, p));
        } else {
            GameObject* slot = Slot(content_levelReward, static_cast<int>(boardKeys.size()) + otherRewardNoHaveIndex);
            if (slot) slot->SetActive(true);
            cell->MoveToTarget(nullptr, false, slot);
            ++otherRewardNoHaveIndex;
        }
    }
    ++showRewardIndex;
    if (showRewardIndex < static_cast<int>(t_gameGetPropDic_keys.size())) {
        INVOKE(DoShowKeyBoxReward_2, 0.3f);
    } else {
        SetShown(temp_keyBoxReward, false);
        INVOKE(ShowBtnAni, 0.2f);
    }
}

// --- buttons --------------------------------------------------------------------------------------

void GameEndUICtrl::SlideButton(E& button, float fromX, float toX) {
    SetShown(button, true);
    UIMoveTo(button.gObject.Get(), {fromX, kButtonY, 0}, {toX, kButtonY, 0}, 0.3f);
}

// Common end of win and loss. All three buttons are hidden first, then the outcome picks: a loss
// gets btn_toJD and btn_toAgain, levels 1 and 2 get btn_toNext alone, levels 3 to 5 get btn_toJD
// with a tutorial, and later levels get btn_toJD and btn_toNext.
void GameEndUICtrl::ShowBtnAni() {
    auto& cfg = Configs();
    SetShown(btn_toJD_redPoint, LocalSaveMgr::accountDat && LocalSaveMgr::HadNewEquipment(-1));
    for (E* b : {&btn_toJD, &btn_toNext, &btn_toAgain}) SetShown(*b, false);
    const int level = cfg.curGameLevel;
    if (!cfg.isGameSuccess) {
        SlideButton(btn_toJD, -kParkedX, -330);
        SlideButton(btn_toAgain, kParkedX, 330);
    } else if (level == 1 || level == 2) {
        SlideButton(btn_toNext, kParkedX, 0);
    } else if (level >= 3 && level <= 5) {
        SetShown(btn_toJD, true);
        // Placed directly instead of sliding, so the button is already at rest when a tutorial
        // takes it as its target.
        if (RectTransform* rt = btn_toJD.eRectTransform()) rt->SetAnchoredPosition({0, kButtonY});
        if (level == 3) ShowTeach_dp();
        else if (level == 4) ShowTeach_ylzx();
        else ShowTeach_jjzx();
    } else {
        SlideButton(btn_toJD, -kParkedX, -330);
        SlideButton(btn_toNext, kParkedX, 330);
    }
    SetShown(gameTicket, true);
    // The count is written to the second child, so the order of children in gameTicket matters.
    // Without account data it shows 0.
    if (GameObject* ticket = gameTicket.gObject.Get(); ticket && ticket->transform()->childCount() > 1)
        if (auto* label = ticket->transform()->GetChild(1)->gameObject()->GetComponent<Text>())
            label->SetText(std::to_string(LocalSaveMgr::accountDat ? LocalSaveMgr::GetGoodsCount(kTicketId) : 0));
}

// --- loss and revive ------------------------------------------------------------------------------

void GameEndUICtrl::GameFail() {
    auto& cfg = Configs();
    BaseConfigs::PlaySound("Mission_Fail");
    SetShown(ima_title, false);
    SetShown(tex_tzfailTips, false);
    SetShown(tex_failTips, true);
    SetShown(ima_titleBg, true);
    SetShown(ske_hero, true);
    // Without account data the default hero stands in, so the figure can still be drawn.
    const int heroId = LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->useHeroId : LocalSaveMgr::kDefaultHero;
    if (auto* hero = ske_hero.Get<HeroUISpine>()) hero->InitState(heroId, HeroUISpine::AniState::Fail, false);
    if (GameObject* figure = ske_hero.gObject.Get())
        if (Transform* art = figure->transform()->Find("figure_art")) {
            if (auto* picture = art->gameObject()->GetComponent<Image>()) picture->SetSprite("hero_" + std::to_string(heroId));
            art->SetLocalEulerAngles({0, 0, 80});
        }
    // Using the offer clears the flag, so another loss gets none unless the flag is set again. The
    // end of the presentation without an offer is left to Commit, which calls FhEnd after the
    // save.
    if (cfg.isCanFH) {
        cfg.isCanFH = false;
        SetShown(bg_fh, true);
        SetShown(bg_fh_black, true);
        SetShown(Ima_levelRewardBg, false);
        fhTime = kReviveSeconds;
        SetCount(fhTime);
        // The count and the button stay hidden until the first tick. The 10 set above is therefore
        // not seen: the first number to appear is 9, after 1.6 s.
        SetShown(tex_fhCount, false);
        SetShown(btn_fh, false);
        INVOKE(InvokeShowFhCountDown, kFirstTick);
    } else if (UIMgr* ui = UIMgr::Instance()) {
        ui->UIDestroy(UIModule::UIGame);
    }
}

void GameEndUICtrl::SetCount(int value) {
    if (Text* count = tex_fhCount.eText()) count->SetText(std::to_string(value));
}

// One tick of the countdown: it lowers the number and schedules the next. Untouched, it shows 9 at
// 1.6 s and 0 at 10.6 s, and FhEnd follows at 11.6 s.
void GameEndUICtrl::InvokeShowFhCountDown() {
    if (GameObject* count = tex_fhCount.gObject.Get(); count && !count->activeSelf()) {
        SetShown(tex_fhCount, true);
        SetShown(btn_fh, true);
    }
    BaseConfigs::PlaySound("count_Down");
    UIIEScaleTo(tex_fhCount.gObject.Get(), {1.5f, 1.5f, 1}, {1, 1, 1}, 0.2f);
    SetCount(--fhTime);
    // The zero stays up for one more second. Taps on the dark area and on the revive button are
    // already refused then, since both test fhTime.
    if (fhTime <= 0) INVOKE(FhEnd, 1.0f);
    else INVOKE(InvokeShowFhCountDown, 1.0f);
}

// Each tap takes one off the count without moving the pending tick, so both run down the same
// number. Reaching 0 by a tap ends the offer at once, and FhEnd cancels the tick still waiting.
void GameEndUICtrl::Bg_fh_blackcClick() {
    if (Configs().isGameSuccess || fhTime <= 0 || reviving_) return;
    BaseConfigs::PlaySound("count_Down");
    SetCount(--fhTime);
    if (fhTime <= 0) FhEnd();
}

void GameEndUICtrl::Btn_fhClick() {
    if (reviving_ || revived_ || fhTime <= 0) return;
    reviving_ = true;
    // Stops the countdown while the video is up; otherwise FhEnd could run behind it. DoFh takes
    // it up again if no reward was earned.
    CancelInvoke();
    Ref<GameEndUICtrl> self = this;
    // Copies of the callback share this flag, so the first answer counts and any repeat is
    // dropped.
    auto answered = std::make_shared<bool>(false);
    Services().OpenVideo([self, answered](bool earned) {
        if (std::exchange(*answered, true)) return;
        GameEndUICtrl* ui = self.Get();
        if (!ui) return;
        ui->reviving_ = false;
        if (earned) TalkingDataMgr::CustomEvent("revive");
        ui->DoFh(earned);
    });
}

// An unearned video resumes the countdown with an immediate tick, so it costs one count: left at
// 6, it goes on at 5. An earned one revives the hero a single time per screen.
void GameEndUICtrl::DoFh(bool success) {
    CancelInvoke();
    if (!success) {
        if (fhTime <= 0) FhEnd();
        else InvokeShowFhCountDown();
        return;
    }
    if (std::exchange(revived_, true)) return;
    // A hero with no health left gets one point, saved at once, before being brought back.
    if (LocalSaveMgr::accountDat && LocalSaveMgr::GetHeroHp(-1) <= 0) {
        LocalSaveMgr::AddHeroHp(1, -1);
        Services().Save();
    }
    // Fetched before the screen is destroyed. After that call the code uses this local pointer and
    // no member of the screen.
    BaseRole* hero = Configs().baseRole.Get();
    if (UIMgr* ui = UIMgr::Instance()) ui->UIDestroy(UIModule::UIGameEnd);
    if (hero) hero->FuHuo();
}

// Closes the loss for good, whether the count ran out, a tap ended it or there was no offer. With
// fhTime at 0 and the timers cancelled, neither tap handler nor tick can reopen it.
void GameEndUICtrl::FhEnd() {
    CancelInvoke();
    fhTime = 0;
    for (E* e : {&bg_fh_black, &tex_fhCount, &btn_fh}) SetShown(*e, false);
    // No revive can follow: the level screen kept under the offer goes, as on a loss without one.
    if (UIMgr* ui = UIMgr::Instance()) ui->UIDestroy(UIModule::UIGame);
    if (Configs().curGameLevel > kChallengeLevels) SetShown(tex_tzfailTips, true);
    UIMoveTo(bgPar.gObject.Get(), {0, kBoardHiddenY, 0}, {0, kBoardShownY, 0}, 0.6f, [this] { ShowBtnAni(); });
}

// --- exits ----------------------------------------------------------------------------------------

void GameEndUICtrl::DestroyUIToUIScene() {
    if (UIMgr* ui = UIMgr::Instance()) ui->UIDestroy(UIModule::UIGame);
    SceneManager::LoadScene(FirstScene::kName);
}

void GameEndUICtrl::Btn_toJDClick() {
    // Read before the level screen and the scene are changed, because it decides where to go
    // afterwards: a win opens UIMain, a loss UIMap.
    const bool won = Configs().isGameSuccess;
    BaseConfigs::PlaySound("BTN1");
    DestroyUIToUIScene();
    if (UIMgr* ui = UIMgr::Instance())
        ui->UICreate(won ? UIModule::UIMain : UIModule::UIMap, true, {PathOf(UIModule::UIGame), PathOf(UIModule::UIGameEnd)});
}

void GameEndUICtrl::Btn_toNextClick() {
    if (Configs().curGameLevel == 1) TalkingDataMgr::FinishGuide(10011);
    BaseConfigs::PlaySound("BTN1");
    DestroyUIToUIScene();
    if (UIMgr* ui = UIMgr::Instance())
        ui->UICreate(UIModule::UIMap, true, {PathOf(UIModule::UIGame), PathOf(UIModule::UIGameEnd)});
}

// Starts the level again. The ticket check comes first: without one the store opens and this
// screen stays as it is, so the button can be tapped again later.
void GameEndUICtrl::Btn_toAgainClick() {
    if (!LocalSaveMgr::accountDat || !LocalSaveMgr::IsGoodsEnough(kTicketId, 1, 1)) {
        if (LocalSaveMgr::storeJump) LocalSaveMgr::storeJump(kStoreTicketList, 0);
        DiruRori::OpenOnce("UIPrefabs/UI_Store", true);
        return;
    }
    // As on a revive, a hero without health gets one point before the new run starts.
    if (LocalSaveMgr::GetHeroHp(-1) <= 0) {
        LocalSaveMgr::AddHeroHp(1, -1);
        Services().Save();
    }
    UIMgr* ui = UIMgr::Instance();
    if (ui) ui->UIDestroy(UIModule::UIGame);
    // A second tap must not start another run while this one is being set up.
    if (auto* button = btn_toAgain.eButton()) button->SetInteractable(false);
    BaseConfigs::PlaySound("BTN1");
    // The old level screen is gone before this call, and the result screen goes after it, so the
    // new run is set up while this object still exists.
    Configs().InitGame(-1, true, Cfg::GameType::LevelMode);
    if (ui) ui->UIDestroy(UIModule::UIGameEnd);
}

// --- result tutorials ------------------------------------------------------------------------------

void GameEndUICtrl::ShowTeach_dp() {
    // Looks for the first visible slot whose cell has map type 2044 and lifts it out of the row to
    // the middle of the screen. If the row has none, no tutorial starts and btn_toJD is simply
    // there to tap.
    GameObject* content = content_levelReward.gObject.Get();
    if (!content) return;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        GameObject* slot = content->transform()->GetChild(i)->gameObject();
        auto* cell = slot->GetComponentInChildren<UIPart_gameEndReward>();
        if (!slot->activeSelf() || !cell || cell->mapType != kShieldDesign) continue;
        dp = slot;
        // The index is taken while the slot is still in the row; the move below changes the
        // numbering of those after it.
        dpIndex_endReward = i;
        // The tutorial goes on only with a tap on the lifted cell: its picture must catch it.
        if (Image* icon = cell->Ima_icon.Get()) icon->raycastTarget = true;
        // This removes a child from the list being walked, so the method returns after this slot
        // and does not continue the loop.
        slot->transform()->SetParent(transform(), true);
        slot->transform()->SetLocalPosition({0, 0, 0});
        UI_Teach::EnableTeach(103, {TeachInfo(1, 0, "pilot26_3", WordStork::GetWord(8049), slot, true)});
        StartCoroutine(WaitTeach_1(false));
        return;
    }
}

void GameEndUICtrl::ShowTeach_ylzx() {
    UI_Teach::EnableTeach(104, {TeachInfo(1, 0, "pilot30", WordStork::GetWord(8042), btn_toJD.gObject.Get(), true)});
    UI_Teach::nextTeachTag = 1041;
}

void GameEndUICtrl::ShowTeach_jjzx() {
    UI_Teach::EnableTeach(105, {TeachInfo(1, 0, "", WordStork::GetWord(8062), btn_toJD.gObject.Get(), true)});
    UI_Teach::nextTeachTag = 1051;
}

Routine GameEndUICtrl::WaitTeach_1(bool _isQzEnd) {
    (void)_isQzEnd;
    // The second step waits until the first tutorial has closed, that is, until UI_Teach has no
    // instance.
    co_await WaitUntil{[] { return UI_Teach::Instance() == nullptr; }};
    // Checked again after the wait, since the current level may have changed meanwhile; the second
    // step belongs to level 3 alone.
    if (Configs().curGameLevel != 3) co_return;
    UI_Teach::EnableTeach(103, {TeachInfo(1, 0, "pilot26_4", WordStork::GetWord(8050), btn_toJD.gObject.Get(), true)});
    UI_Teach::nextTeachTag = 1031;
}
