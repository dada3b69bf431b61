/*
 * Runs the store screen end to end: opening it on a tab, buying boxes and packs, watching videos
 * for free packs, and the look of the drawn tabs. A purchase changes the goods counts and the
 * saved account first, then shows the reward popup; closing that popup starts the icon flight, and
 * the counter on the store catches up when the first icon lands. The static jumpToTarget and
 * switchAnimation tell the next store how to open, so they are set before it is created and
 * cleared between tests. Price, limit and counter checks sit on exact boundary values.
 */
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "engine/services/EventLog.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "menus/GoodsAnimation.h"
#include "menus/JumpToStore.h"
#include "menus/UIPartStore_equip.h"
#include "menus/UIPartStore_hero.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_BoxOpen.h"
#include "menus/UI_GoodsPrompt.h"
#include "menus/UI_Store.h"
#include "menus/UI_Store_Coin.h"
#include "menus/UI_Store_Diamond.h"
#include "menus/UI_Store_Ticket.h"
#include "tests/engine/FramePixels.h"
#include "tests/menus/MenuFixture.h"

namespace {

class StoreTest : public MenuTest {
protected:
    // The two store settings are static and outlive a store, so a value left by another test would
    // change how the first store here opens.
    void SetUp() override {
        MenuTest::SetUp();
        MakeServices();
        UI_Store::ConnectStoreJump();
        UI_Store::jumpToTarget = 0;
        UI_Store::switchAnimation = 0;
    }
    void TearDown() override {
        UI_Store::jumpToTarget = 0;
        UI_Store::switchAnimation = 0;
        MenuTest::TearDown();
    }
    // The jump has to be set before UICreate, because the store reads it while opening and puts it
    // back to 0. Tests pass 7, which matches no tab, to start with no list shown.
    UI_Store* OpenStore(int jump) {
        UI_Store::jumpToTarget = jump;
        ui->UICreate(UI_Store::path_prefab, false);
        Step();
        return FindObjectOfType<UI_Store>();
    }
    void CloseStore() {
        ui->UIDestroy(UI_Store::path_prefab, false);
        Step();
    }
    // Joins the names of the active lists in array order, so two lists shown at once would fail a
    // comparison as surely as the wrong one; with none shown the result is empty.
    static std::string ShownList(UI_Store* store) {
        std::string shown;
        for (E& l : store->listArray)
            if (l.gObject->activeSelf()) shown += (shown.empty() ? "" : ",") + l.gObject->name;
        return shown;
    }
    // The offset grows as the list moves down towards the coin packs: 0 is the top, and 1000
    // brings the coins into view.
    static float ContentY(UI_Store* store) { return store->currencyList.eScrollRect()->content()->anchoredPosition().y; }
    static int Goods(int id) { return LocalSaveMgr::GetGoodsCount(id); }
    // Reads the account as it was saved, not the live counts, so a purchase that was never
    // committed shows up. An id missing from the save counts as 0.
    static int SavedGoods(int id) {
        AccountSave saved = SavedAccount();
        const int* n = saved.goodsCount.Get(id);
        return n ? *n : 0;
    }
    // The currency tab is turned on first and given a frame, so that its list is showing before
    // the rows component is looked up.
    template <typename T>
    T* Packs(UI_Store* store) {
        store->currency.eToggle()->SetIsOn(true);
        Step();
        return store->gameObject()->GetComponentInChildren<T>();
    }
    // Returns the known event names in the order they were logged, at most one for each line. The
    // quotes are part of the search: a line with "energy001" in quotes does not match "energy" in
    // quotes, so the short name cannot swallow the longer ones.
    static std::vector<std::string> AnalyticsEvents() {
        std::ifstream in(EventLog::Analytics().path());
        std::vector<std::string> events;
        for (std::string line; std::getline(in, line);)
            for (const char* name : {"freegold", "freediamond", "energy001", "energy002", "energy", "gold001", "gold002"})
                if (line.find(std::string("\"") + name + "\"") != std::string::npos) {
                    events.push_back(name);
                    break;
                }
        return events;
    }
    // Watches the video to its end and lets its answer arrive.
    void WatchVideo() { Step(Frames(0.8f)); }
    // Taps the reward popup away once its opening is over.
    void ClosePopup() {
        // 0.6 s covers the 0.3 s opening and one slot, so this suits popups with a single kind of
        // goods. A failed ASSERT below leaves just this helper, and the calling test goes on.
        Step(Frames(0.6f));
        UI_GoodsPrompt* popup = UI_GoodsPrompt::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject()->activeSelf());
        popup->SelfCallback();
    }
};

