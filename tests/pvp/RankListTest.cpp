/*
 * Runs the ranking panel against a loopback peer and checks both directions of its traffic.
 * Requests travel through the real network hub, and RankRequests reads them back at the peer.
 * Replies skip the socket: Receive hands them to NetworkInfoMgr, and the panel turns the rows into
 * player cards in a scroll list and puts the player's own place on a separate card. A test
 * therefore opens the panel first and calls Receive afterwards, since a reply without an open
 * panel has no one to show it.
 */
#include <string>
#include <vector>

#include "core/NetworkFrame/SingletonStates.h"
#include "engine/ui/ScrollRect.h"
#include "net/NetworkHooks.h"
#include "net/NetworkInfoMgr.h"
#include "net/RankMessages.h"
#include "net/TamberNetWork.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1RankList.h"
#include "pvp/UIPartPlayerCard.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/pvp/MatchFixture.h"

namespace {
using DiruRori::UIModule;
using NetworkFrame::RankInfo;
using NetworkFrame::ReqRankListMessage;
using NetworkFrame::ResRankListMessage;

// The match screens' fixture with the network hub linked to a loopback peer standing in for the
// game server, which records the ranking requests.
class RankListTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Singletons are reset before the hub is fetched, so no connection state from an earlier
        // test is carried into this one.
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        // Answers HTTP requests made through this hook with an empty response, so they need no web
        // server.
        ServerMgr::httpGet = [](const std::string&) { return ServerMgr::Response{}; };
        TamberNetWork* hub = TamberNetWork::Instance();
        hub->SetIPAddress("127.0.0.1");
        hub->SetPort(peer.Port());
        hub->StartNetWork();
        // The link comes up asynchronously, so both ends are awaited; otherwise the panel could
        // send its first request before there is a connection.
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return hub->CurNetState() == NetState::Connected; }));
        ASSERT_TRUE(peer.WaitAccepted());
        Step(2);
    }
    void TearDown() override {
        // The base fixture is torn down while the network singletons still exist, and they are
        // reset while the peer, a member of this fixture, is still alive.
        MatchTest::TearDown();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        ServerMgr::httpGet = nullptr;
    }
    Panel_PVP1V1RankList* OpenRankList() {
        ui->UICreate(UIModule::UI_PVP1V1RankList, false);
        Step();
        GameObject* go = ui->uiObjs[MatchPanels::PathOf(UIModule::UI_PVP1V1RankList)].Get();
        return go ? go->GetComponent<Panel_PVP1V1RankList>() : nullptr;
    }
    // The ranking types the client asked for until now, in order: a last request of type 0 marks the
    // end of what was sent before it.
    std::vector<int> RankRequests() {
        // The default message has type 0, which serves as the marker. Frames arrive in the order
        // sent, so once it is read every earlier request has been read too. Reading consumes the
        // frames, so a second call returns only what was sent since the first.
        TamberNetWork::Instance()->SendMessage(std::make_shared<ReqRankListMessage>(), false);
        std::vector<int> types;
        while (auto frame = peer.NextClientFrame()) {
            // The message id is read at byte 8 of the frame and the body starts at byte 16; frames
            // of other messages are passed over.
            if (static_cast<int>(WireFrame::GetU32(frame->data() + 8)) != ReqRankListMessage::kId) continue;
            ByteStream body = ByteStream::View(frame->data() + 16, frame->size() - 16);
            ReqRankListMessage m;
            m.Deserialize(body);
            if (m.RankType == 0) break;
            types.push_back(m.RankType);
        }
        return types;
    }
    static RankInfo Row(const std::string& name, int place, int dan, int wins) {
        RankInfo r;
        r.PlayerName = name, r.RankIndex = place, r.Dan = dan, r.Star = 2, r.Win = wins, r.Fail = 1;
        r.HeadPortrait = 1020, r.HeadPortraitBox = 1026, r.CardBg = 1033, r.PlayerTitle = 1044;
        return r;
    }
    static ResRankListMessage Reply(std::vector<RankInfo> rows, int myRank) {
        ResRankListMessage m;
        m.SetRankList(std::move(rows));
        m.MyRank = myRank;
        return m;
    }
    // The reply as the network hub hands it over.
    void Receive(ResRankListMessage m) {
        // Calling the handler directly makes the delivery immediate, with no socket to wait for.
        NetworkInfoMgr::Instance()->ResRankListInfo(m);
        Step();
    }
    static std::string TextOf(E& e) { return e.eText() ? e.eText()->text() : ""; }

    LoopbackPeer peer;
};

TEST_F(RankListTest, OpeningAsksForTheDanRankingAndEachTabTurnedOnForItsOwn) {
    Panel_PVP1V1RankList* panel = OpenRankList();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RankRequests(), std::vector<int>{Panel_PVP1V1RankList::kByDan});
    EXPECT_EQ(ui->showLoading, 1);  // until the reply
    panel->successRank.eToggle()->SetIsOn(true);  // the dan tab turns off: no request for it
    // Turning the dan tab back on asks again, although opening the panel already requested that
    // ranking.
    panel->levelRank.eToggle()->SetIsOn(true);
    EXPECT_EQ(RankRequests(), (std::vector<int>{Panel_PVP1V1RankList::kByWins, Panel_PVP1V1RankList::kByDan}));
}

