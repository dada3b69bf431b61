/*
 * Asks the server for a ranking and shows the reply in a scroll list, next to the player's own
 * card. A refresh or a tab turning on sends a request; the answer arrives through RankListCallback
 * and is stored in rankMessage, from which the list then pulls its rows with this panel as data
 * source. The callback token and the data source are both given up on destruction.
 */
#include "pvp/Panel_PVP1V1RankList.h"

#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkSendMgr.h"
#include "pvp/UIPartPlayerCard.h"

void Panel_PVP1V1RankList::Awake() {
    Panel_PVP1V1RankList_xxBase::Awake();
    rankItem = Resources::Load<Template>(kCardPath);
    if (GameObject* card = PanelBinding::Child(this, "selfPlayerCard_xx")) selfCard = card->GetComponent<UIPartPlayerCard>();
    // The reply reaches this panel only while it lives.
    Ref<Panel_PVP1V1RankList> self = this;
    if (NetworkInfoMgr* info = NetworkInfoMgr::Instance())
        rankListToken_ = info->RankListCallback.Add([self](const NetworkFrame::ResRankListMessage& m) {
            if (Panel_PVP1V1RankList* panel = self.Get()) panel->LevelRankCallback(m);
        });
    btn_exit = PanelBinding::Child(this, "ima_exitBg/btn_exit");
    if (Button* exit = btn_exit ? btn_exit->GetComponent<Button>() : nullptr)
        exit->onClick.AddListener([this] { Btn_exitClick(); });
    if (Toggle* tab = levelRank.eToggle()) tab->onValueChanged.AddListener([this](bool on) { Btn_pvpLevelRankClick(on); });
    if (Toggle* tab = successRank.eToggle())
        tab->onValueChanged.AddListener([this](bool on) { Btn_pvpSuccessRankClick(on); });
    if (UIPartPlayerCard* card = selfCard.Get()) card->DefultSet();
}

void Panel_PVP1V1RankList::OnDestroy() {
    if (NetworkInfoMgr* info = NetworkInfoMgr::RawInstance()) info->RankListCallback.Remove(rankListToken_);
    // Cleared only while this panel is still the source; a source set by someone else since then
    // stays.
    if (ScrollList* list = rankList.eScrollList(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

void Panel_PVP1V1RankList::Refresh() { Btn_pvpLevelRankClick(true); }

void Panel_PVP1V1RankList::Ask(int p_rankType) {
    UiWidgets::PlaySound("currency_button");
    if (NetworkSendMgr* send = NetworkSendMgr::Instance()) send->ReqRankList(p_rankType);
}

void Panel_PVP1V1RankList::Btn_pvpLevelRankClick(bool p_value) {
    // Switching tabs also reports the one turned off. Ignoring that keeps a switch to one request
    // and one sound.
    if (p_value) Ask(kByDan);
}

void Panel_PVP1V1RankList::Btn_pvpSuccessRankClick(bool p_value) {
    if (p_value) Ask(kByWins);
}

void Panel_PVP1V1RankList::LevelRankCallback(const NetworkFrame::ResRankListMessage& p_message) {
    // Stored before the source is attached, because the row count and the cards are read from it.
    rankMessage = p_message;
    if (UIPartPlayerCard* card = selfCard.Get()) {
        card->DefultSet();
        card->RankSet(p_message.MyRank);
    }
    if (ScrollList* list = rankList.eScrollList()) {
        // The source is the same object for every reply, so it is dropped first to make the second
        // call a real change.
        list->SetDataSource(nullptr);
        list->SetDataSource(this);
    }
}

void Panel_PVP1V1RankList::Btn_exitClick() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, true); }

int Panel_PVP1V1RankList::GetNumberOfCells(ScrollList*) {
    // There are no rows until the first reply has come.
    return rankMessage ? static_cast<int>(rankMessage->GetRankList().size()) : 0;
}

float Panel_PVP1V1RankList::GetCellViewSize(ScrollList*, int) { return kRowHeight; }

GameObject* Panel_PVP1V1RankList::GetCellView(ScrollList* list, int dataIndex, int) {
    if (!rankMessage || dataIndex < 0 || dataIndex >= GetNumberOfCells(list)) return nullptr;
    GameObject* cell = list->GetCellView(rankItem);
    // A reused cell may still show another player, so it is filled each time it is handed out.
    if (UIPartPlayerCard* card = cell ? cell->GetComponent<UIPartPlayerCard>() : nullptr)
        card->RankSet(rankMessage->GetRankList()[dataIndex]);
    return cell;
}
