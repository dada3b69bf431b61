#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConstData.h"
#include "menus/UI_BoxOpen.h"
#include "menus/UI_GoodsPrompt.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_Store.h"
#include "menus/UI_Store_Diamond.h"
#include "tests/e2e/GuestRun.h"

namespace {

// A new player opens the store from the hub, takes the free diamond pack by video, and buys a
// wooden chest with diamonds; the chest's design and materials reach the server's copy of the save.
class StoreBoxTest : public GuestRunTest {
protected:
    static bool ShownPopup() { return UI_GoodsPrompt::Instance() && UI_GoodsPrompt::Instance()->gameObject()->activeSelf(); }
};

TEST_F(StoreBoxTest, ANewPlayerBuysAChestWithDiamondsAndItsDesignIsSavedOnTheServer) {
    ASSERT_TRUE(StartServer());
    StartGame();
    StartServices();
    ASSERT_NO_FATAL_FAILURE(NewGuestToHub());
    const std::string account = LocalSaveMgr::lastLoginAccount()->account;
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::diamondId), 0);

    Tap(Panel<UI_Main>("UI_Main")->store.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Store") && !Switching(); }));
    UI_Store* store = Panel<UI_Store>("UI_Store");
    ASSERT_TRUE(store->currencyList.gObject->activeSelf());

    // The free diamond pack: a video watched to its end, the popup, the diamonds flying in.
    UI_Store_Diamond* diamonds = store->gameObject()->GetComponentInChildren<UI_Store_Diamond>();
    Tap(diamonds->rows[0]->gameObject());
    ASSERT_TRUE(RunUntil(ShownPopup));
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::diamondId), 10);
    Run(1.0f);
    Tap(UI_GoodsPrompt::Instance()->gameObject());
    Run(3.0f);
    EXPECT_EQ(store->diamond.eGoods()->count->text(), "10");

    // The rest of the chest's price, as a few tasks would pay it; this chest brings a design for sure.
    LocalSaveMgr::AddGoods(ConstData::diamondId, 80);
    LocalSaveMgr::SetNumberOfStatistics(ConstData::numberOfBoxFailId, 45);
    DiruRori::UIMgr::Instance()->UIRefresh();
    Tap(store->box.gObject.Get());
    ASSERT_TRUE(store->boxList.gObject->activeSelf());
    Tap(store->boxBuy.gObject.Get());
    ASSERT_TRUE(Open("UI_BoxOpen"));
    UI_BoxOpen* box = UI_BoxOpen::Instance();
    ASSERT_EQ(box->_rewardGoods.size(), 4u);
    const std::vector<GoodsDat> rewards = box->_rewardGoods;
    const int design = rewards[0].id;
    EXPECT_TRUE(design >= 2000 && design <= 2999);
    ASSERT_TRUE(RunUntil([box] { return !box->ani_playing; }));
    Tap(box->gameObject());
    EXPECT_FALSE(Open("UI_BoxOpen"));
    EXPECT_EQ(store->diamond.eGoods()->count->text(), "0");

    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        if (!save) return false;
        const int* left = save->goodsCount.Get(ConstData::diamondId);
        const auto& designs = save->equipmentCAD;
        return left && *left == 0 && std::find(designs.begin(), designs.end(), design) != designs.end() &&
               save->numberOfStatistics.Get(ConstData::numberOfBoxFailId) &&
               *save->numberOfStatistics.Get(ConstData::numberOfBoxFailId) == 0;
    }));
    std::string error;
    auto save = AccountSave::FromCompressDat(ServerSave(account), error);
    ASSERT_TRUE(save.has_value()) << error;
    for (size_t i = 1; i < rewards.size(); ++i) {
        const int* count = save->goodsCount.Get(rewards[i].id);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(*count, rewards[i].count);
    }
}

}  // namespace
