/*
 * Drives the equipment workshop window from end to end. A test first puts items at a stage of
 * their life in the save, then opens the window, switches a tab toggle or calls a button's
 * callback, and reads back widgets, goods counts and the stored account. The save is static state
 * shared with the window, so stages and table changes are set before the opening, and a later
 * change to the save is followed by a refresh, a new choice or a callback before the widgets are
 * read. Two tests also judge the drawn picture or the tutorial overlay.
 */
#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "engine/audio/AudioSource.h"
#include "core/GraySprite.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "level/UI_Teach.h"
#include "menus/UIEquip.h"
#include "menus/UIEquipDrag.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_equipment.h"
#include "menus/UIPart_goods.h"
#include "tests/engine/FramePixels.h"
#include "tests/menus/MenuFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;
using Stage = UIEquip::Stage;

constexpr int kShield = 2044;  // tab 4; making 60 coins + 2 of 1003, repair 10 coins + 1 of 1003, durable 8
constexpr int kBow = 2010;     // tab 3; making 600 coins, 3 x 1006, 3 x 1011, 2 x 1014; repair 60 coins, 1 x 1011

class WorkshopTest : public MenuTest {
protected:
    void SetUp() override {
        // The tag is static and the tutorial test moves it on to 1033, so it is put back to -1
        // both before and after a test; otherwise the next opening could start from a leftover
        // tutorial step.
        MenuTest::SetUp();
        UI_Teach::nextTeachTag = -1;
    }
    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        MenuTest::TearDown();
    }
    // Creates the window, lets one frame run and then finds it in the scene. The result is null
    // when no window came up, which the looping test asserts against.
    UIEquip* Open() {
        ui->UICreate(UIEquip::path_prefab, false);
        Step();
        return FindObjectOfType<UIEquip>();
    }
    // The const is cast away so that a test can rewrite a table row. The write lands in the table
    // the window itself reads, so it has to come before the item is made or shown; a test that
    // wants the table untouched copies the row instead.
    static equip_Config* Row(int id) { return const_cast<equip_Config*>(ConfigLoadMgr::equipConfigMgr.GetData(id)); }
    // Puts an item at a stage of its life in the save.
    static void Reach(int id, Stage stage) {
        // The stages build on one another, so each return stops the chain at the stage asked for.
        // Worn goes through the whole chain and then takes one point off: the shield is made at 8
        // and ends at 7. Nothing here moves an item back to an earlier stage.
        if (stage == Stage::NoDesign) return;
        LocalSaveMgr::AddEquipmentCAD(id);
        if (stage == Stage::Design) return;
        LocalSaveMgr::UnlockEquipment(id);
        if (stage == Stage::Analysed) return;
        LocalSaveMgr::ProductionEquipment(id);
        if (stage == Stage::Worn) LocalSaveMgr::accountDat->equipmentLibrary[id].durability -= 1;
    }
    // Looks at the whole chain of parents, so an active object inside a hidden group counts as
    // hidden. A handle without an object counts as hidden too.
    static bool Shown(E& handle) { return handle.gObject && handle.gObject->activeInHierarchy(); }
    // The info area's buttons that show, by name.
    static std::string Buttons(UIEquip* w) {
        std::string out;
        // Names are joined in this fixed order, so an expected "make" also proves that the other
        // two buttons are hidden, and an empty string that none of them shows.
        for (auto [handle, name] : {std::pair{&w->btUnlock, "analyse"}, {&w->btMake, "make"}, {&w->btRepair, "repair"}})
            if (Shown(*handle)) out += (out.empty() ? "" : ",") + std::string(name);
        return out;
    }
    // "<count>:<w|r>" for each cost entry that shows.
    static std::vector<std::string> Costs(UIEquip* w) {
        std::vector<std::string> out;
        for (Ref<UIPart_goods>& entry : w->costList) {
            UIPart_goods* g = entry.Get();
            // Entries that are empty or switched off are skipped, so the result has the length of
            // the cost on show and keeps its order.
            if (!g || !g->gameObject()->activeSelf()) continue;
            const Color c = g->count->color();
            // The green channel alone tells the two colours apart: it is full in white and low in
            // red.
            out.push_back(g->count->text() + ":" + (c.g > 0.9f ? "w" : "r"));
        }
        return out;
    }
    // Counts come back in the order the ids were asked for, so a coin and material pair can be
    // compared in one go.
    static std::vector<int> Held(std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids) out.push_back(LocalSaveMgr::GetGoodsCount(id));
        return out;
    }
};

