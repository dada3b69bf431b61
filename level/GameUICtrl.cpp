// The level screen's set-up: widgets, skill buttons, goal box, start banner and the hand-over to
// the board.
#include "level/GameUICtrl.h"

#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/Level_ReadConfigs.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "level/GameSceneTeachHand.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UIPart_GamePropTY.h"
#include "objects/Obs_boss.h"

namespace {
using UiWidgets::SetShown;
using UiWidgets::SetText;
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

constexpr int kCoinId = 1001;
constexpr float kBannerTravel = 2500;

// The level's hint card: levels 4 to 9 and the first challenge level.
bool HasHintCard(int _level) { return (_level >= 4 && _level <= 9) || _level == 1001; }

// The sprite at its native size; `fitHeight` then scales the rectangle to that height.
void SetSpriteNative(E& e, const std::string& sprite, float fitHeight = 0) {
    Image* img = e.eImage();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
    RectTransform* rt = e.eRectTransform();
    if (fitHeight <= 0 || !rt) return;
    const Vector2 size = rt->sizeDelta();
    // The ratio comes from the native size set above: a 200 x 50 sprite fitted to height 100
    // becomes 400 x 100. A height of 0 is left alone, as it would divide by zero.
    if (size.y != fitHeight && size.y > 0) rt->SetSizeDelta({fitHeight / size.y * size.x, fitHeight});
}

const Cof_Level* LevelRow(int _level) { return Ostframework::ConfigLoadMgr::cof_LevelManager.GetData(_level); }
}  // namespace

void GameUICtrl::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::string tick;
    if (props::Read(props, "duihao_sprite", tick) && Atlas::Has(tick)) duihao_sprite = Atlas::GetSprite(tick);
}

// Order matters here. Bind fills the widget references, so the skill buttons, click handlers and
// mode layout have to come after it. The choices below read gameType, curGameLevel and
// isLevelHaveBoss from BaseConfigs, which therefore must be set before this object wakes.
void GameUICtrl::Awake() {
    auto& cfg = Configs();
    // Set before anything is placed in it: the teaching hand below is created under this object,
    // and the tutorial's scene mask later uses it as parent too.
    cfg.MapOthers = GameObject::Find("MapOthers");
    cfg.gameUICtrl = this;
    if (CameraOrthographicSize* rig = cfg.cameraCtrl.Get()) rig->Reset_orthographicSize();
    cfg.isPause(true);
    cfg.isCanCtrlRole = false;

    Bind();
    Reset_equipmentUse();
    HookButtons();
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        SetShown(LevelModeUI, false);
        SetShown(PVPUI, true);
        if (GameObject* option = btn_option.gObject.Get())
            if (GameObject* task = obj_spTask.gObject.Get()) {
                // The local position is copied between different parents, so the two places agree
                // only while LevelModeUI has no offset or scale of its own.
                option->transform()->SetLocalPosition(task->transform()->localPosition());
                option->SetActive(false);
            }
        PlaceCountersForMatch();
        ShowPVP1V1Start();
        ShowLevelStart();
    } else if (cfg.gameType == Cfg::GameType::LevelMode) {
        SetShown(LevelModeUI, true);
        SetShown(PVPUI, false);
        ShowLevelStart();
        // Only level 1 gets the hand. It is created inactive, and its movement loop refuses to run
        // in that state, so it has to be activated before it is given a path.
        if (cfg.curGameLevel == 1)
            if (auto hand = Resources::Load<Template>(GameSceneTeachHand::kPrefabPath)) {
                GameObject* made = Instantiate(hand, cfg.MapOthers.Get());
                gameSceneTeachHand = made->GetComponent<GameSceneTeachHand>();
                made->SetActive(false);
            }
        if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG(cfg.isLevelHaveBoss ? "BossBgm" : "bgm_5", 0.6f);
    }
    if (cfg.curLevel_configs) cur_gameSceneID = cfg.curLevel_configs->useScene;
}

// The match board is taller than a level's: the pick-up counters move up under the own card, to
// the place the match group marks, at its size.
void GameUICtrl::PlaceCountersForMatch() {
    GameObject* counters = obj_UIPart_GamePropTY.gObject.Get();
    GameObject* match = PVPUI.gObject.Get();
    Transform* place = match ? match->transform()->Find("obj_pvpPropTY_at") : nullptr;
    auto* to = counters ? counters->GetComponent<RectTransform>() : nullptr;
    auto* from = place ? place->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!to || !from) return;
    // An anchored position is measured from the anchors, so both have to be copied for the
    // counters to land on the marker.
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetLocalScale(from->localScale());
}