TEST_F(StoreTest, TheJumpTargetChoosesTheTabAndTheCurrencyScroll) {
    struct Case {
        int jump;
        std::string shown;
        std::optional<float> scrolledTo;
    };
    // Jumps 1 to 3 share the currency list and differ in the offset; 0 opens the same list without
    // a scroll. 5 and -1 match no tab and leave all lists hidden.
    const Case cases[] = {
        {0, "currencyList", std::nullopt}, {1, "currencyList", 1000.0f}, {2, "currencyList", 500.0f},
        {3, "currencyList", 0.0f},          {4, "heroList", 0.0f},        {5, "", std::nullopt},
        {-1, "", std::nullopt},
    };
    for (const Case& c : cases) {
        UI_Store* store = OpenStore(c.jump);
        ASSERT_NE(store, nullptr) << c.jump;
        // The jump is used up by the opening, so a later plain opening does not land on an old
        // target.
        EXPECT_EQ(UI_Store::jumpToTarget, 0) << c.jump;
        float highest = ContentY(store);
        // Keeps the farthest offset reached over 66 frames, not the last one. Jump 2 has to come
        // within one unit of 500 and must not run past 501 on the way.
        for (int f = 0; f < Frames(1.1f); ++f) {
            Step();
            highest = std::max(highest, ContentY(store));
        }
        EXPECT_EQ(ShownList(store), c.shown) << c.jump;
        // No scroll and a scroll to 0 look the same here: both expect the content never to leave
        // the top.
        EXPECT_NEAR(highest, c.scrolledTo.value_or(0.0f), 1.0f) << c.jump;
        CloseStore();
    }
}

TEST_F(StoreTest, AJumpToStoreWidgetOpensTheStoreOnItsTabBehindTheCurtain) {
    GameObject* widget = GameObject::CreateWith<RectTransform>("getHeroes", ui->uiParent.Get());
    widget->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
    widget->AddComponent<Image>();
    widget->AddComponent<JumpToStore>()->jumpToTarget = 4;
    Step();
    Tap(ScreenOf(widget));
    // The tap sets the target at once, but the store is created later, behind the curtain, so the
    // value is still waiting here. It reads 0 once the store has opened.
    EXPECT_EQ(UI_Store::jumpToTarget, 4);
    EXPECT_TRUE(ui->switchAni->gameObject()->activeSelf());
    Step(Frames(2.0f));
    UI_Store* store = FindObjectOfType<UI_Store>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ShownList(store), "heroList");
    EXPECT_EQ(UI_Store::jumpToTarget, 0);
}

TEST_F(StoreTest, EveryChangeOfATabPlaysItsSoundAndOnlyTurningOneOnSwitchesTheList) {
    auto played = [] { return AudioMgr::Instance()->_audioCount["currency_button"].size(); };
    // Opening on no tab plays nothing, which gives the counts below a clean start from zero.
    UI_Store* store = OpenStore(7);
    EXPECT_EQ(played(), 0u);
    store->equipment.eToggle()->SetIsOn(true);
    EXPECT_EQ(played(), 1u);
    EXPECT_EQ(ShownList(store), "equipmentList");
    store->equipment.eToggle()->SetIsOn(false);
    EXPECT_EQ(played(), 2u);
    EXPECT_EQ(ShownList(store), "equipmentList");  // turning off leaves the lists
    CloseStore();
    OpenStore(0);
    // One more than before: had the opening switched the tab on twice, or off and on, this would
    // be 4 or higher.
    EXPECT_EQ(played(), 3u);  // the opening turns the currency tab on once
}

