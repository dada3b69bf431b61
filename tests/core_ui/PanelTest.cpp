#include "core/ui/UI_SwitchAnimation.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "tests/core_ui/UiFixture.h"

REGISTER_COMPONENT(TestPanel);

namespace {
using namespace DiruRori;

const std::string kMain = "UIPrefabs/UI_Main";
const std::string kStore = "UIPrefabs/UI_Store";
const std::string kMap = "UIPrefabs/UI_Map";
const std::string kHero = "UIPrefabs/UI_Hero";
const std::string kGame = "UIPrefabs/Panel_Game";

class PanelTest : public UiTest {
protected:
    UIMgr* ui = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        ui = MakeManager();
    }
    GameObject* Open(const std::string& path) {
        ui->UICreate(path, false, {});
        return ui->uiObjs[path].Get();
    }
    bool CurtainUp() const { return ui->switchAni->gameObject()->activeSelf(); }
};

TEST_F(PanelTest, TheManagerBuildsItsRootCurtainAndLoadingTag) {
    ASSERT_NE(ui->uiParent, nullptr);
    EXPECT_EQ(ui->uiParent->name, "UI");
    ASSERT_NE(ui->switchAni, nullptr);
    EXPECT_FALSE(CurtainUp());
    ASSERT_NE(ui->loadingUI, nullptr);
    EXPECT_FALSE(ui->loadingUI->activeSelf());
    EXPECT_EQ(ui->uiPath.size(), 14u);
    EXPECT_EQ(ui->uiPath[UIModule::UI_PVP1V1Bag], "UIPrefabs/Panel_PVP1V1Bag_xx");
    // A second manager gives way to the first.
    GameObject* second = GameObject::Create("UIMgr2");
    second->AddComponent<UIMgr>();
    EXPECT_EQ(UIMgr::Instance(), ui);
    EXPECT_FALSE(second->IsAlive());
}

TEST_F(PanelTest, PanelsOpenByPathAndIdRefreshInOrderAndClose) {
    GameObject* main = Open(kMain);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->transform()->parent(), ui->uiParent->transform());
    EXPECT_EQ(Panel(main)->refreshes, 1);  // refreshed on opening
    ui->UICreate(UIModule::UIMap, false, {});
    GameObject* map = ui->uiObjs[kMap].Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->transform()->GetSiblingIndex(), 1);  // drawn over the hub

    std::vector<std::string> order;
    Panel(main)->onRefresh = [&] { order.push_back("main"); };
    Panel(map)->onRefresh = [&] { order.push_back("map"); };
    ui->UIRefresh();
    EXPECT_EQ(order, (std::vector<std::string>{"main", "map"}));

    // The id form refuses a path already open, and leaves the paths to replace open too.
    ui->UICreate(UIModule::UIMain, false, {kMap});
    EXPECT_EQ(ui->uiObjs[kMain].Get(), main);
    EXPECT_TRUE(ui->IsActive(kMap));

    ui->UIDestroy(UIModule::UIMap);
    EXPECT_FALSE(ui->IsActive(kMap));
    EXPECT_FALSE(map->IsAlive());
    ui->UIDestroy(kMain, false);
    EXPECT_TRUE(ui->uiObjs.empty());
    EXPECT_TRUE(ui->uiPool.empty());
    ui->UIDestroy("UIPrefabs/UI_Never", false);  // silent
    EXPECT_FALSE(ui->IsActive("UIPrefabs/UI_Never"));
}

TEST_F(PanelTest, APanelOpenedOverTheStoreStandsNearerTheCamera) {
    Open(kStore);
    GameObject* hero = Open(kHero);
    Vector3 p = hero->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, -600);
    ui->UIDestroy(kStore, false);
    ui->UIDestroy(kHero, false);
    EXPECT_FLOAT_EQ(Open(kHero)->transform()->localPosition().y, 120);  // the template's own place
}

TEST_F(PanelTest, PanelsDestroyedElsewhereLeaveNoEntryAndAreNeverRefreshed) {
    GameObject* main = Open(kMain);
    GameObject* map = Open(kMap);
    GameObject* hero = Open(kHero);
    // The hub's refresh closes the map: the walk goes on to the hero, and never calls the map.
    Panel(main)->onRefresh = [&] { ui->UIDestroy(kMap, false); };
    int heroBefore = Panel(hero)->refreshes;
    ui->UIRefresh();
    EXPECT_EQ(Panel(hero)->refreshes, heroBefore + 1);

    Object::Destroy(main);
    EXPECT_FALSE(ui->IsActive(kMain));
    EXPECT_FALSE(ui->uiObjs.contains(kMain));
    ui->UIRefresh();  // nothing dead is called
    ui->UICreate(UIModule::UIMain, false, {});  // and the id form opens it again
    EXPECT_TRUE(ui->IsActive(kMain));
    (void)map;
}

TEST_F(PanelTest, ClosingEverythingEmptiesTheRecords) {
    ui->UIDestroy();
    EXPECT_TRUE(ui->uiObjs.empty());
    Open(kMain);
    Open(kMap);
    Open(kStore);
    ui->UIDestroy();
    EXPECT_TRUE(ui->uiObjs.empty());
    EXPECT_TRUE(ui->uiPool.empty());
}