// The info area by the chosen item's place in the save: what it shows and which button it offers.
TEST_F(WorkshopTest, TheInfoAreaFollowsTheItemsStageInTheSave) {
    struct Case {
        Stage stage;
        bool onBar;
        std::string buttons;
        bool grey, paper, designAnimation, description, iconTaps;
        std::string tip;
    };
    const std::string ready = WordStork::GetWord(10123), onBar = WordStork::GetWord(10122);
    // The 3 in the first row is the shield's own quantity in the table. The icon is grey until the
    // design is analysed, the paper stays until the item is made, and the icon takes taps only
    // once the item is whole.
    const Case cases[] = {
        {Stage::NoDesign, false, "", true, true, false, false, false, WordStork::Format(WordStork::GetWord(10118), 3)},
        {Stage::Design, false, "analyse", true, true, true, true, false, ""},
        {Stage::Analysed, false, "make", false, true, false, true, false, ""},
        {Stage::Worn, false, "repair", false, false, false, true, false, ""},
        {Stage::Whole, false, "", false, false, false, true, true, ready},
        {Stage::Whole, true, "", false, false, false, true, true, onBar},
    };
    for (const Case& c : cases) {
        // Reach can only move an item forward, so each case starts from a fresh account instead of
        // the one the case before left behind.
        LocalSaveMgr::accountDat = AccountSave(true);
        Reach(kShield, c.stage);
        if (c.onBar) LocalSaveMgr::accountDat->equipmentUseList[0] = kShield;
        UIEquip* w = Open();
        ASSERT_NE(w, nullptr);
        // The shield is the first item of tab 4, so switching the tab on is enough to choose it.
        w->tgEquip4.eToggle()->SetIsOn(true);
        const std::string at = "stage " + std::to_string(static_cast<int>(c.stage)) + (c.onBar ? " on the bar" : "");
        EXPECT_EQ(UIEquip::StageOf(kShield), c.stage) << at;
        EXPECT_EQ(w->chooseEquipmentID, kShield) << at;
        EXPECT_EQ(Buttons(w), c.buttons) << at;
        EXPECT_EQ(w->equipIconGray->enabled(), c.grey) << at;
        EXPECT_EQ(Shown(w->paperBg), c.paper) << at;
        EXPECT_EQ(Shown(w->equipAni_get), c.designAnimation) << at;
        EXPECT_EQ(w->equipIntro.eText()->text().empty(), !c.description) << at;
        EXPECT_EQ(w->equipIcon.eImage()->raycastTarget, c.iconTaps) << at;
        EXPECT_EQ(w->textTip.eText()->text(), c.tip) << at;
        EXPECT_EQ(w->equipName.eText()->text(), WordStork::GetWord(Row(kShield)->tipsId)) << at;
        // The old window has to be gone before the next case, or the lookup in Open could return
        // it instead of the new one.
        ui->UIDestroy(UIEquip::path_prefab, false);
        Step();
    }
}

TEST_F(WorkshopTest, ADesignNotOwnedSaysWhereItComesFrom) {
    struct Case {
        int unlock, quantity;
        std::string tip;
    };
    // Unlock 1 has two texts: a plain one at quantity 0 and one with the number filled in
    // otherwise. Kind 4 fills in its number as well, 2 and 3 have fixed texts, and 5 gives an
    // empty tip even with a quantity of 3.
    const Case cases[] = {
        {1, 0, WordStork::GetWord(10040)},
        {1, 12, WordStork::Format(WordStork::GetWord(10118), 12)},
        {2, 0, WordStork::GetWord(10119)},
        {3, 0, WordStork::GetWord(10120)},
        {4, 7, WordStork::Format(WordStork::GetWord(10121), 7)},
        {5, 3, ""},
    };
    for (const Case& c : cases) {
        // A copy is changed here, so the shared table keeps the shield's real values.
        equip_Config row = *Row(kShield);
        row.unlock = c.unlock;
        row.quantity = c.quantity;
        EXPECT_EQ(UIEquip::UnlockTip(row), c.tip) << c.unlock << "/" << c.quantity;
    }
    // The expected texts above go through the same Format call as the tips, so this checks on its
    // own that the number really ends up in the text.
    EXPECT_NE(WordStork::Format(WordStork::GetWord(10118), 12).find("12"), std::string::npos);
}