// Paths are relative to this panel and have to match the node names in the prefab, so renaming or
// moving a node there means changing its path here. The shared prefixes keep the long paths of the
// goal box, banner and special task in one place.
void GameUICtrl::Bind() {
    auto bind = [this](E& e, const std::string& path) { e = E(PanelBinding::Child(this, path)); };
    const std::string lm = "LevelModeUI/";
    const std::string box = lm + "ima_sn_z_bg/";
    const std::string banner = lm + "ima_levelStart/";
    const std::string sp = lm + "obj_spTask/ima_spTaskBg/";
    bind(LevelModeUI, "LevelModeUI");
    bind(ima_sn_z_bg, lm + "ima_sn_z_bg");
    bind(Ima_state_ptTj, box + "Ima_state_ptTj");
    bind(Ima_state_box, box + "Ima_state_box");
    bind(Ima_state_vrndz, box + "Ima_state_vrndz");
    bind(text_curSuccessNumber, box + "ima_snBg/text_curSuccessNumber");
    bind(ima_snIcon, box + "ima_snBg/ima_snIcon");
    bind(ima_levelStart, lm + "ima_levelStart");
    bind(ima_levelStart_task, banner + "taskRow/ima_levelStart_task");
    bind(text_levelStart_level, banner + "ribbon/text_levelStart_level");
    bind(text_levelStart_taskNum, banner + "taskRow/text_levelStart_taskNum");
    bind(text_levelStart_levelName, banner + "text_levelStart_levelName");
    bind(obj_spTask, lm + "obj_spTask");
    bind(ima_spTaskBg, lm + "obj_spTask/ima_spTaskBg");
    bind(text_spTaskDesc, sp + "text_spTaskDesc");
    bind(ima_spTaskSuccess, sp + "ima_spTaskSuccess");
    bind(text_spTaskNum, sp + "text_spTaskNum");
    bind(btn_spTaskDesc, lm + "btn_spTaskDesc");
    bind(btn_jxTips, lm + "btn_jxTips");
    bind(text_lt_level, lm + "text_lt_level");
    bind(uiPartHeroHp, lm + "UIPart_heroHp");
    bind(GameSuccessTips, lm + "GameSuccessTips");
    bind(PVPUI, "PVPUI");
    bind(ima_playerIcon_left, "PVPUI/ima_playerIcon_left");
    bind(ima_playerIcon_right, "PVPUI/ima_playerIcon_right");
    bind(playerIcon_left_name, "PVPUI/ima_playerIcon_left/playerIcon_left_name");
    bind(playerIcon_left_state, "PVPUI/ima_playerIcon_left/playerIcon_left_state");
    bind(playerIcon_right_name, "PVPUI/ima_playerIcon_right/playerIcon_right_name");
    bind(playerIcon_right_state, "PVPUI/ima_playerIcon_right/playerIcon_right_state");
    bind(tex_pvpCountDown, "PVPUI/ima_pvpCountDownBg/ima_pvpCountDownBg_up/tex_pvpCountDown");
    bind(tex_hpNum_left, "PVPUI/bg_playerHp_left/tex_hpNum_left");
    bind(tex_hpNum_right, "PVPUI/bg_playerHp_right/tex_hpNum_right");
    bind(btn_option, "btn_option");
    bind(obj_UIPart_GamePropTY, "obj_UIPart_GamePropTY");
    bind(obj_selectEnemy, "obj_selectEnemy");
    bind(text_sE_doubleHitTimes, "obj_selectEnemy/text_sE_doubleHitTimes");
    bind(ima_canAtkChoose, "obj_selectEnemy/ima_canAtkChoose");
    bind(ima_jinzhizailian, "obj_selectEnemy/ima_jinzhizailian");
    bind(UIPart_bottomMenu, "UIPart_bottomMenu");
    bind(btn_atk, "UIPart_bottomMenu/btn_atk");
    bind(ske_atk, "UIPart_bottomMenu/btn_atk/ske_atk");
    bind(Ima_curAtkShowBs, "UIPart_bottomMenu/btn_atk/Ima_curAtkShowBs");
    bind(text_atk, "UIPart_bottomMenu/btn_atk/text_atk");
    bind(text_doubleHitTimes, "UIPart_bottomMenu/btn_atk/text_doubleHitTimes");
    bind(ima_atkGai, "UIPart_bottomMenu/btn_atk/ima_atkGai");
    bind(btn_skill_0, "UIPart_bottomMenu/btn_skill_0");
    bind(btn_skill_1, "UIPart_bottomMenu/btn_skill_1");
    bind(btn_skill_3, "UIPart_bottomMenu/btn_skill_3");
    bind(btn_skill_4, "UIPart_bottomMenu/btn_skill_4");
    bind(Panel_SkipAtk, "Panel_SkipAtk");
    bind(ima_SkipAtkBg, "Panel_SkipAtk/ima_SkipAtkBg");
    bind(btn_yesSkinAtk, "Panel_SkipAtk/ima_SkipAtkBg/btn_yesSkinAtk");
    bind(btn_noSkinAtk, "Panel_SkipAtk/ima_SkipAtkBg/btn_noSkinAtk");
    bind(text_useEquipTips, "text_useEquipTips");
    bind(ima_FlashingRed, "ima_FlashingRed");
    bind(StateTips, "StateTips");
    bind(text_stateTips, "StateTips/text_stateTips");
    // The camera is looked up by name in the whole scene because it does not belong to this panel.
    // Pick-up animations use it to turn board cells into panel positions.
    if (GameObject* cam = GameObject::Find("Main Camera")) gameCamera = cam->GetComponent<Camera>();

    SetShown(btn_jxTips, false);
    SetShown(obj_selectEnemy, false);
    SetShown(Panel_SkipAtk, false);
    SetShown(text_useEquipTips, false);
    SetShown(ima_FlashingRed, false);
    SetShown(StateTips, false);
    // The counter sits one level below the bound parent. The entry can hold null when the
    // component is missing, which is why later lookups test the pointer as well as the key.
    if (GameObject* parent = obj_UIPart_GamePropTY.gObject.Get())
        if (Transform* coins = parent->transform()->Find("UIPart_GamePropTY"))
            UIPart_GamePropTY_Dic[kCoinId] = coins->gameObject()->GetComponent<UIPart_GamePropTY>();
    SetText(text_atk, WordStork::GetWord(10151));
}