TEST_F(StoreTest, ALackOfTicketsPopsTheStoreInAndItClosesWithoutTheCurtain) {
    // On a lack this call does more than answer: it shows the prompt and asks for the store, with
    // the pop-in chosen through switchAnimation.
    EXPECT_FALSE(LocalSaveMgr::IsGoodsEnough(1002, 999, 2));
    EXPECT_EQ(UI_Store::switchAnimation, 1);
    Step();
    UI_Store* store = FindObjectOfType<UI_Store>();
    ASSERT_NE(store, nullptr);
    // Checked one frame after the opening, while the scale is still growing; after 1.1 s it must
    // have reached 1.
    EXPECT_LT(store->transform()->localScale().x, 1.0f);  // popping in
    EXPECT_EQ(ShownList(store), "currencyList");
    EXPECT_EQ(PromptShown(), WordStork::Format(WordStork::GetWord(10099), "Tickets"));
    Step(Frames(1.1f));
    EXPECT_NEAR(store->transform()->localScale().x, 1.0f, 1e-3);
    store->BtEscCallback();
    Step();
    EXPECT_FALSE(ui->IsActive(UI_Store::path_prefab));  // at once
    // Cleared on closing, so that the next store, opened for coins below, goes back to the
    // ordinary way of opening and closing.
    EXPECT_EQ(UI_Store::switchAnimation, 0);

    // A lack of coins: no pop-in, the coins in view, and the curtain on closing.
    EXPECT_FALSE(LocalSaveMgr::IsGoodsEnough(1001, 999, 1));
    Step();
    // The first store is destroyed, so its pointer has to be replaced by the new one before use.
    store = FindObjectOfType<UI_Store>();
    EXPECT_NEAR(store->transform()->localScale().x, 1.0f, 1e-3);
    store->BtEscCallback();
    Step();
    EXPECT_TRUE(ui->switchAni->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsActive(UI_Store::path_prefab));  // closes behind the curtain
    Step(Frames(2.0f));
    EXPECT_FALSE(ui->IsActive(UI_Store::path_prefab));
}

TEST_F(StoreTest, ABoxCostsItsPriceInDiamondsOrOnlyPromptsTheLack) {
    struct Case {
        int diamonds;
        bool super;
        bool opens;
        int left;
    };
    // The super box costs 200 and the plain one 90. Each price is tried exactly and one short,
    // where the count must stay untouched; 250 shows that the rest is kept, 250 - 200 = 50.
    const Case cases[] = {{200, true, true, 0}, {199, true, false, 199}, {90, false, true, 0}, {89, false, false, 89},
                          {250, true, true, 50}};
    for (const Case& c : cases) {
        LocalSaveMgr::SetGoodsCount(1015, c.diamonds);
        UI_Store* store = OpenStore(7);
        c.super ? store->BtSuperBoxCallback() : store->BtBoxCallback();
        EXPECT_EQ(Goods(1015), c.left) << c.diamonds;
        // The box screen is expected within the same call, with no frame in between.
        EXPECT_EQ(ui->IsActive(UI_BoxOpen::path_prefab), c.opens) << c.diamonds;
        if (c.opens) {
            EXPECT_EQ(store->diamond.eGoods()->count->text(), std::to_string(c.left));  // refreshed
            EXPECT_EQ(SavedGoods(1015), c.left);  // committed with the box
            // Rewards with ids below 2000 are counted as materials; the others in the list, such
            // as equipment, are left out of the count.
            int materials = 0;
            for (const GoodsDat& g : UI_BoxOpen::Instance()->_rewardGoods) materials += g.id < 2000 ? 1 : 0;
            EXPECT_EQ(materials, c.super ? 5 : 3);
            // The box screen would otherwise stay active into the next case, and a refused
            // purchase such as 199 would look as if it had opened one.
            ui->UIDestroy(UI_BoxOpen::path_prefab, false);
        } else {
            EXPECT_EQ(PromptShown(), WordStork::Format(WordStork::GetWord(10099), "Diamonds"));
        }
        CloseStore();
    }
}

