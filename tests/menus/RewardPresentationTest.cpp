/*
 * Drives the reward popup and the overlay of flying icons through simulated frames and taps, and
 * checks their visible state. The popup is one object that is kept and reused: requests made while
 * it shows wait in its queue, and a tap after the opening runs the callback and brings up the next
 * request. The overlay behaves the other way round and destroys itself after its last icon has
 * landed, so a pointer to it goes stale and the tests ask Instance() again. Time moves only in
 * Step, at 60 frames a second, so waits are given as frame counts.
 */
#include <string>
#include <vector>

#include "core/ui/UI_Tips.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GoodsAnimation.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_GoodsPrompt.h"
#include "tests/menus/MenuFixture.h"

namespace {
using DiruRori::UIModule;

class RewardPresentationTest : public MenuTest {
protected:
    // Long enough for the opening of a popup with nine goods (0.3 s, then 0.1 s a slot).
    static constexpr int kOpening = 90;

    static std::string CountText(UIPart_goods* w) { return w->count.Get() ? w->count->text() : "<none>"; }
    static int ShownSlots(UI_GoodsPrompt* popup) {
        int n = 0;
        for (auto& slot : popup->goodsList)
            if (slot.Get() && slot->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Returns the overlay that is open after the call; if one was open already, it is that same
    // one, not a second.
    GoodsAnimation* OpenOverlay() {
        ui->UICreate(UIModule::GoodsAnimation, false);
        return GoodsAnimation::Instance();
    }
    // The position set here is local to the UI root, so callers pass the target's
    // transform()->position() as the destination of a flight.
    GameObject* MakeTarget() {
        GameObject* target = GameObject::CreateWith<RectTransform>("target", ui->uiParent.Get());
        target->transform()->SetLocalPosition({300, 800, 0});
        return target;
    }
};

TEST_F(RewardPresentationTest, PopupsQueueAndEachCallbackRunsBeforeTheNextPopupShows) {
    std::vector<std::string> log;
    UI_GoodsPrompt::Create([&] { log.push_back("first closed"); }, {{1001, 100}});
    UI_GoodsPrompt* popup = UI_GoodsPrompt::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // With nothing left in the queue, the popup must already be hidden when this callback runs,
    // hence the check inside it.
    UI_GoodsPrompt::Create([&] {
        log.push_back("second closed");
        EXPECT_FALSE(UI_GoodsPrompt::Instance()->gameObject()->activeSelf());
    }, {{1015, 30}, {1002, 5}});
    // prompts holds just the waiting requests, while goods belongs to the one on display, so a
    // second Create must leave goods alone.
    EXPECT_EQ(popup->prompts.size(), 1u);
    EXPECT_EQ(popup->goods.size(), 1u);  // still the first

    Step();
    Tap(ScreenOf(popup->gameObject()));  // during the opening: ignored
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(log.empty());

    // The early tap was dropped, not remembered: once ban clears, the popup still waits for a
    // fresh tap.
    Step(kOpening);
    EXPECT_FALSE(popup->ban);
    Tap(ScreenOf(popup->gameObject()));
    // No frame passes between the tap and these checks: one tap closes the first popup, runs its
    // callback and shows the queued one.
    ASSERT_EQ(log, std::vector<std::string>{"first closed"});
    EXPECT_TRUE(popup->gameObject()->activeSelf());  // the queued one
    ASSERT_EQ(popup->goods.size(), 2u);
    EXPECT_EQ(popup->goods[0].id, 1015);
    EXPECT_TRUE(popup->prompts.empty());

    Step(kOpening);
    Tap(ScreenOf(popup->gameObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"first closed", "second closed"}));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(UI_GoodsPrompt::Instance(), popup);  // kept, hidden, for the next use
}

TEST_F(RewardPresentationTest, SlotSizesFollowTheKindOfGoods) {
    struct Case {
        int id;
        float size;
        bool background;
    };
    const Case cases[] = {
        {1001, 200, true},   // coins (currency)
        {1003, 200, true},   // a material
        {1019, 200, true},   // a portrait (cosmetic)
        {1032, 800, false},  // a card background
        {1042, 100, true},   // a title
        {2001, 200, true},   // equipment
        {3002, 100, true},   // a hero among other goods
        {999, 100, true},    // outside the goods table
    };
    for (const Case& c : cases) {
        // Starts at the opposite of the expected value, so a SlotSize that left the output
        // untouched would fail.
        bool background = !c.background;
        EXPECT_EQ(UI_GoodsPrompt::SlotSize(c.id, &background), c.size) << c.id;
        EXPECT_EQ(background, c.background) << c.id;
    }
}

TEST_F(RewardPresentationTest, NineGoodsFillTheThreeRowsOneByOne) {
    // One entry for each of the nine slots. Entry 0 has a large count, entry 4 a count of one and
    // entry 5 is equipment, which the checks below pick out by index.
    std::vector<GoodsDat> goods = {{1001, 1200}, {1015, 30}, {1002, 5},  {1003, 3}, {1004, 1},
                                   {2001, 1},    {1016, 2},  {1042, 1}, {1013, 2}};
    UI_GoodsPrompt::Create(nullptr, goods);
    UI_GoodsPrompt* popup = UI_GoodsPrompt::Instance();
    ASSERT_EQ(popup->goodsList.size(), 9u);
    // Create alone reveals nothing; the light and the slots come with the frames that follow.
    EXPECT_EQ(ShownSlots(popup), 0);
    EXPECT_FALSE(popup->light.gObject->activeSelf());
    // 0.35 s lies just past the 0.3 s opening, so the light is on and at most the first slot has
    // had time to appear.
    Step(Frames(0.35f));
    EXPECT_TRUE(popup->light.gObject->activeSelf());
    EXPECT_LE(ShownSlots(popup), 1);
    Step(kOpening);
    EXPECT_EQ(ShownSlots(popup), 9);
    EXPECT_FALSE(popup->ban);
    EXPECT_FALSE(popup->HeroUISpine.gObject->activeSelf());
    EXPECT_EQ(CountText(popup->goodsList[0].Get()), "1200");
    EXPECT_EQ(CountText(popup->goodsList[4].Get()), "");  // a single one shows no count
    EXPECT_TRUE(popup->goodsList[5]->bg->gameObject()->activeSelf());
    Snapshot("goods_prompt_nine");
    // A card background is shown large, without the slot behind it.
    Tap(ScreenOf(popup->gameObject()));
    // The tap before this closed the nine goods; without it this request would wait in the queue
    // and goodsList[0] would still show coins.
    UI_GoodsPrompt::Create(nullptr, {{1032, 1}});
    Step(kOpening);
    EXPECT_FALSE(popup->goodsList[0]->bg->gameObject()->activeSelf());
    // The scale is the slot size over the sprite's width: 800 / 256 = 3.125.
    EXPECT_NEAR(popup->goodsList[0]->icon->transform()->localScale().x, 800.0f / 256.0f, 1e-3);
}

TEST_F(RewardPresentationTest, ASingleHeroShowsTheFigureAndNoSlots) {
    // A hero gets the large figure just when it is the sole item; next to other goods it takes an
    // ordinary slot, as the second popup here shows.
    UI_GoodsPrompt::Create(nullptr, {{3007, 1}});
    UI_GoodsPrompt* popup = UI_GoodsPrompt::Instance();
    Step(kOpening);
    EXPECT_TRUE(popup->HeroUISpine.gObject->activeSelf());
    EXPECT_EQ(ShownSlots(popup), 0);
    EXPECT_FALSE(popup->ban);
    Snapshot("goods_prompt_hero");
    // The next popup of goods hides the figure again.
    Tap(ScreenOf(popup->gameObject()));
    UI_GoodsPrompt::Create(nullptr, {{1001, 10}, {3001, 1}});
    Step(kOpening);
    EXPECT_FALSE(popup->HeroUISpine.gObject->activeSelf());
    EXPECT_EQ(ShownSlots(popup), 2);
}

TEST_F(RewardPresentationTest, TheGoodsWidgetSizesItsIconAndFramesItWithTheBackground) {
    // The popup serves here as a source of a ready widget; its own opening is not stepped through.
    UI_GoodsPrompt::Create(nullptr, {{1001, 1}});
    UIPart_goods* w = UI_GoodsPrompt::Instance()->goodsList[0].Get();
    // Taken before any Set call, as the background's scale is later expected relative to this
    // unscaled width.
    float frame = w->bg->rectTransform()->rect().width;

    w->Set(1);
    EXPECT_EQ(CountText(w), "1");  // the count-only form shows every number
    w->Set(0);
    EXPECT_EQ(CountText(w), "0");

    // The form with an id hides a count of one, unlike Set(1) above.
    w->Set(1001, 1, 200);
    EXPECT_EQ(CountText(w), "");
    float s = 200.0f / 128.0f;  // goods icons are 128 pixels square
    EXPECT_NEAR(w->icon->transform()->localScale().x, s, 1e-4);
    // With s = 200 / 128 = 1.5625 the background must span 31 * 1.5625 + 200 = 248.4375 units, a
    // margin that grows with the icon.
    EXPECT_NEAR(w->bg->transform()->localScale().x, (31 * s + 200) / frame, 1e-4);
    EXPECT_NE(w->goodsCg, nullptr);

    w->Set(2001, 5, 0);  // size 0 leaves the scales as they are
    EXPECT_EQ(CountText(w), "5");
    EXPECT_NEAR(w->icon->transform()->localScale().x, s, 1e-4);
    // The row left from the coins has to be dropped, not kept, when the widget turns to equipment.
    EXPECT_EQ(w->goodsCg, nullptr);  // equipment has no goods row
    EXPECT_EQ(w->icon->sprite()->name, "equip_2001");

    w->clickTips = true;
    w->ClickSelfCallback();
    EXPECT_EQ(UI_Tips::Instance(), nullptr);  // no tip for equipment
    w->Set(1003, 2, 100);
    w->ClickSelfCallback();
    EXPECT_NE(UI_Tips::Instance(), nullptr);
}

TEST_F(RewardPresentationTest, AFlightLaunchesAsManyIconsAsAskedUpToTheOverlays) {
    struct Case {
        int count, available, flies;
    };
    // -1 asks for as many icons as there are, a larger request is cut to the available number, and
    // 0 stays 0.
    const Case cases[] = {{-1, 10, 10}, {-1, 6, 6}, {25, 10, 10}, {3, 10, 3}, {1, 10, 1}, {0, 10, 0}};
    for (const Case& c : cases) EXPECT_EQ(GoodsAnimation::FlightCount(c.count, c.available), c.flies) << c.count;

    GoodsAnimation* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->icons.size(), 10u);
    overlay->MoveTo(1015, 25, {0, 0, 0}, {300, 800, 0}, nullptr);
    EXPECT_EQ(overlay->goodsCount, 10);
    // 16 frames are 16 / 60 = 0.267 s. Launches fall at multiples of 0.05 s starting from 0, so
    // five intervals have passed and six icons are out.
    Step(16);  // 0.27 s: icons launched at 0, 0.05 ... 0.25 s
    int shown = 0;
    for (auto& icon : overlay->icons) shown += icon->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6);  // one every 0.05 s
    EXPECT_EQ(overlay->icons[0]->sprite()->name, "goods_1015");
}