// The cost list with counts white while held and red while short, and the owned counts of every
// material the making and repair costs name, coins left out.
TEST_F(WorkshopTest, CostsShowWhiteWhenHeldAndRedWhenShort) {
    Reach(kBow, Stage::Analysed);
    // Coins are short (100 of 600), 1006 is held exactly (3 of 3), 1011 is short (1 of 3) and 1014
    // is missing (0 of 2). The exact amount has to count as held, hence the single white entry.
    LocalSaveMgr::SetGoodsCount(1001, 100);
    LocalSaveMgr::SetGoodsCount(1006, 3);
    LocalSaveMgr::SetGoodsCount(1011, 1);
    LocalSaveMgr::SetGoodsCount(1014, 0);
    UIEquip* w = Open();
    w->tgEquip3.eToggle()->SetIsOn(true);
    // The bow is not the first item of tab 3, so the tab alone would leave 2004 chosen.
    w->ChooseEquipment(kBow);
    EXPECT_EQ(Buttons(w), "make");
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"600:r", "3:w", "3:r", "2:r"}));
    EXPECT_TRUE(Shown(w->costBg));
    // The background grows with the number of entries, four here, while its height stays fixed.
    EXPECT_EQ(w->costBg.eRectTransform()->sizeDelta(), (Vector2{UIEquip::kCostEntryWidth * 4, UIEquip::kCostHeight}));
    // The bow's making and its repair both name 1011, yet it is listed once.
    EXPECT_EQ(w->needMaterials, (std::vector<int>{1006, 1011, 1014}));
    std::vector<std::string> bar;
    for (E& slot : w->ItemsBarArray)
        if (Shown(slot)) bar.push_back(slot.eGoods()->count->text());
    EXPECT_EQ(bar, (std::vector<std::string>{"3", "1", "0"}));  // 0 and 1 shown too

    LocalSaveMgr::SetGoodsCount(1001, 600);
    // Rereads the save for the item already chosen. With 600 of 600 coins the first entry turns
    // white.
    w->RefreshEquipInfo();
    EXPECT_EQ(Costs(w).front(), "600:w");

    // The shield names one material: one slot of the top bar, and a repair list of two entries.
    Reach(kShield, Stage::Worn);
    // The shield was worn after the window opened, so it is chosen afresh to show its repair cost.
    // The 600 coins cover the 10, but no 1003 was given, so that entry is red.
    w->ChooseEquipment(kShield);
    EXPECT_EQ(Buttons(w), "repair");
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"10:w", "1:r"}));
    EXPECT_EQ(w->needMaterials, (std::vector<int>{1003}));
    EXPECT_TRUE(Shown(w->ItemsBarArray[0]));
    EXPECT_FALSE(Shown(w->ItemsBarArray[1]));
    Step(2);
    Snapshot("workshop_repair");
}