TEST_F(StoreTest, CardsOfOwnedHeroesAndEquipmentHideAndTheOthersReadFromTheTables) {
    // Done before the store opens, so that the cards are filled with this piece already owned.
    LocalSaveMgr::UnlockEquipment(2018);
    UI_Store* store = OpenStore(4);
    std::vector<std::string> heroes, equipment;
    for (E& card : store->HeroContentArray)
        if (card.gObject->activeSelf()) heroes.push_back(card.eUIPartStore_hero()->heroName->text());
    for (E& card : store->EquipContentArray)
        if (card.gObject->activeSelf()) equipment.push_back(card.eUIPartStore_equip()->equipName->text());
    // Nova is owned from the start; the Sky Mortar is in the library.
    EXPECT_EQ(heroes, (std::vector<std::string>{"<color=#FFFF80>Iron Vanguard   </color>Rook",
                                                "<color=#FFFF80>Master Tinkerer   </color>Tumi"}));
    EXPECT_EQ(equipment, (std::vector<std::string>{"Knight Sword", "Miner's Vest"}));
    // Hidden cards keep their place in the array: index 0 is an owned hero's card, so the first
    // visible card is at index 1.
    UIPartStore_hero* rook = store->HeroContentArray[1].eUIPartStore_hero();
    EXPECT_EQ(rook->skillName->text(), "Crushing Blow");
    EXPECT_EQ(rook->skillIcon->sprite()->name, "skill_6");
    EXPECT_EQ(store->price_box.eText()->text(), "90");
    EXPECT_EQ(store->price_superbox.eText()->text(), "200");
}

TEST_F(StoreTest, PacksFillTheirRowsByIdWhateverTheOrderOfTheTable) {
    // Reversed before the store is opened, because the rows take their texts from the table then.
    // Rows filled by position would now show the dearest pack first.
    auto& coins = Ostframework::ConfigLoadMgr::iapCoinMgr.list;
    std::reverse(coins.begin(), coins.end());
    UI_Store* store = OpenStore(0);
    UI_Store_Coin* list = Packs<UI_Store_Coin>(store);
    ASSERT_EQ(list->rows.size(), 4u);
    EXPECT_EQ(list->counts[0]->text(), "100");
    // Row 0 is the free pack, so a word stands where the other rows have their price in diamonds.
    EXPECT_EQ(list->prices[0]->text(), WordStork::GetWord(10187));
    EXPECT_EQ(list->counts[2]->text(), "1200");
    EXPECT_EQ(list->prices[2]->text(), "100");
    EXPECT_EQ(list->countsEx[2]->text(), "+200 bonus");
    EXPECT_EQ(list->countsEx[0]->text(), "");  // no bonus, no ribbon
    EXPECT_EQ(list->pricesDis[3]->text(), "Best value");
    UI_Store_Diamond* diamonds = store->gameObject()->GetComponentInChildren<UI_Store_Diamond>();
    EXPECT_EQ(diamonds->prices[1]->text(), "$0.99");
    // Diamond packs show a price, but a click just prompts and adds nothing.
    diamonds->BtClickCallback(1);
    EXPECT_EQ(PromptShown(), WordStork::GetWord(UI_Store_Diamond::kNotSoldWord));
    EXPECT_EQ(Goods(1015), 0);
}

