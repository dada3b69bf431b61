/*
 * Runs the opponent search on two timers that re-arm themselves: one counts the seconds and falls
 * back to an AI request, the other steps the dots. Server messages come in through PvpHooks, which
 * are set on enable and cleared on destroy, and both kinds of opponent end in StartAni_vsText. The
 * isVs flag divides the screen's two steps: it stops the clock and decides which text the dots are
 * written to. The opponent's record has to be in PVPNetworkInfoMgr before the VS step begins,
 * because the card is filled from there.
 */
#include "pvp/Panel_PVPLoadingView.h"

#include "board/BaseConfigs.h"
#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pvp/MatchPanels.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/PVPNetworkSendMgr.h"
#include "pvp/PvpHooks.h"
#include "pvp/UIPartPlayerCard.h"

using DiruRori::UIMgr;
using DiruRori::UIModule;

namespace {
// A whole number from p_min to p_max, both included.
int Between(int p_min, int p_max) { return Random::Range(p_min, p_max + 1); }

void PlayMusic(const char* p_clip) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG(p_clip, ConstData::menuMusicVolume);
}
}  // namespace

void Panel_PVPLoadingView::Awake() {
    obj_VS = PanelBinding::Child(this, "VS");
    tex_vs = PanelBinding::Find<Text>(this, "VS/tex_vs");
    obj_PvpLoad = PanelBinding::Child(this, "PvpLoad");
    tex_pvpLoad = PanelBinding::Find<Text>(this, "PvpLoad/tex_pvpLoad");
    tex_pvpLoadTime = PanelBinding::Find<Text>(this, "PvpLoad/tex_pvpLoadTime");
    btn_exit = PanelBinding::Child(this, "ima_exitBg/btn_exit");
    if (Button* exit = btn_exit ? btn_exit->GetComponent<Button>() : nullptr)
        exit->onClick.AddListener([this] { Btn_exitClick(); });
}

void Panel_PVPLoadingView::OnEnable() {
    m_Instance = this;
    isCanLoadPVP = true;
    // The hooks are static and can outlive this panel, so they hold a Ref and look the panel up on
    // each call; once it is gone a message does nothing.
    Ref<Panel_PVPLoadingView> self = this;
    PvpHooks::startAniVsText = [self] {
        if (Panel_PVPLoadingView* view = self.Get()) view->StartAni_vsText();
    };
    PvpHooks::exitPVP = [self] {
        if (Panel_PVPLoadingView* view = self.Get()) view->ExitPVP();
    };
    PvpHooks::getAI = [self](const std::string& name) {
        if (Panel_PVPLoadingView* view = self.Get()) view->GetAI(name);
    };
}

void Panel_PVPLoadingView::Start() {
    // The flag lives in a singleton and keeps its value from one match to the next. Without this
    // reset, a match against a player could still count as an AI match after an earlier one; GetAI
    // sets it again when needed.
    BaseConfigs::GetInstance().isPVP_opponentAI = false;
    if (Text* timer = tex_pvpLoadTime.Get()) timer->SetText(BaseConfigs::Sec_to_ms(0));
    PlayMusic("searchBGM");
    // Set before ShowLoadingText below, which picks its target text by this flag.
    isVs = false;
    if (obj_VS) obj_VS->SetActive(false);
    str_pvpLoadingPoint.clear();
    str_pvpLoading = WordStork::GetWord(kSearchingWord);
    ShowLoadingText();
    INVOKE(Ani_pvpLoadingText_1, kFirstDotDelay);
    INVOKE(PVPLoadTimeShow, 1.0f);
    TalkingDataMgr::CustomEvent("PVPtimes");
    PVPNetworkSendMgr::Instance()->ReqStartMatching();
}

void Panel_PVPLoadingView::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance = nullptr;
    PvpHooks::startAniVsText = nullptr;
    PvpHooks::exitPVP = nullptr;
    PvpHooks::getAI = nullptr;
}