TEST_F(WorkshopTest, MakingPaysTheWholeCostOrNothing) {
    Reach(kShield, Stage::Analysed);
    LocalSaveMgr::SetGoodsCount(1001, 100);
    LocalSaveMgr::SetGoodsCount(1003, 1);
    MakeServices();
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);

    // The coins would do (100 against 60), yet they stay untouched: the whole cost is checked
    // before any of it is taken.
    w->BtProductionCallback();  // one 1003 short
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{100, 1}));
    EXPECT_EQ(UIEquip::StageOf(kShield), Stage::Analysed);
    EXPECT_EQ(PromptShown(), WordStork::Format(WordStork::GetWord(10099),
                                               WordStork::GetWord(ConfigLoadMgr::goodsConfigMgr.GetData(1003)->nameId)));
    // A missing material only brings a prompt naming it; the store opens for missing coins, as the
    // next test shows.
    EXPECT_FALSE(ui->IsActive("UIPrefabs/UI_Store"));

    LocalSaveMgr::SetGoodsCount(1003, 5);
    w->BtProductionCallback();
    // 100 - 60 leaves 40 coins and 5 - 2 leaves 3 of the material.
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{40, 3}));
    const EquipmentDat& made = LocalSaveMgr::accountDat->equipmentLibrary[kShield];
    EXPECT_TRUE(made.complete);
    EXPECT_EQ(made.durability, 8);
    EXPECT_EQ(Buttons(w), "");
    EXPECT_EQ(w->textTip.eText()->text(), WordStork::GetWord(10123));
    EXPECT_TRUE(Shown(w->equipAni_make));
    EXPECT_EQ(w->vornCoin.eGoods()->count->text(), "40");
    // Read from the stored account while the window is still open, so making has to save by itself
    // and not wait for the closing.
    EXPECT_TRUE(SavedAccount().equipmentLibrary[kShield].complete);
    Step(Frames(1.0f));
    EXPECT_FALSE(Shown(w->equipAni_make));  // plays once
}

TEST_F(WorkshopTest, ShortOfCoinsTheStoreOpensAndNothingIsTaken) {
    Reach(kShield, Stage::Analysed);
    // One coin below the price of 60, with more than enough of 1003, so coins are the only thing
    // missing.
    LocalSaveMgr::SetGoodsCount(1001, 59);
    LocalSaveMgr::SetGoodsCount(1003, 9);
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);
    w->BtProductionCallback();
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{59, 9}));
    EXPECT_TRUE(ui->IsActive("UIPrefabs/UI_Store"));
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"60:r", "2:w"}));

    // Coins won in the store: the panels are refreshed and the cost reads as paid for.
    LocalSaveMgr::SetGoodsCount(1001, 159);
    // The material drops as the coins rise, so both entries have to swap colour; a refresh that
    // reread only the coins would fail.
    LocalSaveMgr::SetGoodsCount(1003, 1);
    ui->UIRefresh();
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"60:w", "2:r"}));
    EXPECT_EQ(w->ItemsBarArray[0].eGoods()->count->text(), "1");
    // The button follows the item's stage and not what the player can pay, so it stays although
    // 1003 is short.
    EXPECT_EQ(Buttons(w), "make");
}

// A cost that names one goods twice is checked on the two entries together.
TEST_F(WorkshopTest, RepeatedIdsOfACostAreAddedUp) {
    // Rewritten before the window opens. The cost now asks for 2 + 2 = 4 of 1003, with the coins
    // between the two entries.
    Row(kShield)->materials_required = R"([{"id":1003,"count":2},{"id":1001,"count":10},{"id":1003,"count":2}])";
    Reach(kShield, Stage::Analysed);
    LocalSaveMgr::SetGoodsCount(1001, 10);
    LocalSaveMgr::SetGoodsCount(1003, 3);
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);
    // Three are held, enough for either entry alone but not for both. The colours use the sum too,
    // so both entries are red although each still shows its own count of 2.
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"2:r", "10:w", "2:r"}));
    w->BtProductionCallback();
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{10, 3}));
    EXPECT_EQ(UIEquip::StageOf(kShield), Stage::Analysed);

    LocalSaveMgr::SetGoodsCount(1003, 4);
    w->BtProductionCallback();
    // With four held the payment goes through and takes both entries: 4 - 4 and 10 - 10 leave
    // nothing.
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{0, 0}));
    EXPECT_EQ(UIEquip::StageOf(kShield), Stage::Whole);
}