TEST_F(PanelTest, TheCurtainSwitchesPanelsUnseenOnItsTimeline) {
    Ref<GameObject> main = Open(kMain);  // a handle: the hub is freed while the test watches
    ui->UICreate(kGame, true, {kMain});
    GameObject* game = ui->uiObjs[kGame].Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Panel(game)->refreshes, 1);
    EXPECT_FALSE(Panel(game)->activeAtFirstRefresh);  // refreshed while still hidden
    EXPECT_TRUE(CurtainUp());
    auto* curtain = ui->switchAni.Get();
    Animator* layer = curtain->aniArray[0].eAnimator();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->currentState(), "switchUI_display");
    EXPECT_FALSE(curtain->icon.gObject->activeSelf());

    int frame = 0;
    int shownAt = -1, mainGoneAt = -1, idleAt = -1;
    while (frame < 90) {
        Step();
        ++frame;
        if (shownAt < 0 && game->activeSelf()) shownAt = frame;
        if (mainGoneAt < 0 && !main) mainGoneAt = frame;
        if (idleAt < 0 && !CurtainUp()) idleAt = frame;
        if (frame == 30) {
            EXPECT_TRUE(curtain->icon.gObject->activeSelf());  // the icon pops at 0.4 s
        }
    }
    EXPECT_EQ(shownAt, 36);  // 0.6 s
    EXPECT_EQ(mainGoneAt, shownAt);  // in the same frame
    EXPECT_EQ(layer->currentState(), "switchUI_hide");
    EXPECT_EQ(idleAt, 72);  // 1.2 s
    EXPECT_FALSE(ui->IsActive(kMain));
}

TEST_F(PanelTest, TheCurtainFollowsGameTimeAndRunsItsActionOnce) {
    Time::timeScale = 3.0f;
    int ran = 0;
    ui->switchAni->Display([&] { ++ran; });
    ui->switchAni->Display([&] { ran += 10; });  // waits for the first switch
    int frame = 0;
    while (CurtainUp() && frame < 200) {
        Step();
        ++frame;
        if (frame == 7) {
            EXPECT_EQ(ran, 0);
        }
        if (frame == 8) {
            EXPECT_EQ(ran, 1);  // at 0.4 s of game time, 0.133 s of real time
        }
    }
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(frame, 48);  // two switches of 0.4 s real time each
}

TEST_F(PanelTest, RequestsMadeWhileTheCurtainRunsAreCarriedOutAfterIt) {
    Ref<GameObject> main = Open(kMain);
    ui->UICreate(kMap, true, {});
    ui->UICreate(kGame, true, {kMain});
    ui->UIDestroy(kMap, true);
    GameObject* game = ui->uiObjs[kGame].Get();
    EXPECT_EQ(ui->switchAni->pendingCount(), 2u);
    Step(72);
    EXPECT_TRUE(ui->uiObjs[kMap]->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    Step(36);
    EXPECT_TRUE(game->activeSelf());
    EXPECT_FALSE(main);
    Step(72);
    EXPECT_FALSE(ui->IsActive(kMap));
    Step(36);
    EXPECT_FALSE(CurtainUp());
}

TEST_F(PanelTest, WithoutTheCurtainASwitchHappensAtOnce) {
    // An application object that plays its rocket animation has the switch shown at once.
    MakeGlobal(true);
    GameObject* main = Open(kMain);
    ui->UICreate(kGame, true, {kMain});
    EXPECT_TRUE(ui->uiObjs[kGame]->activeSelf());
    EXPECT_FALSE(main->IsAlive());
    EXPECT_FALSE(CurtainUp());
    ui->UIDestroy(kMap, true);  // not open: no curtain
    EXPECT_FALSE(CurtainUp());
}

TEST_F(PanelTest, TheLoadingTagCountsItsWaitersAndNeverGoesBelowZero) {
    GameObject* tag = ui->loadingUI.Get();
    ui->ShowLoadTag();
    ui->ShowLoadTag();
    ui->HideLoadTag();
    EXPECT_TRUE(tag->activeSelf());
    ui->HideLoadTag();
    EXPECT_FALSE(tag->activeSelf());
    ui->HideLoadTag();  // unpaired
    EXPECT_EQ(ui->showLoading, 0);
    ui->ShowLoadTag();
    EXPECT_TRUE(tag->activeSelf());
    ui->HideLoadTag();
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(PanelTest, ScreenPointsMapOntoTheUiPlane) {
    // The canvas fits 1080 x 1920 onto 540 x 960: the screen centre is the plane's origin.
    Vector2 centre = ui->ScreenToUIPos({270, 480});
    EXPECT_NEAR(centre.x, 0, 0.5f);
    EXPECT_NEAR(centre.y, 0, 0.5f);
    Vector2 corner = ui->ScreenToUIPos({540, 960});
    EXPECT_NEAR(corner.x, 540, 0.5f);
    EXPECT_NEAR(corner.y, 960, 0.5f);
    EXPECT_EQ(ui->WorldToUIPos({1, 2, 0}), Vector2(0, 0));  // no board camera
}
}  // namespace