void GameUICtrl::HookButtons() {
    // Button and handler numbers do not run in step: btn_skill_0 goes to Btn_skill_1Click and
    // btn_skill_1 to Btn_skill_2Click, while 3 and 4 keep their numbers.
    const std::pair<E*, void (GameUICtrl::*)()> hooks[] = {
        {&btn_option, &GameUICtrl::Btn_optionClick},         {&btn_jxTips, &GameUICtrl::Btn_jxTipsClick},
        {&btn_spTaskDesc, &GameUICtrl::Btn_spTaskDescClick}, {&btn_atk, &GameUICtrl::Btn_yesStepClick},
        {&btn_yesSkinAtk, &GameUICtrl::Btn_yesSkinAtkClick}, {&btn_noSkinAtk, &GameUICtrl::Btn_noSkinAtkClick},
        {&btn_skill_0, &GameUICtrl::Btn_skill_1Click},       {&btn_skill_1, &GameUICtrl::Btn_skill_2Click},
        {&btn_skill_3, &GameUICtrl::Btn_skill_3Click},       {&btn_skill_4, &GameUICtrl::Btn_skill_4Click},
    };
    // The listeners hold a Ref and look the screen up at each click, so a click that comes after
    // the screen is gone does nothing.
    Ref<GameUICtrl> self = this;
    for (const auto& [button, handler] : hooks)
        if (Button* b = button->eButton())
            b->onClick.AddListener([self, handler = handler] {
                if (GameUICtrl* c = self.Get()) (c->*handler)();
            });
}

// --- skill buttons ------------------------------------------------------------------------------------

void GameUICtrl::Reset_equipmentUse() {
    // The number is the index into equipmentUseList, not the position in this list; slot 2 has no
    // button here.
    std::pair<E*, int> buttons[] = {{&btn_skill_0, 0}, {&btn_skill_1, 1}, {&btn_skill_3, 3}, {&btn_skill_4, 4}};
    for (auto& [button, slot] : buttons) SetUpSkillButton(*button, slot);
}