TEST_F(WorkshopTest, RepairingRestoresOnePointForItsCost) {
    Reach(kShield, Stage::Worn);
    // Two points below the maximum of 8, so that one repair still leaves the shield worn and the
    // button in place.
    LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability = 6;
    LocalSaveMgr::SetGoodsCount(1001, 25);
    LocalSaveMgr::SetGoodsCount(1003, 1);
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);
    w->BtRepairCallback();
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability, 7);
    // One repair costs 10 coins and one of 1003, so 25 becomes 15 and 1 becomes 0. The coins would
    // cover a second repair but the material does not.
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{15, 0}));
    EXPECT_EQ(SavedAccount().equipmentLibrary[kShield].durability, 7);
    EXPECT_EQ(Buttons(w), "repair");
    EXPECT_EQ(Costs(w), (std::vector<std::string>{"10:w", "1:r"}));

    w->BtRepairCallback();  // short of 1003: nothing taken
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability, 7);
    EXPECT_EQ(Held({1001, 1003}), (std::vector<int>{15, 0}));

    LocalSaveMgr::SetGoodsCount(1003, 1);
    w->BtRepairCallback();  // one point below the maximum: whole again
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability, 8);
    EXPECT_EQ(Buttons(w), "");
    EXPECT_EQ(w->textTip.eText()->text(), WordStork::GetWord(10123));
}

// An item whose table durability is 0 never wears: made, it is whole at 999 for good.
TEST_F(WorkshopTest, AnItemWithoutWearIsMadeWholeAndStaysSo) {
    // The zero has to be in the table before the item is made, because making is what sets its
    // durability.
    Row(kShield)->durable = 0;
    Reach(kShield, Stage::Analysed);
    LocalSaveMgr::SetGoodsCount(1001, 60);
    LocalSaveMgr::SetGoodsCount(1003, 2);
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);
    w->BtProductionCallback();
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability, LocalSaveMgr::kUnbreakableDurability);
    EXPECT_EQ(UIEquip::StageOf(kShield), Stage::Whole);
    // A whole item shows no repair button, so wear and repair are called on the save itself.
    // Neither may move the value.
    LocalSaveMgr::ReduceEquipmentDurability(kShield);
    LocalSaveMgr::RepairEquipment(kShield, 1);
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kShield].durability, LocalSaveMgr::kUnbreakableDurability);
    EXPECT_FALSE(LocalSaveMgr::IsCanRepairEquipment(kShield));
}

TEST_F(WorkshopTest, AnalysingMakesTheDesignReadyToMake) {
    Reach(kShield, Stage::Design);
    UIEquip* w = Open();
    w->tgEquip4.eToggle()->SetIsOn(true);
    // A design waiting to be analysed marks its tab with the red point.
    EXPECT_TRUE(Shown(w->equip4RedPoint));
    w->BtUnlockCallback();
    // Analysing is what puts the item into the library. It is there with complete false and
    // durability 0, so the zero means not made yet; complete turns true when it is made.
    const EquipmentDat* item = LocalSaveMgr::accountDat->equipmentLibrary.Get(kShield);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->complete);
    EXPECT_EQ(item->durability, 0);
    EXPECT_TRUE(SavedAccount().equipmentLibrary.contains(kShield));
    EXPECT_EQ(Buttons(w), "make");
    // The animation of a new design gives way to that of the analysis, so the two are not seen
    // together.
    EXPECT_TRUE(Shown(w->equipAni_analyse));
    EXPECT_FALSE(Shown(w->equipAni_get));
    EXPECT_EQ(Costs(w).size(), 2u);
}

