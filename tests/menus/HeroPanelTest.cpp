/*
 * Drives the hero hall the way a player would: the panel is created through the UI manager, its
 * callbacks are called directly, and the results are read back from the active flags, the texts
 * and the account save. Hero rows come from the shared config table and ownership from the save,
 * so tests that alter either do it before opening the hall. What the hall offers for a hero is
 * reduced to one string, which lets a single comparison cover three objects at once.
 */
#include <string>
#include <vector>

#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "menus/UIHero.h"
#include "menus/UIPartHero.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UI_Store.h"
#include "tests/menus/MenuFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

class HeroPanelTest : public MenuTest {
protected:
    void TearDown() override {
        // The target is static and outlives the panel, so a value left by one test would steer the
        // store in the next.
        UI_Store::jumpToTarget = 0;
        MenuTest::TearDown();
    }
    UIHero* OpenHall() {
        ui->UICreate(UIHero::path_prefab, false);
        Step();
        return FindObjectOfType<UIHero>();
    }
    // "stateTip", "use", "get": what the hall offers for the hero shown.
    static std::string Shown(UIHero* hall) {
        std::string out;
        // The pair type is deduced from the first element alone, so that one must stay spelled
        // out. Names are joined in this fixed order, and an empty string means that nothing is
        // offered.
        for (auto [handle, name] : {std::pair{&hall->stateTip, "stateTip"}, {&hall->use, "use"}, {&hall->get, "get"}})
            if (handle->gObject->activeSelf()) out += (out.empty() ? "" : ",") + std::string(name);
        return out;
    }
    static int ShownEntries(UIHero* hall) {
        int n = 0;
        for (E& entry : hall->heroListArray) n += entry.gObject->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(HeroPanelTest, TheHallOpensOnTheHeroInUse) {
    UIHero* hall = OpenHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->CurrentSelectHeroId(), 3001);
    EXPECT_EQ(Shown(hall), "stateTip");
    EXPECT_EQ(hall->stateTip.eText()->text(), WordStork::GetWord(10088));
    EXPECT_EQ(hall->heroName.eText()->text(), "Nova");
    EXPECT_EQ(hall->skillName.eText()->text(), "Sharp Edge");
    int stars = 0;
    for (E& star : hall->starsArray) stars += star.gObject->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(ShownEntries(hall), 3);  // the table's three heroes; the other entries hide
    UIPartHero* nova = hall->heroListArray[0].eUIPartHero();
    UIPartHero* rook = hall->heroListArray[1].eUIPartHero();
    EXPECT_TRUE(nova->chooseObj->activeSelf());
    EXPECT_FALSE(nova->objLock->activeSelf());
    EXPECT_FALSE(rook->chooseObj->activeSelf());
    EXPECT_TRUE(rook->objLock->activeSelf());
    // The pips of the hero in use: one a point of its maximum, filled up to the saved points.
    LocalSaveMgr::RemoveHeroHp(3, -1);
    // The panel has to read the save again: 3 points off Nova's 8 leave the 5 filled pips expected
    // below.
    hall->Refresh();
    UIPartHeroHp* pips = hall->heroHp.eUIPartHeroHp();
    ASSERT_NE(pips, nullptr);
    int shown = 0, filled = 0;
    for (size_t i = 0; i < pips->hpsObj.size(); ++i) {
        shown += pips->hpsObj[i]->activeSelf() ? 1 : 0;
        filled += pips->hps[i]->enabled() ? 1 : 0;
    }
    EXPECT_EQ(shown, 8);  // Nova's 8 hit points
    EXPECT_EQ(filled, 5);
    Step(2);
    Snapshot("hero_hall");
}

TEST_F(HeroPanelTest, TheButtonFollowsOwnershipAndHowTheHeroIsObtained) {
    struct Case {
        int hero;
        int getTapy;  // -1: as in the table
        bool owned;
        std::string shown;
    };
    // Ownership is decided before getTapy: 3007 with getTapy 2 still offers "use" once owned,
    // while an unowned 3002 with 2 or 0 offers nothing at all.
    const Case cases[] = {{3001, -1, true, "stateTip"}, {3002, -1, false, "get"}, {3007, -1, false, "get"},
                          {3002, 2, false, ""},          {3002, 0, false, ""},    {3007, 2, true, "use"}};
    for (const Case& c : cases) {
        // A fresh account for each case, or a hero unlocked by one would still be owned in the
        // next.
        LocalSaveMgr::accountDat = AccountSave(true);
        // The row belongs to the shared table, so the edit reaches the hall, and it has to be
        // undone at the end of the case.
        auto* row = const_cast<Cof_Hero*>(ConfigLoadMgr::heroConfigMgr.GetData(c.hero));
        int tableTapy = row->getTapy;
        if (c.getTapy >= 0) row->getTapy = c.getTapy;
        if (c.owned) LocalSaveMgr::UnlockHero(c.hero);
        UIHero* hall = OpenHall();
        // Entries follow the table's order, 3001, 3002, 3007, hence the indexes 0, 1 and 2.
        hall->heroListArray[c.hero == 3001 ? 0 : c.hero == 3002 ? 1 : 2].eUIPartHero()->BtClickCallback();
        EXPECT_EQ(hall->CurrentSelectHeroId(), c.hero);
        EXPECT_EQ(Shown(hall), c.shown) << c.hero << " getTapy " << row->getTapy;
        row->getTapy = tableTapy;
        ui->UIDestroy(UIHero::path_prefab, false);
        Step();
    }
}

TEST_F(HeroPanelTest, UsingAnOwnedHeroSavesItAndTheNextOpeningStartsOnIt) {
    LocalSaveMgr::UnlockHero(3007);
    UIHero* hall = OpenHall();
    hall->SelectHero(3007);
    // Selecting changes just the view; the hero in use stays the same until the use button is
    // tapped.
    EXPECT_EQ(Shown(hall), "use");
    EXPECT_TRUE(hall->heroListArray[2].eUIPartHero()->chooseObj->activeSelf());
    EXPECT_FALSE(hall->heroListArray[0].eUIPartHero()->chooseObj->activeSelf());
    hall->BtUseCallback();
    EXPECT_EQ(LocalSaveMgr::accountDat->useHeroId, 3007);
    EXPECT_EQ(SavedAccount().useHeroId, 3007);
    EXPECT_EQ(Shown(hall), "stateTip");
    ui->UIDestroy(UIHero::path_prefab, false);
    Step();
    EXPECT_EQ(OpenHall()->CurrentSelectHeroId(), 3007);
}

TEST_F(HeroPanelTest, TheGetButtonOpensTheStoreOnItsHeroTab) {
    UIHero* hall = OpenHall();
    hall->SelectHero(3002);
    hall->BtGetCallback();
    Step(Frames(2.0f));  // behind the curtain
    UI_Store* store = FindObjectOfType<UI_Store>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->heroList.gObject->activeSelf());
    EXPECT_FALSE(store->currencyList.gObject->activeSelf());
}

TEST_F(HeroPanelTest, OnlyTheFirstSixHeroesOfTheTableAreListed) {
    auto& heroes = ConfigLoadMgr::heroConfigMgr;
    for (int id : {3011, 3012, 3013, 3014}) {
        auto row = std::make_shared<Cof_Hero>(*heroes.GetData(3002));
        row->id = id;
        heroes.dict[id] = row;
        heroes.list.push_back(row);
    }
    UIHero* hall = OpenHall();
    // The table now holds 3 + 4 = 7 heroes. The sixth entry, index 5, is 3013, and 3014 gets none.
    EXPECT_EQ(ShownEntries(hall), 6);
    EXPECT_EQ(hall->heroListArray[5].eUIPartHero()->heroId, 3013);
}

}  // namespace