TEST_F(StoreTest, FreePacksComeThreeTimesADayEachForOneWatchedVideo) {
    // Starting at one leaves two rewarded videos before the daily limit of three, which shortens
    // the test.
    LocalSaveMgr::SetNumberOfStatistics("freeCoin", 1);
    UI_Store_Coin* list = Packs<UI_Store_Coin>(OpenStore(0));
    list->BtClickCallback(0);
    list->BtClickCallback(0);  // a second tap while the video plays earns nothing more
    WatchVideo();
    EXPECT_EQ(Goods(1001), 100);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 2);
    ClosePopup();

    // Set before the click, so that this video ends without a reward.
    video->outcome = LocalRewardedVideo::Outcome::ClosedEarly;
    list->BtClickCallback(0);
    WatchVideo();
    EXPECT_EQ(Goods(1001), 100);  // not watched: nothing, and the counter stays
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 2);

    video->outcome = LocalRewardedVideo::Outcome::Rewarded;
    list->BtClickCallback(0);
    WatchVideo();
    EXPECT_EQ(Goods(1001), 200);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 3);
    EXPECT_EQ(Goods(1015), 0);  // a free pack takes no diamonds
    ClosePopup();

    list->BtClickCallback(0);
    // At the limit the click is turned down before a video starts, so the player does not watch
    // one for nothing.
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(PromptShown(), WordStork::GetWord(10124));
    // Two events for two rewards: the second tap, the video closed early and the refused click
    // have left no trace.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"freegold", "freegold"}));

    // The next day offers them again.
    ServerMgr::server_time = DateTime::From(2026, 3, 5, 9, 0, 0, DateTime::Kind::Local);
    // Has to run after the clock has moved to the new day. The counter reads 1 after the next
    // video, so the reset took it from 3 to 0.
    LocalSaveMgr::EveryDayResetDat();
    list->BtClickCallback(0);
    WatchVideo();
    EXPECT_EQ(Goods(1001), 300);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 1);
}

TEST_F(StoreTest, TicketPacksNeverTakeTheTicketsPastTheLimit) {
    struct Case {
        int held;
        int row;
        int after;  // the held count when refused
    };
    // The limit is 200, row 0 gives 5 tickets and row 1 gives 20. 195 + 5 and 180 + 20 just fit,
    // while 199 + 5 = 204 and 181 + 20 = 201 are refused whole, not cut down to the limit.
    const Case cases[] = {{200, 0, 200}, {200, 1, 200}, {199, 0, 199}, {195, 0, 200}, {181, 1, 181}, {180, 1, 200}};
    for (const Case& c : cases) {
        LocalSaveMgr::SetGoodsCount(1002, c.held);
        // Refilled for each case, so that a refusal comes from the ticket limit and not from a
        // lack of diamonds.
        LocalSaveMgr::SetGoodsCount(1015, 100);
        UI_Store_Ticket* list = Packs<UI_Store_Ticket>(OpenStore(3));
        list->BtClickCallback(c.row);
        if (c.row == 0) WatchVideo();
        EXPECT_EQ(Goods(1002), c.after) << c.held << " row " << c.row;
        // A pack that goes through changes the count, so an unchanged one marks the refused cases.
        if (c.after == c.held) {
            EXPECT_EQ(PromptShown(), WordStork::GetWord(10125)) << c.held;
        } else if (c.row == 1) {
            // Row 1 costs 20 diamonds, 100 - 20 = 80; row 0 is paid for with a video instead.
            EXPECT_EQ(Goods(1015), 80);
        }
        CloseStore();
        // Hides the refusal, so that the next case cannot pass on a prompt left over from this
        // one.
        UI_Prompt::Instance() ? UI_Prompt::Instance()->Hide() : void();
    }
}