// The type tabs list their table in order and choose its first item; the bag lists the twelve
// materials, grey when none is held.
TEST_F(WorkshopTest, TabsListTheirTypeAndTheBagItsMaterials) {
    UIEquip* w = Open();
    EXPECT_TRUE(w->tgEquip1.eToggle()->isOn());
    E* tabs[] = {&w->tgEquip1, &w->tgEquip2, &w->tgEquip3, &w->tgEquip4, &w->tgEquip5};
    const std::vector<int> firsts = {2034, 2001, 2004, 2044, 2054};
    ScrollList* list = w->equipScroller.eScrollList();
    for (int tab = 1; tab <= 5; ++tab) {
        // Tab 1 is already on at this point, so its first item was chosen by the opening itself.
        tabs[tab - 1]->eToggle()->SetIsOn(true);
        Step();
        EXPECT_EQ(w->chooseEquipmentID, firsts[tab - 1]) << tab;
        EXPECT_EQ(list->numberOfCells(), static_cast<int>(UIEquip::TabList(tab)->size())) << tab;
        GameObject* first = list->GetCellViewAtDataIndex(0);
        ASSERT_NE(first, nullptr) << tab;
        auto* cell = first->GetComponent<UIPart_equipment>();
        EXPECT_EQ(cell->_equipConfig->id, firsts[tab - 1]);
        // Asks for the mark's own flag, unlike Shown, which also looks at its parents.
        EXPECT_TRUE(cell->seletedTag.gObject->activeSelf());
        EXPECT_TRUE(cell->iconGray->enabled());  // no design owned
    }
    // A tap on the second cell moves the chosen mark.
    GameObject* second = list->GetCellViewAtDataIndex(1);
    // The loop ended on tab 5, so this is the second item of that tab. Both cells are checked,
    // since the mark has to leave the old one as well.
    second->GetComponent<UIPart_equipment>()->BtSelfCallback();
    EXPECT_EQ(w->chooseEquipmentID, 2056);
    EXPECT_TRUE(second->GetComponent<UIPart_equipment>()->seletedTag.gObject->activeSelf());
    EXPECT_FALSE(list->GetCellViewAtDataIndex(0)->GetComponent<UIPart_equipment>()->seletedTag.gObject->activeSelf());

    // The first three bag cells now hold 1, 5 and 0. A number is written for the 5 only; the
    // single one has no number but keeps its colour, and the missing one has no number and is
    // grey.
    LocalSaveMgr::SetGoodsCount(1003, 1);
    LocalSaveMgr::SetGoodsCount(1004, 5);
    Reach(kShield, Stage::Design);
    // Switched on by hand, as if an analysis were still playing, to see that changing to the bag
    // hides it.
    w->equipAni_analyse.gObject->SetActive(true);
    w->tgBag.eToggle()->SetIsOn(true);
    EXPECT_FALSE(Shown(w->equipGroup));
    EXPECT_TRUE(Shown(w->bagGroup));
    EXPECT_FALSE(Shown(w->equipAni_analyse));
    int shown = 0;
    for (E& cell : w->itemsArray) shown += Shown(cell) ? 1 : 0;
    EXPECT_EQ(shown, 12);
    auto greyOf = [](UIPart_goods* g) { return g->icon->GetComponent<GraySprite>()->enabled(); };
    UIPart_goods* once = w->itemsArray[0].eGoods();
    UIPart_goods* five = w->itemsArray[1].eGoods();
    UIPart_goods* none = w->itemsArray[2].eGoods();
    EXPECT_EQ(once->count->text(), "");
    EXPECT_FALSE(greyOf(once));
    EXPECT_EQ(five->count->text(), "5");
    EXPECT_EQ(none->count->text(), "");
    EXPECT_TRUE(greyOf(none));
    Step(2);
    Snapshot("workshop_bag");

    w->tgEquip4.eToggle()->SetIsOn(true);
    EXPECT_TRUE(Shown(w->equipGroup));
    EXPECT_FALSE(Shown(w->bagGroup));
    EXPECT_EQ(w->chooseEquipmentID, kShield);
    // The design was added while the window was open, and the mark shows up with the return to the
    // tab. Tab 1 has no new design and stays unmarked.
    EXPECT_TRUE(Shown(w->equip4RedPoint));  // a new design
    EXPECT_FALSE(Shown(w->equip1RedPoint));
}