// Gives a button one of three looks: equipped, locked or empty. Children are addressed by index,
// so their order in the prefab must not change: 0 shows for an empty or locked slot, 2 holds the
// equipment picture, 3 the remaining count, and 4 is hidden in all three looks. A button with
// fewer than five children is left untouched.
void GameUICtrl::SetUpSkillButton(E& _btn, int _slot) {
    GameObject* go = _btn.gObject.Get();
    if (!go || go->transform()->childCount() < 5) return;
    auto child = [go](int i) { return go->transform()->GetChild(i)->gameObject(); };
    const auto& save = LocalSaveMgr::accountDat;
    // Without a save the id is 0, so `save` is known to be set wherever the id is not 0.
    const int id = save ? save->equipmentUseList[_slot] : 0;
    const bool match = Configs().gameType == Cfg::GameType::PVP_PWS_1V1;
    // A match ignores the equipped items, so its buttons come out empty or locked.
    if (id != 0 && !match) {
        child(0)->SetActive(false);
        GameObject* icon = child(2);
        icon->SetActive(true);
        if (const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(id))
            if (auto* img = icon->GetComponent<Image>()) img->SetSprite(row->icon);
        const EquipmentDat* dat = save->equipmentLibrary.Get(id);
        const int durability = dat ? dat->durability : 0;
        // At durability 0 the picture stays but the button takes no clicks and the count is
        // hidden. An id that is not in the library is treated the same way.
        if (Button* b = _btn.eButton()) b->SetInteractable(durability > 0);
        child(3)->SetActive(durability > 0);
        if (durability > 0)
            if (auto* t = child(3)->GetComponent<Text>()) t->SetText("x" + std::to_string(durability));
        child(4)->SetActive(false);
        if (auto* rt = icon->GetComponent<RectTransform>()) {
            // The width is brought to 155 and the height follows in proportion: 310 x 200 becomes
            // 155 x 100.
            const Vector2 size = rt->sizeDelta();
            if (size.x != 155 && size.x > 0) rt->SetSizeDelta({155, 155 / size.x * size.y});
        }
        return;
    }
    const auto unlocked = [&save](int function) {
        return save && std::find(save->functionActive.begin(), save->functionActive.end(), function) !=
                           save->functionActive.end();
    };
    // Slots 3 and 4 need entries 8 and 9 in functionActive; slots 0 and 1 need none. Without a
    // save nothing counts as unlocked, so 3 and 4 are locked.
    if ((_slot == 3 && !unlocked(8)) || (_slot == 4 && !unlocked(9))) {
        Lock_equipmentUse(_btn);
        return;
    }
    child(0)->SetActive(true);
    for (int i = 2; i <= 4; ++i) child(i)->SetActive(false);
}

void GameUICtrl::Lock_equipmentUse(E& _btn) {
    GameObject* go = _btn.gObject.Get();
    if (!go || go->transform()->childCount() < 5) return;
    for (int i : {0, 2}) go->transform()->GetChild(i)->gameObject()->SetActive(true);
    for (int i : {3, 4}) go->transform()->GetChild(i)->gameObject()->SetActive(false);
}

// --- goal box and banner ------------------------------------------------------------------------------

void GameUICtrl::ShowLevelStart() {
    const auto& cfg = Configs();
    const int n = cfg.curGameLevel;
    const Cof_Level* row = LevelRow(n);
    const std::string name = row ? WordStork::GetWord(row->lvNameId) : "";
    const std::string target = row ? row->enemy_target : "";
    // Levels above 1000 announce the special task's amount and use a fixed icon in the goal box,
    // while the others show the main goal's amount and picture. The banner's task picture comes
    // from enemy_target in both cases.
    if (n > 1000) {
        SetText(text_lt_level, name);
        SetText(text_levelStart_levelName, name);
        SetText(text_levelStart_level, "<color=#ECB00B>" + WordStork::GetWord(10053) + "</color>");
        if (Image* img = ima_snIcon.eImage()) img->SetSprite("ui_enemy_01");
        if (Image* img = ima_spTaskSuccess.eImage(); img && !target.empty()) img->SetSprite(target);
        SetText(text_levelStart_taskNum, "x" + std::to_string(cfg.levelSuccessNumber_sp_task));
    } else {
        std::string label = WordStork::GetWord(10045);
        // The placeholder becomes a space and the number is appended at the very end, so a text
        // like "Level{0}" gives "Level 7" for level 7. A text without the placeholder just gets
        // the number added.
        if (auto at = label.find("{0}"); at != std::string::npos) label.replace(at, 3, " ");
        label += std::to_string(n);
        SetText(text_lt_level, label);
        SetText(text_levelStart_level, label);
        SetText(text_levelStart_levelName, name);
        if (Image* img = ima_snIcon.eImage(); img && !target.empty()) img->SetSprite(target);
        SetText(text_levelStart_taskNum, "x" + std::to_string(cfg.levelSuccessNumber));
    }
    if (!target.empty()) SetSpriteNative(ima_levelStart_task, target);
    // The two branches choose different sprites, so the name is read back from the image and
    // whichever was set is fitted to a height of 100.
    if (Image* img = ima_snIcon.eImage(); img && img->sprite()) SetSpriteNative(ima_snIcon, img->sprite()->name, 100);

    // The order has to follow the goal numbers, since goal g uses index g - 1: 1 is
    // Ima_state_ptTj, 2 is Ima_state_box and 3 is Ima_state_vrndz.
    E* states[] = {&Ima_state_ptTj, &Ima_state_box, &Ima_state_vrndz};
    for (E* s : states) SetShown(*s, false);
    const std::vector<int> goals = cfg.curLevel_configs ? cfg.curLevel_configs->advanced_task : std::vector<int>{};
    // Each row holds the x offsets for one goal count. Goals {1, 3} use {-50, 50}, so
    // Ima_state_ptTj stands at -50 and Ima_state_vrndz at 50.
    static const std::vector<std::vector<float>> kPositions = {{0}, {-50, 50}, {-100, 0, 100}};
    // With no goals, or more than three, the icons stay hidden; the test also keeps the index
    // goals.size() - 1 within the table.
    if (goals.empty() || goals.size() > kPositions.size()) return;
    for (size_t i = 0; i < goals.size(); ++i) {
        // A skipped number still uses up its place: {1, 9} shows one icon at -50, not in the
        // centre.
        if (goals[i] < 1 || goals[i] > 3) continue;
        E& icon = *states[goals[i] - 1];
        SetShown(icon, true);
        if (GameObject* go = icon.gObject.Get())
            go->transform()->SetLocalPosition({kPositions[goals.size() - 1][i], 0, 0});
    }
}

