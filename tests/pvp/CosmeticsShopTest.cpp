/*
 * Checks what the cosmetics shop offers for an item and what a purchase changes. A test first
 * prepares the account (diamonds, dan, heroes, passed levels), then opens the shop, turns on a
 * kind's tab and taps a cell through Choose, and reads the buy button, price and tip. Purchases go
 * through the buy button's handler, after which the goods counts, the popup and, where it matters,
 * the save and the hub are compared. The account has to be ready before an item is chosen, except
 * where a test changes it on purpose to see the shop react.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/WordStork.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_GoodsPrompt.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1Shop.h"
#include "pvp/Shop_pathItem_xxBase.h"
#include "tests/pvp/MatchFixture.h"

namespace {
using DiruRori::UIModule;
using Offer = MatchCosmetics::Offer;

// A new account (portrait 1019, frame 1024, trail 1035, card 1032 and title 1042 owned; hero 3001).
class CosmeticsShopTest : public MatchTest {
protected:
    Panel_PVP1V1Shop* OpenShop() {
        ui->UICreate(UIModule::UI_PVP1V1Shop, false);
        Step();
        GameObject* go = ui->uiObjs[MatchPanels::PathOf(UIModule::UI_PVP1V1Shop)].Get();
        return go ? go->GetComponent<Panel_PVP1V1Shop>() : nullptr;
    }
    static bool Shows(E& e) { return e.gObject && e.gObject->activeInHierarchy(); }
    // A label without a text component reads as "", so a comparison with an expected text fails
    // instead of crashing.
    static std::string TextOf(E& e) { return e.eText() ? e.eText()->text() : ""; }
    // Points into the panel itself, so the result is good only as long as the shop is. The nullptr
    // at the end is for a value outside the listed kinds; Choose does not check for it.
    static E* TabOf(Panel_PVP1V1Shop* shop, PVPBagType kind) {
        switch (kind) {
            case PVPBagType::HeadIcon: return &shop->head;
            case PVPBagType::HeadFrame: return &shop->headFrame;
            case PVPBagType::CardBg: return &shop->cardBg;
            case PVPBagType::PlayerTitle: return &shop->playerTitle;
            case PVPBagType::Path: return &shop->path;
        }
        return nullptr;
    }
    // Turns the kind's tab on and taps the row's cell.
    void Choose(Panel_PVP1V1Shop* shop, PVPBagType kind, int row) {
        // The tab comes first because the cell to tap lies in that kind's list, which is hidden
        // while another tab is on. The step between lets a frame pass before the cell's place on
        // the screen is read.
        TabOf(shop, kind)->eToggle()->SetIsOn(true);
        Step();
        Tap(ScreenOf(CellOf(shop, kind, row)));
        Step();
    }
    static GameObject* CellOf(Panel_PVP1V1Shop* shop, PVPBagType kind, int row) {
        // Fixed cells are read with at(), so a row beyond the array throws instead of reading past
        // its end. Titles leave the switch, as their cells are children of the list and not an
        // array.
        switch (kind) {
            case PVPBagType::HeadIcon: return shop->HeadContentArray.at(row).gObject.Get();
            case PVPBagType::HeadFrame: return shop->HeadFrameContentArray.at(row).gObject.Get();
            case PVPBagType::CardBg: return shop->CardBgContentArray.at(row).gObject.Get();
            case PVPBagType::Path: return shop->PathContentArray.at(row).gObject.Get();
            case PVPBagType::PlayerTitle: break;
        }
        return shop->TitleContent.gObject->transform()->GetChild(row)->gameObject();  // every title has a cell
    }
    static std::string Word(int id) { return WordStork::GetWord(id); }
    static bool PopupShows() {
        // The popup may have no instance yet, which counts as not showing.
        UI_GoodsPrompt* popup = UI_GoodsPrompt::Instance();
        return popup && popup->gameObject()->activeSelf();
    }
};

TEST_F(CosmeticsShopTest, EachKindsRuleDecidesWhatTheChosenItemOffers) {
    struct Case {
        const char* what;
        PVPBagType kind;
        int row;
        std::function<void()> setUp;
        // The expected state of the three parts: an empty price or tip means that part must be
        // hidden, not that it shows an empty text.
        bool buy;
        std::string price, tip;
    };
    // Returns a setter instead of setting the dan at once: the loop replaces the account before
    // each case, so the dan has to be set after that. The number is captured by value because the
    // setter runs long after this call.
    auto dan = [](int d) { return [d] { LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, d); }; };
    auto none = [] {};
    // The word for a dan is 13000 plus its number: dan 10 is word 13010, and the frame that needs
    // dan 4 names 13004.
    const std::string dan10 = WordStork::Format(Word(10137), Word(13010));
    // The dan cases probe a minimum, not an exact match: frame row 1 needs dan 4, so 3 is refused
    // and 4 accepted, while frame row 2 needs 8 and is still offered at 9. Items won by a hero,
    // dan or level are offered without a price; only those sold for diamonds show one. A portrait
    // not sold here shows neither button nor tip.
    const std::vector<Case> cases = {
        {"owned portrait", PVPBagType::HeadIcon, 0, none, false, "", Word(10098)},
        {"portrait of an owned hero", PVPBagType::HeadIcon, 1, [] { LocalSaveMgr::UnlockHero(3002); }, true, "", ""},
        {"portrait of a missing hero", PVPBagType::HeadIcon, 2, none, false, "", Word(10135)},
        {"portrait not sold here", PVPBagType::HeadIcon, 3, none, false, "", ""},
        {"owned frame", PVPBagType::HeadFrame, 0, none, false, "", Word(10098)},
        {"frame one dan short", PVPBagType::HeadFrame, 1, dan(3), false, "", WordStork::Format(Word(10137), Word(13004))},
        {"frame at its dan", PVPBagType::HeadFrame, 1, dan(4), true, "", ""},
        {"frame of dan 8 at dan 9", PVPBagType::HeadFrame, 2, dan(9), true, "", ""},
        {"card of dan 10 at dan 9", PVPBagType::CardBg, 1, dan(9), false, "", dan10},
        {"card of dan 10 at dan 10", PVPBagType::CardBg, 1, dan(10), true, "", ""},
        {"owned card", PVPBagType::CardBg, 0, none, false, "", Word(10098)},
        {"title for diamonds", PVPBagType::PlayerTitle, 4, none, true, "80", ""},
        {"title of an unpassed level", PVPBagType::PlayerTitle, 1, none, false, "", WordStork::Format(Word(10118), 10)},
        {"title of a passed level", PVPBagType::PlayerTitle, 1, [] { LocalSaveMgr::PassLevel(10, {}); }, true, "", ""},
        {"owned title", PVPBagType::PlayerTitle, 0, none, false, "", Word(10098)},
        {"trail for diamonds", PVPBagType::Path, 6, none, true, "200", ""},
        {"owned trail", PVPBagType::Path, 0, none, false, "", Word(10098)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new account for each case keeps goods, heroes and passed levels from reaching the next
        // one. The order matters: account, then dan 1 as the base, then the case's own set-up,
        // which may raise the dan, and only then the shop.
        LocalSaveMgr::accountDat = AccountSave(true);
        LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, 1);
        c.setUp();
        Panel_PVP1V1Shop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        Choose(shop, c.kind, c.row);
        EXPECT_EQ(Shows(shop->btn_buy), c.buy);
        EXPECT_EQ(Shows(shop->buyPrice), !c.price.empty());
        if (!c.price.empty()) {
            EXPECT_EQ(TextOf(shop->buyPrice), c.price);
        }
        EXPECT_EQ(Shows(shop->tip), !c.tip.empty());
        if (!c.tip.empty()) {
            EXPECT_EQ(TextOf(shop->tip), c.tip);
        }
        // Closed so that the next case opens a shop built from its own account.
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Shop), false);
        Step();
    }
}

TEST_F(CosmeticsShopTest, OpensOnThePortraitsWithTheFirstChosenAndTheStartingCard) {
    // The worn background is made to differ from the starting one, 1032; otherwise the card check
    // below could not tell which of the two the shop shows.
    LocalSaveMgr::SetGoodsCount(1033, 1);
    LocalSaveMgr::accountDat->cardBg = 1033;
    // Goods 1015 are the diamonds: their count is what the shop's counter shows and what prices
    // are taken from.
    LocalSaveMgr::SetGoodsCount(1015, 120);
    Panel_PVP1V1Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->head.eToggle()->isOn());
    EXPECT_TRUE(Shows(shop->headList));
    for (E* other : {&shop->headFrameList, &shop->cardBgList, &shop->pathList, &shop->playerTitleList})
        EXPECT_FALSE(Shows(*other));
    EXPECT_EQ(shop->selectHeadStoreIndex, 0);
    EXPECT_EQ(TextOf(shop->tip), Word(10098));  // the first portrait is owned
    EXPECT_EQ(shop->diamond.eGoods()->count->text(), "120");
    UIPartPlayerCard* card = shop->m_UIPartPlayerCard.Get();
    ASSERT_NE(card, nullptr);
    // The shop's card shows the background a new account starts with, not the one worn.
    EXPECT_EQ(card->bg.eImage()->sprite(), DiruRori::Global::GetSprite("cardbg_1032"));
    Snapshot("cosmetics_shop_portraits");
    // Choosing another card background previews it; a refresh shows the starting one again.
    Choose(shop, PVPBagType::CardBg, 2);
    EXPECT_EQ(card->bg.eImage()->sprite(), DiruRori::Global::GetSprite("cardbg_1034"));
    ui->UIRefresh();
    EXPECT_EQ(card->bg.eImage()->sprite(), DiruRori::Global::GetSprite("cardbg_1032"));
    Choose(shop, PVPBagType::HeadFrame, 1);
    Snapshot("cosmetics_shop_frames");
    Choose(shop, PVPBagType::CardBg, 1);
    Snapshot("cosmetics_shop_cards");
    Choose(shop, PVPBagType::PlayerTitle, 5);
    Snapshot("cosmetics_shop_titles");
    Choose(shop, PVPBagType::Path, 2);
    Snapshot("cosmetics_shop_trails");
    // The sets tab offers no single item, so the buy button, price and tip must go along with the
    // lists.
    shop->suit.eToggle()->SetIsOn(true);
    Step();
    for (E* part : {&shop->headList, &shop->pathList, &shop->playerTitleList, &shop->buyPrice, &shop->btn_buy, &shop->tip})
        EXPECT_FALSE(Shows(*part));
    Snapshot("cosmetics_shop_sets");
}

TEST_F(CosmeticsShopTest, FixedCellsFollowTheTableAndMarkWhatIsOwned) {
    LocalSaveMgr::SetGoodsCount(1037, 1);
    Panel_PVP1V1Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A reference, so pop_back shortens the loaded table that the shop reads. The sizes are
    // compared first, to be sure that exactly one cell is left without a row.
    auto& rows = Ostframework::ConfigLoadMgr::routeCgMgr.list;
    ASSERT_EQ(shop->PathContentArray.size(), rows.size());
    rows.pop_back();  // one row fewer than cells: the last cell hides
    Choose(shop, PVPBagType::Path, 0);
    auto& cells = shop->PathContentArray;
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        E cell = cells[i];
        EXPECT_EQ(cell.gObject->activeSelf(), i + 1 < cells.size());
        // The surplus cell has no row behind it, so its marks are not checked.
        if (i + 1 == cells.size()) continue;
        Shop_pathItem_xxBase* parts = cell.eShop_pathItem();
        ASSERT_NE(parts, nullptr);
        // Row 0 is trail 1035, owned from the start, and row 2 is 1037, granted above.
        EXPECT_EQ(parts->geted.gObject->activeSelf(), i == 0 || i == 2);
        // In the shop the chosen cell is told by its toggle alone; this mark stays off even on row
        // 0, which is chosen.
        EXPECT_FALSE(parts->selected.gObject->activeSelf());
    }
    EXPECT_TRUE(cells[0].eToggle()->isOn());
}

TEST_F(CosmeticsShopTest, TooFewDiamondsBuyNothingAndTakeNothing) {
    // One diamond short of the trail's price of 30, and well short of the title's 80.
    LocalSaveMgr::SetGoodsCount(1015, 29);
    Panel_PVP1V1Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (auto [kind, row, goods] : std::vector<std::tuple<PVPBagType, int, int>>{{PVPBagType::Path, 1, 1036},
                                                                                {PVPBagType::PlayerTitle, 4, 1046}}) {
        Choose(shop, kind, row);
        // The button shows although the diamonds do not suffice: the balance is checked when it is
        // pressed, not when the item is chosen.
        ASSERT_TRUE(Shows(shop->btn_buy));
        shop->btn_buy.eButton()->onClick.Invoke();
        Step();
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1015), 29);
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(goods), 0);
        // The prompt names what is lacking. The name of goods is the word 30000 above their id, so
        // 1015 gives 31015.
        EXPECT_EQ(PromptShown(), WordStork::Format(Word(10099), Word(31015)));
    }
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1")), "");  // nothing saved
}

TEST_F(CosmeticsShopTest, AnItemWhoseRuleNoLongerHoldsIsNotGranted) {
    // Dan 4 is the lowest at which this frame is offered, so losing a single dan is enough to
    // break its rule.
    LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, 4);
    Panel_PVP1V1Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Choose(shop, PVPBagType::HeadFrame, 1);
    ASSERT_TRUE(Shows(shop->btn_buy));
    LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, 3);  // a lost match while the shop was open
    // The button is still there from the earlier choice, so the handler has to test the rule again
    // by itself.
    shop->btn_buy.eButton()->onClick.Invoke();
    Step();
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1025), 0);
    EXPECT_FALSE(PopupShows());
    // An owned item offers nothing to buy either.
    shop->Select(PVPBagType::HeadFrame, 0);
    shop->Btn_buyClick();
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1024), 1);
}

TEST_F(CosmeticsShopTest, GettingAnItemAddsItsGoodsSavesAndRefreshes) {
    LocalSaveMgr::SetGoodsCount(1015, 100);
    // Level 10 is what title row 1 asks for; it is passed now so that the second purchase below is
    // allowed.
    LocalSaveMgr::PassLevel(10, {});
    // The hub stays open under the shop, so that its diamond counter can be checked after the
    // purchase too.
    ui->UICreate(UIModule::UI_PVP1V1Main, false);
    Step();
    Panel_PVP1V1Main* hub = Panel_PVP1V1Main::GetInstance();
    ASSERT_NE(hub, nullptr);
    Panel_PVP1V1Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);

    // A trail for diamonds: the price is taken, the popup shows it, the cell is marked, both counters drop.
    Choose(shop, PVPBagType::Path, 1);
    shop->btn_buy.eButton()->onClick.Invoke();
    Step();
    // The trail costs 30: 100 - 30 = 70.
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1015), 70);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1036), 1);
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(shop->PathContentArray[1].eShop_pathItem()->geted.gObject->activeSelf(), true);
    EXPECT_EQ(TextOf(shop->tip), Word(10098));
    EXPECT_EQ(shop->diamond.eGoods()->count->text(), "70");
    EXPECT_EQ(hub->diamond.eGoods()->count->text(), "70");
    // Get gives a pointer that is null for goods the save does not hold; those count as 0, so a
    // missing entry fails the check instead of being dereferenced.
    EXPECT_EQ(SavedAccount().goodsCount.Get(1036) ? *SavedAccount().goodsCount.Get(1036) : 0, 1);

    // A title won by a level comes without the popup and costs nothing.
    Step(Frames(0.6f));
    // The first popup is closed and given time to go. Were it still up, the check after the second
    // purchase could not tell it from a new one.
    UI_GoodsPrompt::Instance()->SelfCallback();
    Step(Frames(0.5f));
    ASSERT_FALSE(PopupShows());
    Choose(shop, PVPBagType::PlayerTitle, 1);
    shop->btn_buy.eButton()->onClick.Invoke();
    Step();
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1043), 1);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1015), 70);
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(TextOf(shop->tip), Word(10098));
}
}  // namespace
