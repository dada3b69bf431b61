/*
 * Opens the treatment panel, presses its offers and repair rows through their callbacks, and
 * compares the account in memory, the stored account and the widgets on screen. A test first
 * shapes the account with Have, SetHp and Install and then calls OpenClinic; when it changes the
 * account under an open panel, it calls Refresh before reading the rows again. Payment changes the
 * account ahead of the display, so tests that look at flying icons or prompts step frames before
 * they check. The last two tests enter from outside: one through a waiting tutorial tag, one
 * through the chapter map.
 */
#include <string>
#include <vector>

#include "core/ConfigLoadMgr.h"
#include "core/GraySprite.h"
#include "core/WordStork.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UI_Teach.h"
#include "menus/GoodsAnimation.h"
#include "menus/UIMap.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_fastRepair.h"
#include "menus/UIPart_goods.h"
#include "menus/UITreatment.h"
#include "menus/UI_Store.h"
#include "tests/menus/MenuFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

constexpr int kCoin = 1001;
constexpr int kNova = 3001;  // 8 hit points
constexpr int kSword = 2003;  // durability 12, a repair costs 25 coins and one 1003
constexpr int kBlade = 2001;  // durability 10, a repair costs 30 coins and one 1003

// Gives a test hero 3001, 100 coins and no waiting tutorial. Hit points and the equipment bar are
// left to the test.
class ClinicTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // nextTeachTag is static, so a value from an earlier test would survive into this one.
        // With -1 no tutorial is waiting, and opening the clinic does not start one.
        UI_Teach::nextTeachTag = -1;
        UI_Store::ConnectStoreJump();
        LocalSaveMgr::accountDat->useHeroId = kNova;
        Have(kCoin, 100);
    }
    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        // The store's jump state is static as well. It is cleared here because the case that is
        // short of coins opens the store, and its state must not reach the next test.
        UI_Store::jumpToTarget = 0;
        UI_Store::switchAnimation = 0;
        MenuTest::TearDown();
    }
    // Returns null if no UITreatment exists after the frame that follows creation. The pointer is
    // good until UIDestroy, so a test that reopens the panel has to take the new one.
    UITreatment* OpenClinic() {
        ui->UICreate(UITreatment::path_prefab, false);
        Step();
        return FindObjectOfType<UITreatment>();
    }
    // Sets the count instead of adding to it: the old count is removed first, so Have(1003, 4) on
    // an account holding 3 leaves 4, not 7.
    static void Have(int p_id, int p_count) {
        LocalSaveMgr::RemoveGoods(p_id, LocalSaveMgr::GetGoodsCount(p_id));
        LocalSaveMgr::AddGoods(p_id, p_count);
    }
    // Drains the hit points to zero before adding, so the result is p_hp whatever the hero had.
    // The id -1 means the hero in use; the offer test relies on that when it compares
    // GetHeroHp(-1) with kNova's saved entry.
    static void SetHp(int p_hp) {
        LocalSaveMgr::RemoveHeroHp(LocalSaveMgr::GetHeroHp(-1), -1);
        LocalSaveMgr::AddHeroHp(p_hp, -1);
    }
    // An item on the bar at a slot, with this much durability left.
    static void Install(int p_slot, int p_id, int p_durability) {
        // The bar stores ids by slot, while durability lives in the library under the item's id.
        // Both must be written, and one id placed in two slots would share a single durability.
        LocalSaveMgr::accountDat->equipmentUseList[p_slot] = p_id;
        EquipmentDat item(p_id);
        item.complete = true;
        item.durability = p_durability;
        LocalSaveMgr::accountDat->equipmentLibrary.Set(p_id, item);
    }
    // Needs an item already in the library, as Install leaves it, because the pointer from Get is
    // used directly.
    static int Durability(int p_id) { return LocalSaveMgr::accountDat->equipmentLibrary.Get(p_id)->durability; }
    static bool Grey(UIPart_fastRepair* p_row) {
        // Starts from false when the row has no grey sprites, so an unwired row cannot pass as
        // grey. Otherwise one disabled sprite is enough to make the answer false.
        bool all = !p_row->grays.empty();
        for (const Ref<GraySprite>& g : p_row->grays) all = all && g->enabled();
        return all;
    }
    // "count:white" or "count:red" for each cost entry shown.
    static std::string Costs(UIPart_fastRepair* p_row) {
        std::string out;
        for (const Ref<UIPart_goods>& entry : p_row->costList) {
            // Inactive entries are skipped, so the string holds just the costs on show. A colour
            // other than pure red is reported as white.
            if (!entry->gameObject()->activeSelf()) continue;
            const Text* count = entry->count.Get();
            out += (out.empty() ? "" : " ") + count->text() + (count->color() == Color::red() ? ":red" : ":white");
        }
        return out;
    }
};