// Each tab lights its own toggle and lists its items as cream cells, the chosen one framed in
// gold; the info area shows the chosen item's name in gold, the blueprint paper while only its
// design is owned, and the button of its stage in that button's colour.
TEST_F(WorkshopTest, EachTabLooksRight) {
    // A later Reach repeats the earlier steps for three of these ids, so adding a design already
    // owned must do no harm. Item 2056 gets a design although tab 5 is shown with 2054, which has
    // none.
    for (int id : {2034, 2001, 2010, kShield, 2056}) Reach(id, Stage::Design);
    Reach(2001, Stage::Whole);
    Reach(2010, Stage::Analysed);
    Reach(kShield, Stage::Worn);
    LocalSaveMgr::accountDat->equipmentUseList = {2001, 0, 0, 0, 0};
    LocalSaveMgr::SetGoodsCount(1001, 500);
    LocalSaveMgr::SetGoodsCount(1003, 4);
    UIEquip* w = Open();
    E* tabs[] = {&w->tgEquip1, &w->tgEquip2, &w->tgEquip3, &w->tgEquip4, &w->tgEquip5};
    // Analyse and repair share teal and make alone is orange, so colour cannot tell the first two
    // apart.
    enum class Button { None, Teal, Orange };
    struct Case {
        int chosen;
        bool paper;
        Button button;
    };
    const Case cases[] = {{2034, true, Button::Teal},      // design: analyse
                          {2001, false, Button::None},     // whole: ready
                          {2010, true, Button::Orange},    // analysed: make
                          {kShield, false, Button::Teal},  // worn: repair
                          {2054, true, Button::None}};     // no design: where it comes from
    // Gold needs blue below 120 and cream needs it above 150, so no pixel counts as both. Cream
    // also needs red to exceed blue by more than 15, which leaves out pure white.
    const auto gold = [](const Rgb& c) { return c.r > 180 && c.g > 120 && c.b < 120 && c.r - c.b > 100; };
    const auto blue = [](const Rgb& c) { return c.b > 150 && c.b - c.r > 60; };
    const auto cream = [](const Rgb& c) { return c.r > 230 && c.g > 200 && c.b > 150 && c.r - c.b > 15; };
    const auto teal = [](const Rgb& c) { return c.r < 120 && c.g > 170 && c.b > 150; };
    const auto orange = [](const Rgb& c) { return c.Orange(); };
    const auto area = [](const Rect& r) { return static_cast<int>(r.width * r.height); };
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        const Case& c = cases[tab - 1];
        tabs[tab - 1]->eToggle()->SetIsOn(true);
        w->ChooseEquipment(c.chosen);
        Step(3);
        Snapshot("workshop_tab" + std::to_string(tab));
        // Read after the steps, once per tab, so the counts belong to the tab just switched on.
        const FramePixels frame;

        // All five toggles are checked each time, so one left lit from the previous tab is caught.
        // The gap between 200 and 600 keeps small gold details from deciding the result.
        for (int other = 1; other <= 5; ++other) {
            const int lit = frame.Count(FramePixels::ScreenRect(tabs[other - 1]->eRectTransform()), gold);
            if (other == tab)
                EXPECT_GT(lit, 600) << "the chosen tab is lit";
            else
                EXPECT_LT(lit, 200) << "tab " << other << " is not lit";
        }

        const UIEquip::EquipList* items = UIEquip::TabList(tab);
        ScrollList* list = w->equipScroller.eScrollList();
        ASSERT_EQ(list->numberOfCells(), static_cast<int>(items->size()));
        for (int i = 0; i < list->numberOfCells(); ++i) {
            GameObject* cell = list->GetCellViewAtDataIndex(i);
            // A missing view ends the test, so every item of the tab needs a live cell at the same
            // time.
            ASSERT_NE(cell, nullptr) << "cell " << i;
            const Rect r = FramePixels::ScreenRect(cell->GetComponent<RectTransform>());
            EXPECT_GT(frame.Count(r, cream), area(r) / 2) << "cell " << i << " is drawn in its place";
            if ((*items)[i]->id == c.chosen)
                EXPECT_GT(frame.Count(r, gold), 300) << "the chosen cell " << i << " is framed";
            else
                EXPECT_LT(frame.Count(r, gold), 50) << "cell " << i << " is not framed";
        }

        // The rectangle is taken even when the paper is hidden, so both outcomes are measured on
        // the same spot.
        const Rect paper = FramePixels::ScreenRect(w->paperBg.eRectTransform());
        if (c.paper)
            EXPECT_GT(frame.Count(paper, blue), area(paper) / 3) << "the blueprint";
        else
            EXPECT_LT(frame.Count(paper, blue), area(paper) / 100) << "no blueprint";
        EXPECT_GT(frame.Count(FramePixels::ScreenRect(w->equipName.eRectTransform()), gold), 500) << "the name";

        // The three buttons share one place, so the rectangle of btUnlock serves for whichever of
        // them shows.
        const Rect button = FramePixels::ScreenRect(w->btUnlock.eRectTransform());
        const int tealShown = frame.Count(button, teal), orangeShown = frame.Count(button, orange);
        EXPECT_EQ(tealShown > area(button) / 3, c.button == Button::Teal) << tealShown;
        EXPECT_EQ(orangeShown > area(button) / 3, c.button == Button::Orange) << orangeShown;
        // The rarer colour has to be nearly absent, which rules out two buttons drawn over each
        // other.
        EXPECT_LT(std::min(tealShown, orangeShown), area(button) / 20);
    }
}