void Panel_PVPLoadingView::PVPLoadTimeShow() {
    // Counts calls, one a second, so the timer shows 1 after the first call.
    ++pvpLoadTime;
    if (Text* timer = tex_pvpLoadTime.Get()) timer->SetText(BaseConfigs::Sec_to_ms(pvpLoadTime));
    if (isVs) return;
    INVOKE(PVPLoadTimeShow, 1.0f);
    // The flag is cleared before the request goes out, so the ticks after the 15th don't ask
    // again. The clock keeps running, since the search lasts until an opponent is reported.
    if (pvpLoadTime >= kAiAfterSeconds && isCanLoadPVP) {
        isCanLoadPVP = false;
        PVPNetworkSendMgr::Instance()->ReqStartMatchingAi();
    }
}

// From empty the text grows to "...", then "... ", then "... ..." at seven characters, and then
// starts over: eight steps of 0.15 s, so one round takes 1.2 s.
std::string Panel_PVPLoadingView::NextDots(const std::string& _dots) {
    if (_dots.size() == 3) return _dots + " ";
    if (_dots.size() < 7) return _dots + ".";
    return "";
}

void Panel_PVPLoadingView::ShowLoadingText() {
    Text* shown = isVs ? tex_vs.Get() : tex_pvpLoad.Get();
    if (shown) shown->SetText(str_pvpLoading + str_pvpLoadingPoint);
}

void Panel_PVPLoadingView::Ani_pvpLoadingText_1() {
    str_pvpLoadingPoint = NextDots(str_pvpLoadingPoint);
    ShowLoadingText();
    // The loop has no end condition of its own; StartAni_vsText has to cancel it.
    INVOKE(Ani_pvpLoadingText_1, kDotStep);
}

// _heroId is written without a check and must not be null.
NetworkFrame::PlayerArenaInfo Panel_PVPLoadingView::MakeAI(const std::string& _aiName, int* _heroId) {
    NetworkFrame::PlayerArenaInfo ai;
    ai.PlayerName = _aiName;
    ai.PlayerId = kAiPlayerId;
    ai.HeadPortrait = kAiHeadPortrait;
    ai.HeadPortraitBox = kAiHeadPortraitBox;
    ai.PathIcon = kAiPathIcon;
    ai.CardBg = kAiCardBg;
    ai.PlayerTitle = kAiPlayerTitle;
    // With both counts between 8 and 88, the ratio on the card runs from 8% (8 wins, 88 losses) to
    // 91% (88 wins, 8 losses).
    ai.Pvp_1v1_success = Between(8, 88);
    ai.Pvp_1v1_fail = Between(8, 88);
    ai.Pvp_1v1_level = Between(1, 15);
    ai.Pvp_1v1_star = Between(1, 5);
    ai.MapID = Between(1, 10);
    // A one-based index: 1 becomes entry 0 in ShowPlayerCard.
    ai.PlayerIndex = kAiPlayerIndex;
    *_heroId = kAiHeroes[Between(1, 3) - 1];
    return ai;
}

void Panel_PVPLoadingView::GetAI(const std::string& _aiName) {
    TalkingDataMgr::CustomEvent("PVPAI");
    BaseConfigs::GetInstance().isPVP_opponentAI = true;
    PVPNetworkInfoMgr* info = PVPNetworkInfoMgr::Instance();
    // Stored where ShowPlayerCard reads any opponent, so it must come before StartAni_vsText.
    info->pvp1v1_playerArenaInfo = MakeAI(_aiName, &info->pvp1v1_useHeroId);
    StartAni_vsText();
}