// Offers 1, 2 and 3 give that many hit points for 10, 18 and 25 coins. A purchase must fit under
// the maximum of 8 in full; it is never cut down to the room left.
TEST_F(ClinicTest, AnOfferIsPaidOnlyWhenItsHitPointsFitAndCoinsSuffice) {
    struct Case {
        const char* what;
        int hp, coins, offer;
        int hpAfter, coinsAfter;
        std::string prompt;  // empty: no prompt
        bool store;          // the store opened on its coins
    };
    const std::string full = WordStork::GetWord(UITreatment::kFullWord);
    // The number in this prompt is the room left, not the excess: at 7 of 8 points, offer 3 gives
    // tooMuch(1), although 7 + 3 overshoots by 2.
    const auto tooMuch = [](int missing) { return WordStork::Format(WordStork::GetWord(UITreatment::kTooMuchWord), missing); };
    const std::string noCoins = WordStork::Format(WordStork::GetWord(10099), "Coins");
    // The values sit on the limits: 5 + 3 = 8 is sold and 7 + 3 is refused, while 24 coins are one
    // short of the 25 for offer 3. Offers 0 and 4 do nothing and show no prompt.
    const Case cases[] = {
        {"at full hit points", 8, 100, 1, 8, 100, full, false},
        {"one below the maximum, one point", 7, 100, 1, 8, 90, "", false},
        {"one below the maximum, three points", 7, 100, 3, 7, 100, tooMuch(1), false},
        {"two below, two points", 6, 100, 2, 8, 82, "", false},
        {"three below, three points", 5, 100, 3, 8, 75, "", false},
        {"out of hit points", 0, 100, 3, 3, 75, "", false},
        {"short of coins", 5, 24, 3, 5, 24, noCoins, true},
        {"no such offer", 5, 100, 4, 5, 100, "", false},
        {"no such offer either", 5, 100, 0, 5, 100, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHp(c.hp);
        Have(kCoin, c.coins);
        // A refused offer need not write anything, so the starting values are stored first.
        // Without this the saved account could still hold the previous case's numbers.
        LocalSaveMgr::Save();
        UITreatment* clinic = OpenClinic();
        ASSERT_NE(clinic, nullptr);
        clinic->ClickHpItemCallback(c.offer);
        Step();
        EXPECT_EQ(LocalSaveMgr::GetHeroHp(-1), c.hpAfter);
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(kCoin), c.coinsAfter);
        AccountSave saved = SavedAccount();
        EXPECT_EQ(*saved.heroHp.Get(kNova), c.hpAfter);
        EXPECT_EQ(*saved.goodsCount.Get(kCoin), c.coinsAfter);
        EXPECT_EQ(PromptShown(), c.prompt);
        EXPECT_EQ(ui->IsActive(UI_Store::path_prefab), c.store);
        ui->UIDestroy();
        Step(Frames(3.0f));  // the toast and the flights are over
    }
}

