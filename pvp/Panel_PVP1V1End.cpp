/*
 * Ends a match in two stages. Awake binds the parts, reports the end to the server, loads the menu
 * scene and closes the level screen. Start then books the result in CountResult and only
 * afterwards runs ShowResult, a coroutine that replays the change from the stored before and after
 * values. The outcome comes from BaseConfigs::isGameSuccess, which has to be set before the panel
 * is created. A counted win also leaves the old rank in a static for the match hub to collect.
 */
#include "pvp/Panel_PVP1V1End.h"

#include <string>

#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/FirstScene.h"
#include "core/Global.h"
#include "core/HeroUISpine.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/MatchPanels.h"
#include "pvp/PVPNetworkSendMgr.h"

using DiruRori::UIMgr;
using DiruRori::UIModule;
using Ostframework::ConfigLoadMgr;

namespace {
// Accepts null, so a part missing from the template is skipped.
void SetActive(GameObject* p_go, bool p_active) {
    if (p_go) p_go->SetActive(p_active);
}
}  // namespace

void Panel_PVP1V1End::Awake() {
    UIPartHaveBgGoods_gem = PanelBinding::Child(this, "UIPartHaveBgGoods_gem");
    UIPartHaveBgGoods_coins = PanelBinding::Child(this, "UIPartHaveBgGoods_coins");
    playerStage = PanelBinding::Child(this, "playerStage");
    titleBg = PanelBinding::Find<Image>(this, "titleBg");
    tex_title = PanelBinding::Find<Text>(this, "titleBg/tex_title");
    rewardBg = PanelBinding::Child(this, "rewardBg");
    bg_zj = PanelBinding::Child(this, "rewardBg/bg_zj");
    ima_zj_icon = PanelBinding::Find<Image>(this, "rewardBg/bg_zj/ima_zj_icon");
    tex_zj_num = PanelBinding::Find<Text>(this, "rewardBg/bg_zj/tex_zj_num");
    tex_change_num = PanelBinding::Find<Text>(this, "rewardBg/bg_zj/tex_change_num");
    ima_pvpLevel = PanelBinding::Find<Image>(this, "rewardBg/ima_pvpLevel");
    tex_pvpLevel = PanelBinding::Find<Text>(this, "rewardBg/tex_pvpLevel");
    obj_pvpStar = PanelBinding::Child(this, "rewardBg/obj_pvpStar");
    obj_pvpStar_haveNumber = PanelBinding::Child(this, "rewardBg/obj_pvpStar_haveNumber");
    btn_again = PanelBinding::Child(this, "btnpar/btn_again");
    btn_exit = PanelBinding::Child(this, "ima_exitBg/btn_exit");
    // The goods bars stay hidden on this panel, while the reward card waits for ShowResult to
    // slide it in.
    SetActive(UIPartHaveBgGoods_gem.Get(), false);
    SetActive(UIPartHaveBgGoods_coins.Get(), false);
    SetActive(rewardBg.Get(), false);
    if (Button* again = btn_again ? btn_again->GetComponent<Button>() : nullptr)
        again->onClick.AddListener([this] { Btn_againClick(); });
    if (Button* exit = btn_exit ? btn_exit->GetComponent<Button>() : nullptr)
        exit->onClick.AddListener([this] { Btn_exitClick(); });
    // Sends nothing after a match against the AI, where the server has no match to end.
    PVPNetworkSendMgr::Instance()->ReqMatchEnd();
    // Back to the menu scene; loaded again when it is already the active one, its builder makes
    // nothing that lives on from the first load.
    if (SceneManager::HasScene(FirstScene::kName)) SceneManager::LoadScene(FirstScene::kName);
    if (UIMgr* ui = UIMgr::Instance()) ui->UIDestroy(UIModule::UIGame);
}

void Panel_PVP1V1End::Start() {
    // Booking comes first, because ShowResult only reads the fields filled here. Closing the panel
    // during the animation therefore cannot lose the result.
    CountResult();
    StartCoroutine(ShowResult());
}