TEST_F(StoreTest, APricedCoinPackIsSavedBeforeItsPopupAndFliesIntoTheCounter) {
    LocalSaveMgr::SetGoodsCount(1015, 100);
    UI_Store* store = OpenStore(1);
    UI_Store_Coin* list = Packs<UI_Store_Coin>(store);
    list->BtClickCallback(2);  // 1200 coins and 200 more for 100 diamonds
    // Payment, coins and save are all complete before the popup is closed, so leaving the game at
    // this point would lose nothing.
    EXPECT_EQ(Goods(1015), 0);
    EXPECT_EQ(Goods(1001), 1400);
    EXPECT_EQ(SavedGoods(1001), 1400);
    EXPECT_EQ(SavedGoods(1015), 0);
    // What was spent shows at once; what was earned waits for the icons.
    EXPECT_EQ(store->diamond.eGoods()->count->text(), "0");
    EXPECT_EQ(store->vornCoin.eGoods()->count->text(), "0");  // counts up after the flight
    ASSERT_TRUE(UI_GoodsPrompt::Instance()->gameObject()->activeSelf());
    // Pack and bonus arrive as one entry, 1200 + 200 = 1400.
    EXPECT_EQ(UI_GoodsPrompt::Instance()->goods[0].count, 1400);
    ClosePopup();
    // The flight begins as the popup closes. 1400 coins still use no more than the overlay's ten
    // icons.
    ASSERT_NE(GoodsAnimation::Instance(), nullptr);
    EXPECT_EQ(GoodsAnimation::Instance()->goodsCount, 10);
    Step(Frames(2.5f));
    EXPECT_EQ(GoodsAnimation::Instance(), nullptr);
    EXPECT_EQ(store->vornCoin.eGoods()->count->text(), "1400");
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"gold002"});

    // Row object 0 sends no purchase event; a coin pack costing more than held only prompts.
    list->BtClickCallback(3);
    // The first purchase took all 100 diamonds, so this click finds none left and the coins stay
    // as they were.
    EXPECT_EQ(Goods(1001), 1400);
    EXPECT_EQ(PromptShown(), WordStork::Format(WordStork::GetWord(10099), "Diamonds"));
}

TEST_F(StoreTest, TheTicketFlightUsesOneIconPerTicketUpToTheOverlays) {
    LocalSaveMgr::SetGoodsCount(1015, 100);
    LocalSaveMgr::SetGoodsCount(1002, 0);
    UI_Store* store = OpenStore(3);
    UI_Store_Ticket* list = Packs<UI_Store_Ticket>(store);
    list->BtClickCallback(0);
    WatchVideo();
    ClosePopup();
    EXPECT_EQ(GoodsAnimation::Instance()->goodsCount, 5);
    // Lets the first flight finish and its overlay close, so the Instance() checked next belongs
    // to the second pack.
    Step(Frames(2.0f));
    list->BtClickCallback(1);
    // The priced pack opens its popup straight from the click, so no video has to be watched
    // first.
    ClosePopup();
    EXPECT_EQ(GoodsAnimation::Instance()->goodsCount, 10);  // 20 tickets, ten icons
    EXPECT_EQ(store->gameTicket.eGoods()->count->text(), "5/30");  // until the first lands
    Step(Frames(2.0f));
    EXPECT_EQ(store->gameTicket.eGoods()->count->text(), "25/30");
    // The free pack logs the plain name, and row 1 the numbered one.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"energy", "energy001"}));
}