void Panel_PVPLoadingView::StartAni_vsText() {
    if (isVs) return;  // a second opponent message changes nothing
    PlayMusic("pvpbgm");
    UiWidgets::PlaySound("searchSussce");
    // Stops the pending tick, so no AI request can follow once an opponent is known.
    CANCEL_INVOKE(PVPLoadTimeShow);
    ShowPlayerCard();
    // The dots start again below for the other text. Without this cancel two loops would step the
    // same string and the dots would run at double pace.
    CANCEL_INVOKE(Ani_pvpLoadingText_1);
    if (Text* searching = tex_pvpLoad.Get()) searching->SetText(str_pvpLoading + kFullDots);
    // Hides the button's parent, so the picture behind the button goes with it and the search can
    // no longer be cancelled by a tap.
    if (btn_exit && btn_exit->transform()->parent()) btn_exit->transform()->parent()->gameObject()->SetActive(false);
    isVs = true;
    if (obj_PvpLoad) obj_PvpLoad->SetActive(false);
    // The VS mark stays hidden until the own card has arrived; its move callback in ShowPlayerCard
    // turns it on.
    if (obj_VS) obj_VS->SetActive(false);
    str_pvpLoadingPoint.clear();
    if (Text* found = tex_vs.Get()) found->SetText("");
    str_pvpLoading = WordStork::GetWord(kFoundWord);
    INVOKE(Ani_pvpLoadingText_1, kFirstDotDelay);
    INVOKE(StartPVPGame, kVsSeconds);
}

void Panel_PVPLoadingView::ShowPlayerCard() {
    BaseConfigs& configs = BaseConfigs::GetInstance();
    const NetworkFrame::PlayerArenaInfo& opponent = PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo;
    configs.baseRoleList_index = opponent.PlayerIndex - 1;
    Log::Info(Str("PlayerIndex ", configs.baseRoleList_index));
    auto cardTemplate = Resources::Load<Template>(kCardTemplate);
    if (!cardTemplate) return;
    // Makes one card under this panel and slides it in within 0.3 s; the result is null if the
    // template has no card component.
    auto makeCard = [&](Vector3 from, Vector3 to, Action arrived) -> UIPartPlayerCard* {
        GameObject* go = Instantiate(cardTemplate, gameObject());
        go->transform()->SetLocalScale({1, 1, 1});
        UIMoveTo(go, from, to, 0.3f, std::move(arrived));
        return go->GetComponent<UIPartPlayerCard>();
    };
    if (UIPartPlayerCard* card = makeCard({0, 2000, 0}, {0, 323, 0}, nullptr))
        card->InitState(opponent.HeadPortrait, opponent.HeadPortraitBox, opponent.PlayerName, opponent.PlayerTitle,
                        opponent.Pvp_1v1_level, opponent.Pvp_1v1_star, opponent.Pvp_1v1_success,
                        opponent.Pvp_1v1_fail, kCardBg);
    // The callback runs after this function has returned, so it keeps its own Ref and checks that
    // the mark still exists.
    Ref<GameObject> vs = obj_VS;
    UIPartPlayerCard* own = makeCard({0, -2000, 0}, {0, -323, 0}, [vs] {
        if (GameObject* mark = vs.Get()) mark->SetActive(true);
    });
    // Without a loaded account the own card still slides in and brings up the VS mark, but its
    // fields are not filled.
    if (own && LocalSaveMgr::accountDat) {
        const AccountSave& account = *LocalSaveMgr::accountDat;
        own->InitState(account.headPortrait, account.headPortraitBox, account.playerName, account.playerTitle,
                       LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level),
                       LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star),
                       LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success),
                       LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_fail), kCardBg);
    }
}

void Panel_PVPLoadingView::StartPVPGame() {
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVPLoadingView), false);
    ui->UICreate(UIModule::UI_PVP1V1Start, true);
}

// ExitPVP leads here too, so leaving by button and leaving by message run the same steps: menu
// music, cancel request, back to the hub.
void Panel_PVPLoadingView::Btn_exitClick() {
    PlayMusic("bgm_1");
    PVPNetworkSendMgr::Instance()->ReqCancelMatching();
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVPLoadingView), false);
    ui->UICreate(UIModule::UI_PVP1V1Main, true);
}
