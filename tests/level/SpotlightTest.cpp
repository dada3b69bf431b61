// The spotlight's hole, scene mask and closing, and the pointing hand's round.
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "level/GameSceneTeachHand.h"
#include "level/GameTeachUICtrl.h"
#include "tests/level/ScreenFixture.h"

namespace {

class SpotlightTest : public ScreenTest {
protected:
    GameObject* target = nullptr;
    int calls = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 6;
        cam->transform()->SetPosition({3, 4.5f, -10});
        BaseConfigs::GetInstance().MapOthers = GameObject::Create("MapOthers");
        BaseConfigs::GetInstance().map_allHigh = 8;
        target = GameObject::Create("enemy");
        target->transform()->SetPosition({2, 3, 0});
        auto* cell = target->AddComponent<BaseMapItem>();
        cell->high = 5;
        cell->wide = 2;
    }
    GameTeachUICtrl* Open(float width, float height, float yChange = 0) {
        ui()->UICreate(DiruRori::UIModule::UIGameTeach, false);
        GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance();
        if (spot) spot->ShowTeach(target, "Look here!", [this] { ++calls; }, width, yChange, height, "l");
        return spot;
    }
    static void Release() {
        Input::PointerDown({10, 10});
        Step();
        Input::PointerUp({10, 10});
        Step();
    }
    static float Width(E& bar) { return bar.eRectTransform()->sizeDelta().x; }
};

TEST_F(SpotlightTest, TheHoleAndTheSceneMaskFollowTheWidthAndHeight) {
    struct Case {
        float width, height;
        Vector2 hole;
        Vector3 scale;
        bool keepsOrder;
        int below;
    };
    const Case cases[] = {
        {160, 350, {160, 160}, {1.12f, 1.12f, 1}, false, 1},
        {420, 350, {420, 420}, {2.94f, 2.94f, 1}, false, 8},
        {350, 350, {350, 350}, {2.45f, 2.45f, 1}, true, 0},
        {160, 240, {160, 240}, {1.12f, 1.68f, 1}, false, 1},
    };
    const int templateOrder = 1;
    for (const Case& c : cases) {
        GameTeachUICtrl* spot = Open(c.width, c.height);
        ASSERT_NE(spot, nullptr);
        const Vector3 at = spot->curTargetViewPos;
        const Vector2 expectedView = ui()->WorldToUIPos(target->transform()->position());
        EXPECT_NEAR(at.x, expectedView.x, 0.01f);
        EXPECT_NEAR(at.y, expectedView.y, 0.01f);
        EXPECT_FLOAT_EQ(spot->black_l.eRectTransform()->sizeDelta().y, c.hole.y);
        EXPECT_FLOAT_EQ(spot->black_r.eRectTransform()->sizeDelta().y, c.hole.y);
        // The left bar reaches the panel's left edge.
        const float panelLeft = spot->GetComponent<RectTransform>()->rect().x;
        EXPECT_NEAR(spot->black_l.eRectTransform()->anchoredPosition().x - Width(spot->black_l), panelLeft, 0.01f);
        EXPECT_NEAR(spot->black_r.eRectTransform()->anchoredPosition().x - spot->black_l.eRectTransform()->anchoredPosition().x,
                    c.hole.x, 0.01f);
        EXPECT_NEAR(spot->black_u.eRectTransform()->anchoredPosition().y - spot->black_d.eRectTransform()->anchoredPosition().y,
                    c.hole.y, 0.01f);
        Ref<GameObject> mask = spot->cur_GameTeachSceneMask;
        ASSERT_NE(mask, nullptr);
        const Vector3 scale = mask->transform()->localScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(scale.y, c.scale.y, 1e-4f) << c.width << "x" << c.height;
        const int order = mask->GetComponent<SpriteRenderer>()->sortingOrder;
        const int targetOrder = target->GetComponent<BaseMapItem>()->CalculateOrder();
        EXPECT_EQ(order, c.keepsOrder ? templateOrder : targetOrder - c.below) << c.width << "x" << c.height;
        spot->RecoverThis();
        Step();
        EXPECT_FALSE(mask);
    }
}

TEST_F(SpotlightTest, AReleaseCompletesTheTextAndTheNextAfterTheGraceClosesOnceEvenAtTimeScaleZero) {
    GameTeachUICtrl* spot = Open(160, 350);
    Step(2);
    EXPECT_TRUE(spot->textPlaying);
    Release();
    EXPECT_EQ(spot->content.eText()->text(), "Look here!");
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(GameTeachUICtrl::GetInstance());
    // A second spotlight on the same panel reuses the mask and moves it.
    Ref<GameObject> mask = spot->cur_GameTeachSceneMask;
    target->transform()->SetPosition({4, 2, 0});
    spot->ShowTeach(target, "Again", [this] { calls += 10; }, 160, 0.5f, 350, "r");
    EXPECT_EQ(spot->cur_GameTeachSceneMask.Get(), mask.Get());
    EXPECT_NEAR(mask->transform()->position().y, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(spot->head1.gObject->transform()->localScale().x, -1.0f);
    Time::timeScale = 0.0f;
    Step(30);
    Release();  // typing done, still inside the grace: taken by the text
    EXPECT_TRUE(GameTeachUICtrl::GetInstance());
    Step(70);  // the grace runs on real time
    EXPECT_FALSE(spot->textPlaying);
    Release();
    EXPECT_FALSE(GameTeachUICtrl::GetInstance());
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(mask);
    Release();
    EXPECT_EQ(calls, 10);
}

TEST_F(SpotlightTest, TheHandStartsAtTheHeroThenCyclesThroughThePathCells) {
    GameObject* hand = Instantiate(Resources::Load<Template>(GameSceneTeachHand::kPrefabPath));
    ASSERT_NE(hand, nullptr);
    auto* mover = hand->GetComponent<GameSceneTeachHand>();
    ASSERT_NE(mover, nullptr);
    const std::vector<std::array<int, 2>> path{{6, 3}, {6, 2}, {7, 1}, {6, 0}, {5, 0}};
    mover->InitState(path);
    EXPECT_EQ(mover->curMoveIndex, 1);
    std::vector<int> visited;
    for (int move = 0; move < 7; ++move) {
        StepSeconds(GameSceneTeachHand::kMoveSeconds);
        const Vector3 at = hand->transform()->position();
        const auto& cell = path[move % path.size()];
        const Vector3 expected = GameSceneTeachHand::CellPoint(cell[0], cell[1]);
        EXPECT_NEAR(at.x, expected.x, 0.05f) << move;
        EXPECT_NEAR(at.y, expected.y, 0.05f) << move;
    }
    mover->StopMove();
    const Vector3 stopped = hand->transform()->position();
    StepSeconds(1.0f);
    EXPECT_EQ(hand->transform()->position().x, stopped.x);
}

}  // namespace