void GameUICtrl::OnEnable() {
    const auto& cfg = Configs();
    Reset_curSuccessNumber();
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        Invoke("PVPStartGame", 3.5f, [this] { PVPStartGame(); });
    } else if (cfg.gameType == Cfg::GameType::LevelMode) {
        // A boss level does not start the banner here. Its goal box, hero hp and coin counter stay
        // hidden until ShowLevelStartBg is called, which shows them again and runs the opening.
        if (cfg.isLevelHaveBoss) {
            ShowTask(false);
            SetShown(uiPartHeroHp, false);
            if (auto it = UIPart_GamePropTY_Dic.find(kCoinId); it != UIPart_GamePropTY_Dic.end() && it->second)
                it->second->gameObject()->SetActive(false);
        } else {
            ShowLevelStartBg();
            ShowTask(true);
        }
    }
    HideChooseTargetShow(false);
    HideIma_curAtkShowBsShow();
}

void GameUICtrl::Start() {
    if (Configs().gameType == Cfg::GameType::PVP_PWS_1V1) ResetRoleHpShow_PVP1V1();
}

void GameUICtrl::ShowTask(bool _isShow) {
    const auto& cfg = Configs();
    SetShown(ima_sn_z_bg, _isShow);
    // A key of -1 stands for no special task, in which case its box and button stay hidden even
    // when the main goal box is shown.
    const bool sp = _isShow && cfg.curSp_taskKey != -1;
    SetShown(obj_spTask, sp);
    SetShown(btn_spTaskDesc, sp);
    if (!sp) return;
    // The description is written only while the label is empty, so repeated calls, as from
    // OnEnable and ShowLevelStartBg, do not build it again. The label has to be empty in the
    // prefab for the text to appear.
    if (Text* t = text_spTaskDesc.eText(); t && t->text().empty()) {
        const Cof_Level* row = LevelRow(cfg.curGameLevel);
        t->SetText("<color=#EC840B>" + WordStork::GetWord(10053) + "</color> - " +
                   (row ? WordStork::GetWord(row->sp_task_smId) : ""));
    }
    isShowSpTaskDesc = true;
}