// The ladder is the server's record of the matches between players, which the device follows; a
// match against the computer is practice: its result is shown, and no counter moves.
void Panel_PVP1V1End::CountResult() {
    const bool won = BaseConfigs::GetInstance().isGameSuccess;
    counts_ = !BaseConfigs::GetInstance().isPVP_opponentAI;
    // The rank is read before anything changes, so the card can start from the old dan and stars.
    pvp_start_level = LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level);
    pvp_start_star = LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star);
    const char* counter = won ? ConstData::pvp_1v1_success : ConstData::pvp_1v1_fail;
    pvpBeforeTimes = LocalSaveMgr::GetNumberOfStatistics(counter);
    if (counts_) LocalSaveMgr::AddNumberOfStatistics(counter);
    // Read back instead of computed: in a practice match the counter was not touched, so before
    // and after are equal and the card shows no change.
    pvpAfterTimes = LocalSaveMgr::GetNumberOfStatistics(counter);
    UiWidgets::PlaySound(won ? "pvpwin" : "pvpfail");
    if (Text* title = tex_title.Get()) title->SetText(WordStork::GetWord(won ? kWinTitleWord : kLossTitleWord));
    Transform* stage = playerStage ? playerStage->transform() : nullptr;
    // The figure is the first child of the stage. If the stage, the child, its spine component or
    // the account is missing, the pose is skipped and counting goes on.
    if (HeroUISpine* figure = stage && stage->childCount() > 0 ? stage->GetChild(0)->GetComponent<HeroUISpine>() : nullptr;
        figure && LocalSaveMgr::accountDat)
        figure->InitState(LocalSaveMgr::accountDat->useHeroId,
                          won ? HeroUISpine::AniState::Success : HeroUISpine::AniState::Fail, true);

    const PvpLadder::Rank before{pvp_start_level, pvp_start_star};
    // End rank equals start rank here, so ShowResult skips the new dan step. Returning now also
    // leaves the saved ladder, the star animation flag and the rank kept for the hub unchanged.
    if (!counts_) {
        pvp_end_levle = before.dan;
        pvp_end_star = before.star;
        return;
    }
    const PvpLadder::Rank after = PvpLadder::After(before, won);
    if (won) {
        // Both are set only for a win that counts: the flag asks for the star animation, and the
        // old rank tells where it starts. A loss leaves them as they are.
        if (DiruRori::Global* global = DiruRori::Global::Instance()) global->isPVPSuccessGetStarAnimation = true;
        rankBeforeWin_ = before;
        // Reported only when the dan itself changes: a win that lifts the player from dan 7 to 8
        // sends "PVPDan_8", while one that only adds a star sends nothing.
        if (after.dan != before.dan) TalkingDataMgr::CustomEvent("PVPDan_" + std::to_string(after.dan));
    }
    pvp_end_levle = after.dan;
    pvp_end_star = after.star;
    // The match counter, dan and star are all written before the single save, so they reach
    // storage together.
    LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, pvp_end_levle);
    LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_star, pvp_end_star);
    LocalSaveMgr::Save();
}

Routine Panel_PVP1V1End::ShowResult() {
    const bool won = BaseConfigs::GetInstance().isGameSuccess;
    // The ways out stay hidden until the sequence is over.
    SetActive(btn_again.Get(), false);
    SetActive(btn_exit.Get(), false);
    SetActive(rewardBg.Get(), true);
    SetActive(bg_zj.Get(), false);
    // Starts from the old rank and without the star animation, so the later switch to the new
    // values is visible.
    ShowPVPLevel(pvp_start_level);
    ShowStar(pvp_start_star, false);
    co_await WaitForUIMoveTo(rewardBg, {0, -2000, 0}, {0, -400, 0}, 0.4f, nullptr);

    SetActive(bg_zj.Get(), true);
    Text* change = tex_change_num.Get();
    // The text is filled in below while hidden, then pops up once the count has slid in.
    if (change) change->gameObject()->SetActive(false);
    if (Text* count = tex_zj_num.Get()) count->SetText(std::to_string(pvpBeforeTimes));
    if (Image* icon = ima_zj_icon.Get()) icon->SetSprite(DiruRori::Global::GetSprite(won ? "win_t" : "defeat_t"));
    if (change) change->SetText(!counts_ ? "+0" : won ? "+1" : "-1");
    co_await WaitForUIMoveTo(bg_zj, {1000, 0, 0}, {158, 0, 0}, 0.3f, nullptr);

    // Fetched again after the wait, because the object may have been destroyed meanwhile and the
    // old pointer would dangle. The other parts are likewise taken from their Ref after each wait.
    if ((change = tex_change_num.Get())) {
        change->gameObject()->SetActive(true);
        co_await WaitForUIIEScaleTo(change->gameObject(), {0.01f, 0.01f, 1}, {1, 1, 1}, 0.2f, nullptr);
    }
    co_await WaitForSeconds{0.5f};
    if ((change = tex_change_num.Get())) change->gameObject()->SetActive(false);
    if (Text* count = tex_zj_num.Get()) {
        count->SetText(std::to_string(pvpAfterTimes));
        co_await WaitForUIIEScaleTo(count->gameObject(), {2, 2, 1}, {1, 1, 1}, 0.3f, nullptr);
    }

    // The stars always replay with the scale effect, even when their number is unchanged, as after
    // a practice match.
    ShowStar(pvp_end_star, true);
    co_await WaitForSeconds{0.6f};
    // Compares the dan only; a change of stars within the same dan was already shown above.
    if (pvp_end_levle != pvp_start_level) {
        ShowPVPLevel(pvp_end_levle);
        if (Image* dan = ima_pvpLevel.Get())
            co_await WaitForUIIEScaleTo(dan->gameObject(), {2, 2, 1}, {1, 1, 1}, 0.3f, nullptr);
    }
    if (GameObject* again = btn_again.Get()) {
        again->SetActive(true);
        // Not awaited, so the exit button appears while this one is still sliding in.
        UIMoveTo(again, {-1000, 0, 0}, {0, 0, 0}, 0.3f);
    }
    SetActive(btn_exit.Get(), true);
}