TEST_F(RewardPresentationTest, TheCallbackRunsWhenTheFirstIconLandsAndTheOverlayClosesAfterTheLast) {
    GameObject* target = MakeTarget();
    GoodsAnimation* overlay = OpenOverlay();
    int calls = 0;
    bool othersStillFlying = false;
    float peak = 1.0f;
    overlay->MoveTo(1001, 4, {0, 0, 0}, target->transform()->position(), target, [&] {
        ++calls;
        // Runs inside the landing callback. Icon 0 is left out, and one active icon among the
        // other three proves that the callback did not wait for the whole flight.
        for (int i = 1; i < 4; ++i) othersStillFlying |= overlay->icons[i]->gameObject()->activeSelf();
    });
    // Stops when the overlay is gone, with 240 frames (4 s) as a bound against hanging. The peak
    // is sampled each frame because the pulse fades again, and overlay must not be used after this
    // loop.
    for (int f = 0; f < 240 && GoodsAnimation::Instance(); ++f) {
        Step();
        peak = std::max(peak, target->transform()->localScale().x);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(othersStillFlying);
    EXPECT_EQ(GoodsAnimation::Instance(), nullptr);
    EXPECT_FALSE(ui->IsActive(ui->uiPath[UIModule::GoodsAnimation]));
    EXPECT_GT(peak, 1.2f);  // pulsed at the arrivals
    // The target outlives the overlay, and its last pulse needs this time to settle back to a
    // scale of 1.
    Step(Frames(0.3f));
    EXPECT_NEAR(target->transform()->localScale().x, 1.0f, 1e-3);
}

TEST_F(RewardPresentationTest, AFlightOfNothingEndsAtOnce) {
    GoodsAnimation* overlay = OpenOverlay();
    int calls = 0;
    overlay->MoveTo(1001, 0, {0, 0, 0}, {100, 100, 0}, [&] { ++calls; });
    // The callback has run within MoveTo itself, before any frame; the overlay is gone one frame
    // later.
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(GoodsAnimation::Instance(), nullptr);
}

TEST_F(RewardPresentationTest, TwoFlightsAtOnceEachKeepTheirOwnIcons) {
    GameObject* target = MakeTarget();
    GoodsAnimation* overlay = OpenOverlay();
    std::vector<std::string> landed;
    overlay->MoveTo(1001, 5, {0, 0, 0}, target->transform()->position(), target, [&] { landed.push_back("coins"); });
    Step(5);
    ui->UICreate(UIModule::GoodsAnimation, false);  // already open: nothing new
    ASSERT_EQ(GoodsAnimation::Instance(), overlay);
    // Starts five frames after the coins, while they are still in the air, so it cannot reuse
    // their icons.
    overlay->MoveTo(1015, 5, {0, -400, 0}, target->transform()->position(), target,
                    [&] { landed.push_back("diamonds"); });
    EXPECT_EQ(overlay->Flights(), 2);
    Step(10);
    std::vector<std::string> sprites;
    // The true argument takes in inactive images as well, since icons not yet launched are hidden.
    // Images without a sprite count as an empty name.
    for (Image* image : overlay->gameObject()->GetComponentsInChildren<Image>(true))
        sprites.push_back(image->sprite() ? image->sprite()->name : "");
    // Ten, although the flight asked for five: the sprite is set on the group's whole set of
    // icons, not just on those that fly.
    EXPECT_EQ(std::count(sprites.begin(), sprites.end(), "goods_1001"), 10);  // the first group untouched
    EXPECT_EQ(std::count(sprites.begin(), sprites.end(), "goods_1015"), 10);  // a group of its own
    Snapshot("goods_in_flight");
    // The overlay has to stay until both flights are over, or the second callback would be missing
    // from landed. 300 frames bound the wait.
    for (int f = 0; f < 300 && GoodsAnimation::Instance(); ++f) Step();
    EXPECT_EQ(landed, (std::vector<std::string>{"coins", "diamonds"}));
    EXPECT_EQ(GoodsAnimation::Instance(), nullptr);
}

}  // namespace
