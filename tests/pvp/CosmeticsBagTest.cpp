/*
 * Opens the bag of owned cosmetics and checks that the cells, the preview card, the use button and
 * the tip agree with the account. Each test adds to or takes from the account's goods, opens the
 * bag on one kind, chooses an item by a tap or a direct call, and reads the panel back. Using an
 * item is followed further: into the account in memory, its saved copy, the analytics log and the
 * card of the hub that was open underneath.
 */
#include <fstream>
#include <string>
#include <vector>

#include "core/WordStork.h"
#include "engine/services/EventLog.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1Bag.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Shop_headItem_xxBase.h"
#include "pvp/Shop_playerTitleItem_xxBase.h"
#include "tests/pvp/MatchFixture.h"

namespace {
using DiruRori::UIModule;

// A new account that also owns portrait 1021, card 1034 and title 1045.
class CosmeticsBagTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        for (int goods : {1021, 1034, 1045}) LocalSaveMgr::SetGoodsCount(goods, 1);
    }
    // The kind is static on the panel and so outlives it; it is put back to portraits so that no
    // later test starts on the kind this one left.
    void TearDown() override {
        Panel_PVP1V1Bag::bagType = PVPBagType::HeadIcon;
        MatchTest::TearDown();
    }
    // Gives nullptr when the panel's object is missing or has no bag component, so callers assert
    // on it before going on.
    Panel_PVP1V1Bag* OpenBag(PVPBagType kind) {
        Panel_PVP1V1Bag::ShowBag(kind);
        Step();
        GameObject* go = ui->uiObjs[MatchPanels::PathOf(UIModule::UI_PVP1V1Bag)].Get();
        return go ? go->GetComponent<Panel_PVP1V1Bag>() : nullptr;
    }
    static bool Shows(GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shows(E& e) { return Shows(e.gObject.Get()); }
    // Reads the whole log file in order, so the newest entries are at the end. The opening quote
    // in the search keeps only strings that begin with "use"; a file that cannot be opened gives
    // an empty list.
    static std::vector<std::string> AnalyticsLines() {
        std::ifstream in(EventLog::Analytics().path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"use") != std::string::npos || line.find("\"DIY\"") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

TEST_F(CosmeticsBagTest, ShowsOnlyOwnedItemsWithTheOneInUseChosen) {
    Panel_PVP1V1Bag* bag = OpenBag(PVPBagType::HeadIcon);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(Shows(bag->headList));
    EXPECT_FALSE(Shows(bag->cardBgList));
    std::vector<bool> shown;
    // Portraits have fixed cells, one for each table row, and those not owned are hidden in place.
    // A cell's index is therefore its row: 1019 is row 0 and 1021 is row 2.
    for (E& cell : bag->HeadContentArray) shown.push_back(cell.gObject->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false}));  // 1019 and 1021
    Shop_headItem_xxBase* worn = bag->HeadContentArray[0].eShop_headItem();
    EXPECT_TRUE(worn->selected.gObject->activeSelf());
    EXPECT_FALSE(worn->geted.gObject->activeSelf());
    EXPECT_FALSE(bag->HeadContentArray[2].eShop_headItem()->selected.gObject->activeSelf());
    EXPECT_TRUE(bag->HeadContentArray[0].eToggle()->isOn());
    EXPECT_EQ(bag->tip.eText()->text(), WordStork::GetWord(10134));
    // The item in use shows the tip and no use button; choosing another owned item below swaps the
    // two.
    EXPECT_FALSE(Shows(bag->btn_use.Get()));

    // Another owned portrait shows on the card and can be used.
    Tap(ScreenOf(bag->HeadContentArray[2].gObject.Get()));
    EXPECT_EQ(bag->selectHeadStoreIndex, 2);
    EXPECT_EQ(bag->m_UIPartPlayerCard->ima_headPortrait.eImage()->sprite(), DiruRori::Global::GetSprite("head_1021"));
    EXPECT_TRUE(Shows(bag->btn_use.Get()));
    EXPECT_FALSE(Shows(bag->tip));
    Step();
    Snapshot("cosmetics_bag_portraits");
}