void Panel_PVP1V1End::ShowPVPLevel(int _level) {
    const Cof_Rank* rank = ConfigLoadMgr::rankCgMgr.GetData(_level);
    // A dan missing from the rank table leaves the previous icon and number in place.
    if (!rank) return;
    if (Image* icon = ima_pvpLevel.Get()) {
        icon->SetSprite(DiruRori::Global::GetSprite(rank->rankIcon));
        icon->SetNativeSize();
    }
    if (Text* number = tex_pvpLevel.Get()) number->SetText(rank->rankNumber);
}

void Panel_PVP1V1End::ShowStar(int _star, bool _isShowAni) {
    // Up to five stars are drawn as images, more as a number. With _star 5 the image row is used;
    // with 6 the row is hidden and the counter shows "6".
    const bool numeric = _star > kStarImages;
    SetActive(obj_pvpStar.Get(), !numeric);
    SetActive(obj_pvpStar_haveNumber.Get(), numeric);
    GameObject* grown = nullptr;
    if (!numeric) {
        if (GameObject* row = obj_pvpStar.Get()) {
            Transform* t = row->transform();
            // Images with an index below _star are on: for 3 stars, 0 to 2 are shown and 3 and 4
            // hidden. The childCount test covers a row with fewer images.
            for (int i = 0; i < kStarImages && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i < _star);
            grown = row;
        }
    } else if (GameObject* counter = obj_pvpStar_haveNumber.Get(); counter && counter->transform()->childCount() > 1) {
        // The number is the counter's second child, hence the test for more than one child. Only
        // this text is scaled, not the whole counter.
        GameObject* number = counter->transform()->GetChild(1)->gameObject();
        if (Text* text = number->GetComponent<Text>()) text->SetText(std::to_string(_star));
        grown = number;
    }
    if (_isShowAni && grown) UIIEScaleTo(grown, {2, 2, 1}, {1, 1, 1}, 0.2f);
}

void Panel_PVP1V1End::BackToHub() {
    UIMgr* ui = UIMgr::Instance();
    // The end panel is removed before the hub is created, so the two are not stacked.
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1End), false);
    ui->UICreate(UIModule::UI_PVP1V1Main, true);
}

void Panel_PVP1V1End::ShowOpponentLeft() {
    // Must precede UICreate, since the new panel takes the outcome from this flag. From there the
    // win is counted like any other.
    BaseConfigs::GetInstance().isGameSuccess = true;
    UIMgr::Instance()->UICreate(UIModule::UI_PVP1V1End, false);
}

std::optional<PvpLadder::Rank> Panel_PVP1V1End::TakeRankBeforeWin() {
    // Copied before the reset, so a second call returns nothing and one win is replayed at most
    // once. It is also empty when no counted win came before.
    auto before = rankBeforeWin_;
    rankBeforeWin_.reset();
    return before;
}
