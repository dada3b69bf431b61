/*
 * Drives the rank list from both ends: bare wire clients create accounts and fight matches
 * straight over the protocol, and then the real game starts as a guest and shows the result. The
 * server has to be up before the first client joins, since its port is read there, and both
 * matches are over before the game opens the list. The expected rows are the ones in the panel's
 * own received message, so the comparison covers the way from message to cards, while separate
 * checks on names and wins tie that message to the matches played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/SaveMessages.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1RankList.h"
#include "pvp/UIPartPlayerCard.h"
#include "core/AccountSave.h"
#include "tests/e2e/GameRun.h"
#include "tests/server/WireMatch.h"
#include "tests/server/WireClient.h"

using namespace NetworkFrame;

namespace {

// Two matches played on herolink-server by three other players, then a new player opens the rank
// list from the match hub: the cards show the players the server ranks, in its order.
class RankListRunTest : public GameRunTest {
protected:
    static DiruRori::UIMgr* ui() { return DiruRori::UIMgr::Instance(); }
    static bool Switching() {
        // Without a curtain object this counts as not switching.
        auto* curtain = DiruRori::UIMgr::Instance()->switchAni.Get();
        return curtain && curtain->gameObject()->activeInHierarchy();
    }
    struct Player {
        std::unique_ptr<WireClient> link;
    };
    // Creates an account, then logs in with the account and password the server returned. The
    // player's name is set only inside the compressed save. Failures are EXPECTs because ASSERT
    // cannot be used in a function that returns a value, so a failed creation hands back a player
    // who is not logged in.
    Player Join(const std::string& name) {
        Player p;
        p.link = std::make_unique<WireClient>(server->port);
        ReqCreateAccountMessage create;
        create.Tourist = 1;
        create.Platform = "Android";
        AccountSave save(true);
        save.playerName = name;
        create.Data = save.ToCompressDat();
        p.link->Send(create);
        auto made = p.link->Expect<ResCreateAccountMessage>();
        EXPECT_TRUE(made && made->Result == 0);
        if (!made) return p;
        ReqLoginMessage login;
        login.Account = made->Account;
        login.Password = made->Password;
        p.link->Send(login);
        auto result = p.link->Expect<ResLoginResultMessage>();
        EXPECT_TRUE(result && result->Result == 0);
        EXPECT_TRUE(p.link->Expect<ResPlayerBaseInfoMessage>());
        return p;
    }
    // `winner` and `loser` pair, `winner` moves first and strikes, the loser's hero falls.
    static void PlayMatch(Player& winner, Player& loser) {
        ASSERT_NO_FATAL_FAILURE(WireMatch::Pair(*winner.link, *loser.link));
        ASSERT_NO_FATAL_FAILURE(WireMatch::PlayFirstMove(*winner.link, *loser.link));
        ReqPlayerDoAtkMessage attack;
        attack.PlayerAtkInfo.SetSelectList({{3, 4}, {3, 5}});
        winner.link->Send(attack);
        // Once the opponent has received the strike, the server has passed it on, and only then
        // does the winner end the match.
        ASSERT_TRUE(loser.link->Expect<ResOpponentDoAtkMessage>());
        winner.link->Send(ReqMatchEndMessage{});
        ASSERT_TRUE(winner.link->Expect<ResQuitArenaMessage>());
        ReqPlayerHpMessage fallen;
        fallen.Result = 0;
        loser.link->Send(fallen);
        loser.link->Send(ReqMatchEndMessage{});
        // Both links wait for their quit message, so neither player is still in the arena when the
        // next match is paired; alice fights in both.
        ASSERT_TRUE(loser.link->Expect<ResQuitArenaMessage>());
    }
};

TEST_F(RankListRunTest, TheRankListShowsThePlayersTheServerRanksInItsOrder) {
    ASSERT_TRUE(StartServer());
    Player alice = Join("alice"), bob = Join("bob"), carol = Join("carol");
    ASSERT_NO_FATAL_FAILURE(PlayMatch(alice, bob));
    ASSERT_NO_FATAL_FAILURE(PlayMatch(carol, alice));

    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::UI_PVP1V1Main, true);
    ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Main::GetInstance() && !Switching(); }));
    Tap(Panel_PVP1V1Main::GetInstance()->btn_rankingList.gObject.Get());
    // The panel can stand before the server's answer arrives, so the wait also needs the message
    // itself.
    ASSERT_TRUE(RunUntil([] {
        auto* list = Panel<Panel_PVP1V1RankList>("Panel_PVP1V1RankList_xx");
        return list && list->rankMessage.has_value() && !Switching();
    })) << OpenPanels();
    Run(0.2f);

    // By dan, then by wins: the three players, in the order and with the places the server sent.
    auto* panel = Panel<Panel_PVP1V1RankList>("Panel_PVP1V1RankList_xx");
    ScrollList* list = panel->rankList.eScrollList();
    // Reads the current message at each call, so it serves both orderings. The cell count is
    // compared with all rows, the names only down to the first row without a cell. An empty
    // message would compare equal, which is why the callers check the size.
    auto cards = [&] {
        std::vector<std::string> shown, sent;
        const auto& rows = panel->rankMessage->GetRankList();
        EXPECT_EQ(list->numberOfCells(), static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            GameObject* cell = list->GetCellViewAtDataIndex(static_cast<int>(i));
            if (!cell) break;  // below the view
            shown.push_back(cell->GetComponent<UIPartPlayerCard>()->tex_playerName.eText()->text());
            sent.push_back(rows[i].PlayerName);
        }
        EXPECT_EQ(shown, sent);
        return shown;
    };
    std::vector<std::string> byDan = cards();
    ASSERT_GE(byDan.size(), 3u);
    for (const char* name : {"alice", "bob", "carol"})
        EXPECT_NE(std::find(byDan.begin(), byDan.end(), name), byDan.end()) << name;
    EXPECT_TRUE(panel->selfCard->rankObj.gObject->activeSelf());

    // By wins: alice and carol won one match each and come first, with the first place's badge.
    panel->successRank.eToggle()->SetIsOn(true);
    // The message from the dan list is still held after the toggle, so its presence proves
    // nothing; the wait looks at the top row's wins and the loading flag instead.
    ASSERT_TRUE(RunUntil([&] { return panel->rankMessage->GetRankList().size() >= 3 &&
                                      panel->rankMessage->GetRankList()[0].Win == 1 && !ui()->showLoading; }));
    Run(0.5f);
    std::vector<std::string> byWins = cards();
    ASSERT_GE(byWins.size(), 2u);
    // Alice has one win and one loss, carol one win, bob none: the first two tie on wins, so
    // either may lead.
    EXPECT_TRUE((byWins[0] == "alice" && byWins[1] == "carol") || (byWins[0] == "carol" && byWins[1] == "alice"));
    EXPECT_EQ(list->GetCellViewAtDataIndex(0)->GetComponent<UIPartPlayerCard>()->rankIcon.eImage()->sprite(),
              DiruRori::Global::GetSprite("pvp16"));
}
}  // namespace