TEST_F(CosmeticsBagTest, UsingAnItemWritesTheAccountSavesAndRefreshesTheHubsCard) {
    // The hub is opened before the bag and never reopened, so its card can show the new items at
    // the end only if using them refreshed it.
    ui->UICreate(UIModule::UI_PVP1V1Main, false);
    Step();
    Panel_PVP1V1Main* hub = Panel_PVP1V1Main::GetInstance();
    ASSERT_NE(hub, nullptr);
    struct Case {
        PVPBagType kind;
        int row, goods;
        const char* event;
    };
    // The row is the table's row, not the place among the owned cells: title 1045 is row 3 here,
    // though it is the second cell in the title list. Path 1035 needs no grant in SetUp.
    for (Case c : std::vector<Case>{{PVPBagType::CardBg, 2, 1034, "useCardBg_1034"},
                                    {PVPBagType::PlayerTitle, 3, 1045, "useTitle_1045"},
                                    {PVPBagType::Path, 0, 1035, "usePath_1035"}}) {
        SCOPED_TRACE(c.event);
        Panel_PVP1V1Bag* bag = OpenBag(c.kind);
        ASSERT_NE(bag, nullptr);
        bag->Select(c.kind, c.row);
        bag->Btn_useClick();
        Step();
        EXPECT_EQ(MatchCosmetics::Worn(*LocalSaveMgr::accountDat, c.kind), c.goods);
        AccountSave saved = SavedAccount();
        EXPECT_EQ(MatchCosmetics::Worn(saved, c.kind), c.goods);
        EXPECT_EQ(bag->tip.eText()->text(), WordStork::GetWord(10134));  // now in use
        auto lines = AnalyticsLines();
        // A use logs two lines, the item's event and then "DIY". The log grows from case to case,
        // so only the last two lines are looked at.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NE(lines[lines.size() - 2].find(c.event), std::string::npos);
        EXPECT_NE(lines.back().find("DIY"), std::string::npos);
        ASSERT_TRUE(Finger::Tap(bag->btn_exit.Get()));
        Step();
        EXPECT_FALSE(ui->IsActive(MatchPanels::PathOf(UIModule::UI_PVP1V1Bag)));
    }
    UIPartPlayerCard* card = hub->m_UIPartPlayerCard.Get();
    EXPECT_EQ(card->bg.eImage()->sprite(), DiruRori::Global::GetSprite("cardbg_1034"));
    EXPECT_EQ(card->tex_playerTitle.eText()->text(), WordStork::GetWord(31045));
}

TEST_F(CosmeticsBagTest, TitlesGetACellEachOwnedOneAndPathsPreviewNothing) {
    Panel_PVP1V1Bag* bag = OpenBag(PVPBagType::PlayerTitle);
    ASSERT_NE(bag, nullptr);
    Transform* titles = bag->TitleContent.gObject->transform();
    // Unlike the portraits, titles have no hidden cells: a child's index counts owned titles only,
    // so 1045 is child 1.
    ASSERT_EQ(titles->childCount(), 2);  // 1042 and 1045
    auto* first = titles->GetChild(0)->gameObject()->GetComponent<Shop_playerTitleItem_xxBase>();
    EXPECT_EQ(first->playerTitle.eText()->text(), WordStork::GetWord(31042));
    EXPECT_TRUE(first->selected.gObject->activeSelf());
    Step();
    Snapshot("cosmetics_bag_titles");
    // Tapping the other title previews it; a refresh builds the list again, without the old cells.
    Tap(ScreenOf(titles->GetChild(1)->gameObject()));
    EXPECT_EQ(bag->m_UIPartPlayerCard->tex_playerTitle.eText()->text(), WordStork::GetWord(31045));
    ui->UIRefresh();
    Step();
    EXPECT_EQ(titles->childCount(), 2);

    ASSERT_TRUE(Finger::Tap(bag->btn_exit.Get()));
    Step();
    bag = OpenBag(PVPBagType::Path);
    ASSERT_NE(bag, nullptr);
    Sprite* before = bag->m_UIPartPlayerCard->bg.eImage()->sprite().get();
    // Trail 1036 is granted while the bag is open, so the refresh has to come before row 1 is
    // selected.
    LocalSaveMgr::SetGoodsCount(1036, 1);
    ui->UIRefresh();
    bag->SelectPath(1);
    EXPECT_EQ(bag->m_UIPartPlayerCard->bg.eImage()->sprite().get(), before);
    EXPECT_TRUE(Shows(bag->btn_use.Get()));
}

TEST_F(CosmeticsBagTest, AKindWithNothingOwnedShowsAnEmptyList) {
    // Frame 1024 is the one a new account owns; without it no frame is left to show or choose.
    LocalSaveMgr::SetGoodsCount(1024, 0);
    Panel_PVP1V1Bag* bag = OpenBag(PVPBagType::HeadFrame);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(Shows(bag->headFrameList));
    for (E& cell : bag->HeadFrameContentArray) EXPECT_FALSE(cell.gObject->activeSelf());
    EXPECT_FALSE(Shows(bag->btn_use.Get()));
    EXPECT_FALSE(Shows(bag->tip));
    const int worn = LocalSaveMgr::accountDat->headPortraitBox;
    bag->Btn_useClick();  // nothing chosen: nothing changes
    EXPECT_EQ(LocalSaveMgr::accountDat->headPortraitBox, worn);
}
}  // namespace