// The workshop's part of the equipment tutorial: its first steps at the opening, the next after
// an analyse and the last after a make, each moving the tag on.
TEST_F(WorkshopTest, TheTutorialFollowsAnalyseAndMake) {
    Reach(kShield, Stage::Design);
    // Exactly the price of one shield, so the making near the end goes through.
    LocalSaveMgr::SetGoodsCount(1001, 60);
    LocalSaveMgr::SetGoodsCount(1003, 2);
    // Set before the opening, which reads it. The tag then goes from 1032 to 10321 at the opening,
    // to 10322 after the analysis and to 1033 after the making.
    UI_Teach::nextTeachTag = 1032;
    UIEquip* w = Open();
    Step();
    EXPECT_EQ(UI_Teach::nextTeachTag, 10321);
    UI_Teach* overlay = UI_Teach::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->_teachSaveID, UIEquip::kTeachId);
    ASSERT_EQ(overlay->teachs.size(), 3u);
    EXPECT_EQ(overlay->teachs[1].button.Get(), w->tgEquip4.gObject.Get());
    EXPECT_EQ(overlay->teachs[2].button.Get(), w->btUnlock.gObject.Get());
    EXPECT_EQ(overlay->teachs[2].windowPosY, 1);
    // The overlay has to go before the next part, or the check for none further down would find
    // this one.
    overlay->CustomDestroy();
    Step();

    w->tgEquip4.eToggle()->SetIsOn(true);
    w->BtUnlockCallback();
    // The next steps come 0.8 s after the analysis: at 0.7 s there is still no overlay, and at 0.9
    // s it is there.
    Step(Frames(0.7f));
    EXPECT_EQ(UI_Teach::Instance(), nullptr);  // 0.8 s later
    Step(Frames(0.2f));
    overlay = UI_Teach::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->teachs.size(), 1u);
    EXPECT_EQ(overlay->teachs[0].button.Get(), w->btMake.gObject.Get());
    EXPECT_EQ(UI_Teach::nextTeachTag, 10322);
    overlay->CustomDestroy();
    Step();

    w->BtProductionCallback();
    Step(Frames(1.0f));
    overlay = UI_Teach::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->teachs.size(), 4u);
    // The four steps start at the item's icon, go on to the first slot of the bottom bar and end
    // at the button that closes the window.
    EXPECT_EQ(overlay->teachs[0].button.Get(), w->equipIcon.gObject.Get());
    EXPECT_EQ(overlay->teachs[1].roleId, TeachInfo::kNoSpeaker);
    EXPECT_EQ(overlay->teachs[1].button.Get(), w->bottomMenu.eBottomMenu()->iconBgs[0]->gameObject());
    EXPECT_EQ(overlay->teachs[3].button.Get(), w->esc.gObject.Get());
    EXPECT_EQ(UI_Teach::nextTeachTag, 1033);
}

TEST_F(WorkshopTest, ClosingSavesAndBringsBackTheMusicBeneath) {
    MakeServices();
    AudioMgr::Instance()->PlayBG("bgm_1", 0.6f);
    UIEquip* w = Open();
    Step();
    // Gives an empty name when no clip is set, so a silent source fails the checks and does not
    // crash. The name is searched for the track, so text around it does not matter.
    auto music = [] {
        const auto& clip = AudioMgr::Instance()->_mSource->clip;
        return clip ? clip->name : std::string();
    };
    EXPECT_NE(music().find("bgm_3"), std::string::npos);
    // The music that played before the opening has to return, without the test asking for it
    // again.
    w->BtEscCallback();
    Step();
    EXPECT_FALSE(ui->IsActive(UIEquip::path_prefab));
    EXPECT_NE(music().find("bgm_1"), std::string::npos);
    EXPECT_TRUE(KeyValueStore::Default().HasKey(LocalSaveMgr::AccountKey("p1")));
}

}  // namespace