// The account is charged by the click, but the widgets keep their old values until the icons
// arrive. _lastHp is what the pips show, not what the hero has.
TEST_F(ClinicTest, ABuyFliesTheCoinsToTheOfferThenTheHitPointsToThePips) {
    SetHp(5);
    UITreatment* clinic = OpenClinic();
    UIPartHeroHp* pips = clinic->heroHp.eUIPartHeroHp();
    ASSERT_NE(pips, nullptr);
    EXPECT_EQ(clinic->hpItem3.gObject->transform()->Find("buy/price")->gameObject()->GetComponent<Text>()->text(), "25");
    EXPECT_EQ(clinic->hpItem2.gObject->transform()->Find("amount")->gameObject()->GetComponent<Text>()->text(), "+2");
    clinic->ClickHpItemCallback(3);
    Step();
    ASSERT_NE(GoodsAnimation::Instance(), nullptr);
    EXPECT_EQ(GoodsAnimation::Instance()->icons.front()->sprite(), DiruRori::Global::GetSprite("goods_1001"));
    EXPECT_EQ(pips->_lastHp, 5);
    Text* coins = clinic->coin.eGoods()->count.Get();
    EXPECT_EQ(coins->text(), "100");  // counts down once the first coin lands
    // The frame count caps the wait at ten seconds, so hit points that never land fail the next
    // check instead of hanging the test.
    int frames = 0;
    while (pips->_lastHp < 8 && frames++ < Frames(10.0f)) Step();
    EXPECT_EQ(pips->_lastHp, 8);
    EXPECT_EQ(coins->text(), "75");
    Step(Frames(1.0f));
    EXPECT_FALSE(ui->IsActive(DiruRori::UIMgr::ModulePaths().at(DiruRori::UIModule::GoodsAnimation)));
}

// Rows list the bar's items in slot order and skip empty slots: slots 0 and 2 become rows 0 and 1.
// Despite its name, _damagedEquips also holds the blade at its full 10; that row is grey instead
// of absent.
TEST_F(ClinicTest, RepairRowsFollowTheBarAndRepairOnePointForTheItemsCost) {
    UITreatment* clinic = OpenClinic();
    EXPECT_TRUE(clinic->_damagedEquips.empty());
    EXPECT_FALSE(clinic->group2.gObject->activeSelf());

    Install(0, kSword, 10);
    Install(2, kBlade, 10);  // at full durability
    Have(1003, 1);
    clinic->Refresh();
    EXPECT_EQ(clinic->_damagedEquips, (std::vector<int>{kSword, kBlade}));
    EXPECT_TRUE(clinic->group2.gObject->activeSelf());
    EXPECT_EQ(clinic->group2.eRectTransform()->sizeDelta(), Vector2(1080, 700));
    std::vector<bool> shown;
    for (E& row : clinic->items_repairArray) shown.push_back(row.gObject->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    auto* sword = clinic->repair_1.Get<UIPart_fastRepair>();
    auto* blade = clinic->repair_2.Get<UIPart_fastRepair>();
    EXPECT_EQ(sword->icon->sprite(), DiruRori::Global::GetSprite("equip_2003"));
    EXPECT_FALSE(Grey(sword));
    EXPECT_TRUE(Grey(blade));
    EXPECT_EQ(Costs(sword), "25:white 1:white");

    // The argument is a row index, not a slot: row 1 is the blade from slot 2.
    clinic->ClickRepairEquipmentCallback(1);  // nothing to repair
    EXPECT_EQ(PromptShown(), WordStork::GetWord(UITreatment::kNoRepairWord));
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(kCoin), 100);

    // One press restores one point, 10 to 11, and takes the whole cost: 25 of 100 coins and the
    // single 1003.
    clinic->ClickRepairEquipmentCallback(0);
    EXPECT_EQ(Durability(kSword), 11);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(kCoin), 75);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1003), 0);
    EXPECT_EQ(SavedAccount().equipmentLibrary.Get(kSword)->durability, 11);
    EXPECT_EQ(Costs(sword), "25:white 1:red");  // the clinic refreshed after the repair

    // Short of the material: the shortage prompt, nothing taken.
    Step(Frames(3.0f));
    // The 75 coins would cover the 25, but no 1003 is left. Coins must stay at 75, so the full
    // cost has to be checked before any part is taken.
    clinic->ClickRepairEquipmentCallback(0);
    EXPECT_EQ(Durability(kSword), 11);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(kCoin), 75);
    EXPECT_EQ(PromptShown(), WordStork::Format(WordStork::GetWord(10099), WordStork::GetWord(ConfigLoadMgr::goodsConfigMgr.GetData(1003)->nameId)));
    EXPECT_FALSE(ui->IsActive(UI_Store::path_prefab));  // materials are not sold there
    clinic->ClickRepairEquipmentCallback(4);  // an empty row
    EXPECT_EQ(Durability(kSword), 11);
}