// Each tab lights its own toggle and shows its own cards, each drawn over the whole of its place
// in the list: cream cards for the chests, the gear and the currency packs, the dark hero cards
// for the heroes. Scrolled to the coins, the currency list shows every coin pack whole.
TEST_F(StoreTest, EachTabLooksLikeAStore) {
    LocalSaveMgr::SetGoodsCount(1015, 340);
    LocalSaveMgr::SetGoodsCount(1001, 1250);
    UI_Store* store = OpenStore(7);
    // Tests for a light, warm tone. The gap between red and blue keeps plain white out: 255 - 255
    // = 0 is not above 15.
    const auto cream = [](const Rgb& c) { return c.r > 230 && c.g > 200 && c.b > 150 && c.r - c.b > 15; };
    // Blue has to lead by more than 20 and yet stay below 110, so bright blues do not pass for the
    // dark card.
    const auto navy = [](const Rgb& c) { return c.b > c.r + 20 && c.b > c.g + 20 && c.b < 110; };
    const auto orange = [](const Rgb& c) { return c.Orange(); };
    const auto area = [](const Rect& r) { return static_cast<int>(r.width * r.height); };
    // Collects the active children. A null parent gives an empty list, which then fails the size
    // check in the loop instead of crashing.
    const auto children = [](Transform* parent) {
        std::vector<RectTransform*> out;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (GameObject* go = parent->GetChild(i)->gameObject(); go->activeSelf())
                out.push_back(go->GetComponent<RectTransform>());
        return out;
    };
    const auto packs = [&](Component* rows) { return children(rows ? rows->transform() : nullptr); };
    // Works on the bound array and skips hidden cards, so those of owned heroes and equipment are
    // not measured.
    const auto cards = [&](std::vector<E>& bound) {
        std::vector<RectTransform*> out;
        for (E& e : bound)
            if (e.gObject && e.gObject->activeSelf()) out.push_back(e.eRectTransform());
        return out;
    };
    // The cards come from a function, not a stored list, because they are looked up after the tab
    // has been turned on.
    struct Tab {
        E UI_Store::*toggle;
        const char* name;
        std::function<std::vector<RectTransform*>()> cards;
        std::function<bool(const Rgb&)> face;
    };
    const Tab tabs[] = {
        {&UI_Store::box, "store_boxes", [&] { return children(store->boxList.gObject->transform()->Find("Viewport/Content/boxs")); }, cream},
        {&UI_Store::hero, "store_heroes", [&] { return cards(store->HeroContentArray); }, navy},
        {&UI_Store::equipment, "store_equipment", [&] { return cards(store->EquipContentArray); }, cream},
        {&UI_Store::currency, "store_currency", [&] { return packs(store->gameObject()->GetComponentInChildren<UI_Store_Ticket>()); }, cream}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        (store->*tab.toggle).eToggle()->SetIsOn(true);
        Step(2);
        Snapshot(tab.name);
        // Taken anew for each tab, after the switch has been drawn; the counts below all read this
        // one frame.
        const FramePixels frame;
        for (const Tab& other : tabs) {
            // The two limits lie far apart to leave room for icons and soft edges. On a toggle of
            // 20000 pixels the chosen one needs more than 10000 orange ones, and the others must
            // stay under 1000.
            const int lit = frame.Count(FramePixels::ScreenRect((store->*other.toggle).eRectTransform()), orange);
            const Rect toggle = FramePixels::ScreenRect((store->*other.toggle).eRectTransform());
            if (&other == &tab)
                EXPECT_GT(lit, area(toggle) / 2) << "the chosen tab is lit";
            else
                EXPECT_LT(lit, area(toggle) / 20) << other.name << " is not lit";
        }
        const std::vector<RectTransform*> shown = tab.cards();
        // Without this, an empty list would pass the loop below unchecked.
        EXPECT_GE(shown.size(), 2u);
        for (RectTransform* card : shown) {
            const Rect r = FramePixels::ScreenRect(card);
            // A third of the area is enough, since icons and texts cover part of the card's face.
            EXPECT_GT(frame.Count(r, tab.face), area(r) / 3) << card->gameObject()->name;
        }
    }
    const Rect viewport = FramePixels::ScreenRect(
        store->currencyList.gObject->transform()->Find("Viewport")->gameObject()->GetComponent<RectTransform>());
    // A pack counts as in view when its full height lies inside the list's window; touching an
    // edge is allowed. Its place is worked out at each call, so the same check works before and
    // after scrolling.
    const auto inView = [&](RectTransform* pack) {
        const Rect r = FramePixels::ScreenRect(pack);
        return r.yMin() >= viewport.yMin() && r.yMax() <= viewport.yMax();
    };
    const std::vector<RectTransform*> coins = packs(store->gameObject()->GetComponentInChildren<UI_Store_Coin>());
    // Stops the test on a wrong count, as back() on an empty vector would be undefined.
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_FALSE(inView(coins.back())) << "the last coin pack starts below the list";
    // The same offset that jump 1 scrolls to, called directly on the open store.
    store->CurrencyScrollTo(1000);
    Step(Frames(1.5f));
    Snapshot("store_currency_coins");
    // A new capture, since the scroll has moved the packs to other places on the screen.
    const FramePixels frame;
    for (RectTransform* pack : coins) {
        EXPECT_TRUE(inView(pack)) << pack->gameObject()->name;
        const Rect r = FramePixels::ScreenRect(pack);
        EXPECT_GT(frame.Count(r, cream), area(r) / 3) << pack->gameObject()->name;
    }
}

}  // namespace