TEST_F(RankListTest, TheServersRowsBecomeCardsInItsOrderAndTheOwnCardShowsTheOwnPlace) {
    LocalSaveMgr::accountDat->playerName = "Me";
    Panel_PVP1V1RankList* panel = OpenRankList();
    ASSERT_NE(panel, nullptr);
    ScrollList* list = panel->rankList.eScrollList();
    EXPECT_EQ(list->numberOfCells(), 0);
    // The third row has place 7 at index 2, so a card numbered by its position would show 3 and
    // fail. The own place 2 is also Bo's, yet the own card must show "Me": its name comes from the
    // account and only its place from the reply.
    Receive(Reply({Row("Ada", 1, 12, 30), Row("Bo", 2, 9, 21), Row("Cy", 7, 4, 8)}, 2));
    ASSERT_EQ(list->numberOfCells(), 3);
    const std::vector<std::string> names = {"Ada", "Bo", "Cy"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->GetCellViewSize(list, i), 250.0f);
        GameObject* cell = list->GetCellViewAtDataIndex(i);
        ASSERT_NE(cell, nullptr);
        auto* card = cell->GetComponent<UIPartPlayerCard>();
        EXPECT_EQ(TextOf(card->tex_playerName), names[i]);
        EXPECT_TRUE(card->rankObj.gObject->activeSelf());
    }
    auto* third = list->GetCellViewAtDataIndex(2)->GetComponent<UIPartPlayerCard>();
    EXPECT_EQ(TextOf(third->rankNum), "7");  // the row's own place
    EXPECT_EQ(third->bg.eImage()->sprite(), DiruRori::Global::GetSprite("cardbg_1033"));
    UIPartPlayerCard* own = panel->selfCard.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(TextOf(own->tex_playerName), "Me");
    // Place 2 has its own badge sprite, the same one a ranking row in second place gets.
    EXPECT_EQ(own->rankIcon.eImage()->sprite(), DiruRori::Global::GetSprite("pvp15"));
    EXPECT_EQ(ui->showLoading, 0);
    Step();
    Snapshot("rank_list");

    // A later reply replaces the rows; an unranked player's own card says so.
    Receive(Reply({Row("Dee", 1, 3, 2)}, -1));
    EXPECT_EQ(list->numberOfCells(), 1);
    EXPECT_EQ(TextOf(own->rankNum), "Unranked");
    // An empty ranking must clear the list too, rather than leave Dee's row standing.
    Receive(Reply({}, -1));
    EXPECT_EQ(list->numberOfCells(), 0);
}

TEST_F(RankListTest, ALongRankingScrollsThroughRecycledCards) {
    Panel_PVP1V1RankList* panel = OpenRankList();
    ASSERT_NE(panel, nullptr);
    std::vector<RankInfo> rows;
    for (int i = 1; i <= 40; ++i) rows.push_back(Row("p" + std::to_string(i), i, 20 - i / 2, 100 - i));
    Receive(Reply(rows, 41));
    ScrollList* list = panel->rankList.eScrollList();
    ASSERT_EQ(list->numberOfCells(), 40);
    // At 250 units a cell, 40 rows are 10,000 units high; only a few cards may exist at once, and
    // they are reused while scrolling.
    EXPECT_LT(list->activeCellCount(), 10);
    list->JumpToDataIndex(30);
    Step();
    GameObject* cell = list->GetCellViewAtDataIndex(30);
    ASSERT_NE(cell, nullptr);
    // Data indices start at 0 and places at 1, so index 30 is p31. Name and number must both be
    // the new row's, with nothing left from the row the card showed before.
    EXPECT_EQ(TextOf(cell->GetComponent<UIPartPlayerCard>()->tex_playerName), "p31");
    EXPECT_EQ(TextOf(cell->GetComponent<UIPartPlayerCard>()->rankNum), "31");
}

TEST_F(RankListTest, AReplyAfterThePanelIsGoneReachesNoPanel) {
    Panel_PVP1V1RankList* panel = OpenRankList();
    ASSERT_NE(panel, nullptr);
    panel->Btn_exitClick();
    // Closing is given 1.5 seconds' worth of frames to finish, and panel is not used after this
    // point.
    Step(Frames(1.5f));
    ASSERT_FALSE(ui->IsActive(MatchPanels::PathOf(UIModule::UI_PVP1V1RankList)));
    // The panel must have removed its listener by now, or the late reply below would call into a
    // panel that is gone.
    EXPECT_FALSE(NetworkInfoMgr::Instance()->RankListCallback.HasListeners());
    Receive(Reply({Row("Ada", 1, 12, 30)}, 1));  // nothing to crash into
}
}  // namespace