// Entries for the same goods are summed before they are compared with the stock. The need is 2 + 2
// = 4, so with 3 in stock both entries turn red and the repair is refused; with 4 it succeeds and
// leaves 0.
TEST_F(ClinicTest, ACostNamingOneGoodsTwiceNeedsBothEntries) {
    // The sword now costs 1003 alone, so coins play no part in the result.
    for (const auto& row : ConfigLoadMgr::equipConfigMgr.list)
        if (row->id == kSword) row->materials_supplement = R"([{"id":1003,"count":2},{"id":1003,"count":2}])";
    Install(0, kSword, 5);
    Have(1003, 3);  // enough for either entry, not for both
    UITreatment* clinic = OpenClinic();
    EXPECT_EQ(Costs(clinic->repair_1.Get<UIPart_fastRepair>()), "2:red 2:red");
    clinic->ClickRepairEquipmentCallback(0);
    EXPECT_EQ(Durability(kSword), 5);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1003), 3);
    Have(1003, 4);
    clinic->Refresh();
    EXPECT_EQ(Costs(clinic->repair_1.Get<UIPart_fastRepair>()), "2:white 2:white");
    clinic->ClickRepairEquipmentCallback(0);
    EXPECT_EQ(Durability(kSword), 6);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1003), 0);
}

// The clinic consumes its own tag and leaves a foreign one alone: 1041 survives the first opening,
// while kTeachTag starts the tutorial and falls back to -1.
TEST_F(ClinicTest, TheClinicTutorialPlaysOnceTheHubHandsItOver) {
    UI_Teach::nextTeachTag = 1041;  // the hub has not pointed at the clinic yet
    OpenClinic();
    EXPECT_EQ(UI_Teach::Instance(), nullptr);
    EXPECT_EQ(UI_Teach::nextTeachTag, 1041);
    ui->UIDestroy();
    Step();

    UI_Teach::nextTeachTag = UITreatment::kTeachTag;
    OpenClinic();
    Step();
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, UITreatment::kTeachId);
    EXPECT_EQ(UI_Teach::nextTeachTag, -1);
}

TEST_F(ClinicTest, FromTheMapTheClinicOpensOverItAndClosingRefreshesIt) {
    MakeServices();
    LocalSaveMgr::FunctionActive(2);
    LocalSaveMgr::TeachFinish(102);
    // 7 of 8 hit points light the map's red point, and offer 1 fills the gap. The sword stays at 4
    // of 12 to the end, so damage to it does not keep the point lit here.
    SetHp(7);
    Install(0, kSword, 4);
    Install(1, kBlade, 10);
    ui->UICreate(DiruRori::UIModule::UIMap, false);
    Step();
    UIMap* map = UIMap::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->clinicRedPoint.gObject->activeSelf());
    map->BtHeroCallback();
    Step(Frames(1.5f));  // the switch curtain
    UITreatment* clinic = FindObjectOfType<UITreatment>();
    ASSERT_NE(clinic, nullptr);
    EXPECT_TRUE(ui->IsActive(UIMap::path_prefab));
    EXPECT_EQ(AudioMgr::Instance()->_mSource->clip->name, "bgm_3");
    Snapshot("clinic");

    clinic->ClickHpItemCallback(1);
    Step(Frames(4.0f));
    clinic->BtEscCallback();
    Step(Frames(1.5f));
    EXPECT_FALSE(ui->IsActive(UITreatment::path_prefab));
    EXPECT_TRUE(ui->IsActive(UIMap::path_prefab));
    // The map stayed active beneath the clinic and was not created again, so the cleared point
    // shows that closing refreshes it.
    EXPECT_FALSE(map->clinicRedPoint.gObject->activeSelf());
    EXPECT_EQ(AudioMgr::Instance()->_mSource->clip->name, "bgm_2");
}

}  // namespace