void GameUICtrl::Reset_curSuccessNumber() {
    const auto& cfg = Configs();
    Text* counter = text_curSuccessNumber.eText();
    // On boss levels the counter shows the boss's remaining hp instead of a goal, and a negative
    // hp reads "0".
    if (cfg.isLevelHaveBoss) {
        Obs_boss* boss = cfg.obs_boss.Get();
        if (!boss || !counter) return;
        counter->SetText(boss->hp > 0 ? std::to_string(boss->hp) : "0");
        return;
    }
    const auto& d = cfg.dic_curSuccessNumber;
    // Both counters stop at their targets: what is counted past a met goal changes nothing.
    if (auto sp = d.find(cfg.curSp_taskKey); sp != d.end())
        SetText(text_spTaskNum, std::to_string(std::min(sp->second, cfg.levelSuccessNumber_sp_task)) + "/" +
                                    std::to_string(cfg.levelSuccessNumber_sp_task));
    if (!counter) return;
    auto it = d.find(cfg.curSuccessKey);
    // No entry means nothing has been counted yet, so a goal of 20 reads "0/20".
    if (it == d.end()) {
        counter->SetText("0/" + std::to_string(cfg.levelSuccessNumber));
        return;
    }
    const int c = it->second;
    // With a goal of 20, a count of 7 reads "7/20", while 20 or 23 both read just "20".
    if (c < cfg.levelSuccessNumber) {
        counter->SetText(std::to_string(c) + "/" + std::to_string(cfg.levelSuccessNumber));
        return;
    }
    counter->SetText(std::to_string(cfg.levelSuccessNumber));
    // This flag lets the celebration happen once: the first refresh at or past the goal colours
    // the counter and starts state 1, and later ones stop here. It is cleared before
    // GetGameTaskStateShow, so a refresh made from inside that call could not start it twice.
    if (!isCanShowState_1Ani) return;
    counter->SetColor(Color(1, 0.827451f, 0, 1));
    isCanShowState_1Ani = false;
    GetGameTaskStateShow(1);
}

// Begins the timed opening: the banner slides in for 0.4 s, stands for 2.5 s, then slides out for
// 0.4 s, about 3.3 s in all. Each step is started by the end of the one before, and the last leads
// to the hint card or straight to StartGame.
void GameUICtrl::ShowLevelStartBg() {
    ShowTask(true);
    SetShown(uiPartHeroHp, true);
    if (auto it = UIPart_GamePropTY_Dic.find(kCoinId); it != UIPart_GamePropTY_Dic.end() && it->second)
        it->second->gameObject()->SetActive(true);
    GameObject* banner = ima_levelStart.gObject.Get();
    if (!banner) return;
    banner->SetActive(true);
    UIMoveTo(banner, {0, kBannerTravel, 0}, {0, 0, 0}, 0.4f, [this] { ShowLevelStart_1(); });
}

void GameUICtrl::ShowLevelStart_1() { INVOKE(ShowLevelStart_2, 2.5f); }

void GameUICtrl::ShowLevelStart_2() {
    const int n = Configs().curGameLevel;
    // Both buttons are direct children of LevelModeUI, so the local position can be copied as it
    // is. Level 1001 also has a hint card, but there the hint button keeps its own place.
    if (n >= 4 && n <= 9)
        if (GameObject* hint = btn_jxTips.gObject.Get())
            if (GameObject* task = btn_spTaskDesc.gObject.Get())
                hint->transform()->SetLocalPosition(task->transform()->localPosition());
    GameObject* banner = ima_levelStart.gObject.Get();
    if (!banner) return;
    UIMoveTo(banner, {0, 0, 0}, {0, -kBannerTravel, 0}, 0.4f, [this, n] {
        if (HasHintCard(n)) ShowLevelStartJxTips();
        else StartGame();
    });
}

void GameUICtrl::ShowLevelStartJxTips() {
    SetShown(ima_levelStart, false);
    auto card = Resources::Load<Template>("UIPrefabs/ima_levelStart_jxTips");
    GameObject* go = card ? Instantiate(card, gameObject()) : nullptr;
    auto* ctrl = go ? go->GetComponent<LevelStart_jxTipsCtrl>() : nullptr;
    if (!ctrl) {
        StartGame();  // a level without its card still starts
        return;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    ima_levelStart_jxTips = ctrl;
    // Nothing after this call starts the board, so on this path the start is left to the card.
    ctrl->Show(true);
}

void GameUICtrl::StartGame() { DoStartGame(); }

void GameUICtrl::DoStartGame() {
    // The coin counter gets its id before the board calls below, so it is set up by the time they
    // run.
    if (auto it = UIPart_GamePropTY_Dic.find(kCoinId); it != UIPart_GamePropTY_Dic.end() && it->second)
        it->second->InitState(kCoinId);
    if (MapCtrl* board = Configs().mapCtrl.Get()) {
        board->NoneCreatEnemy();
        board->GameStartShowRole();
        board->InitMapTypeObj_Key();
    }
    SetShown(ima_levelStart, false);
    // Drops the delayed calls still waiting on this component, so that no leftover step of the
    // opening runs once the game has begun.
    CancelInvoke();
}
