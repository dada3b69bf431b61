// The spotlight's hole, scene mask and closing, and the pointing hand's round.
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "level/GameSceneTeachHand.h"
#include "level/GameTeachUICtrl.h"
#include "tests/engine/FramePixels.h"
#include "tests/level/ScreenFixture.h"

namespace {

// Puts one board object in front of a camera and opens the spotlight on it. The callback given by
// Open adds to calls, so a test can tell whether a closing ran it and how often.
class SpotlightTest : public ScreenTest {
protected:
    GameObject* target = nullptr;
    int calls = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // A half-height of 6 shows 12 world units over 960 pixels, which is 80 pixels per unit.
        // The target at (2, 3) is one unit left of the camera and 1.5 below it, so it appears 80
        // pixels left of the frame's centre and 120 below.
        cam->AddComponent<Camera>()->orthographicSize = 6;
        cam->transform()->SetPosition({3, 4.5f, -10});
        BaseConfigs::GetInstance().MapOthers = GameObject::Create("MapOthers");
        BaseConfigs::GetInstance().map_allHigh = 8;
        target = GameObject::Create("enemy");
        target->transform()->SetPosition({2, 3, 0});
        auto* cell = target->AddComponent<BaseMapItem>();
        // The cell is set by hand and apart from the position. A test that moves the target with
        // SetPosition leaves high and wide as they are here, and with them the cell that
        // CalculateOrder is asked about.
        cell->high = 5;
        cell->wide = 2;
    }
    // Takes height before yChange, while ShowTeach wants yChange before height, so the two are
    // swapped in the call. The result is null when the panel did not come up, and callers have to
    // check it.
    GameTeachUICtrl* Open(float width, float height, float yChange = 0) {
        ui()->UICreate(DiruRori::UIModule::UIGameTeach, false);
        GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance();
        if (spot) spot->ShowTeach(target, "Look here!", [this] { ++calls; }, width, yChange, height, "l");
        return spot;
    }
    // Press and release get a frame each, so the panel can see them as two separate events. The
    // point lies in a corner of the screen, away from the target: a spotlight is answered by a
    // release anywhere.
    static void Release() {
        Input::PointerDown({10, 10});
        Step();
        Input::PointerUp({10, 10});
        Step();
    }
    static float Width(E& bar) { return bar.eRectTransform()->sizeDelta().x; }
};

// Opens a new spotlight for each row, compares the four bars and the scene mask with the row, then
// closes it again so that the next row starts without a panel.
TEST_F(SpotlightTest, TheHoleAndTheSceneMaskFollowTheWidthAndHeight) {
    // hole is the expected opening in UI units and scale that of the scene mask. below is how far
    // the mask sorts under the target; it is not read when keepsOrder is set.
    struct Case {
        float width, height;
        Vector2 hole;
        Vector3 scale;
        bool keepsOrder;
        int below;
    };
    // A height of 350 gives a square as wide as the width, so 160 x 350 opens 160 x 160, while a
    // height of 240 is used as given. The mask's scale is the hole times 0.007: 160 gives 1.12,
    // 240 gives 1.68 and 420 gives 2.94. The sorting depends on the width: 160 goes one below the
    // target, 420 eight below, and 350 leaves the order alone.
    const Case cases[] = {
        {160, 350, {160, 160}, {1.12f, 1.12f, 1}, false, 1},
        {420, 350, {420, 420}, {2.94f, 2.94f, 1}, false, 8},
        {350, 350, {350, 350}, {2.45f, 2.45f, 1}, true, 0},
        {160, 240, {160, 240}, {1.12f, 1.68f, 1}, false, 1},
    };
    // The order expected of a mask whose sorting was left untouched, as in the 350 wide row.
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
        // The side bars' anchored positions mark their inner edges, so the distance between them
        // is the hole's width. The upper and lower bars give its height in the same way.
        EXPECT_NEAR(spot->black_r.eRectTransform()->anchoredPosition().x - spot->black_l.eRectTransform()->anchoredPosition().x,
                    c.hole.x, 0.01f);
        EXPECT_NEAR(spot->black_u.eRectTransform()->anchoredPosition().y - spot->black_d.eRectTransform()->anchoredPosition().y,
                    c.hole.y, 0.01f);
        // Held as a Ref and not a raw pointer, because the check after RecoverThis asks whether
        // the object still exists.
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

// Follows one panel through two spotlights. The first callback adds 1 and the second adds 10, so a
// final count of 10 proves that the replaced callback did not run and that the second ran once.
TEST_F(SpotlightTest, AReleaseCompletesTheTextAndTheNextAfterTheGraceClosesOnceEvenAtTimeScaleZero) {
    GameTeachUICtrl* spot = Open(160, 350);
    Step(2);
    EXPECT_TRUE(spot->textPlaying);
    // This release falls into the typing: it fills in the whole line, and the panel stays open
    // without calling back.
    Release();
    EXPECT_EQ(spot->content.eText()->text(), "Look here!");
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(GameTeachUICtrl::GetInstance());
    // A second spotlight on the same panel reuses the mask and moves it.
    Ref<GameObject> mask = spot->cur_GameTeachSceneMask;
    target->transform()->SetPosition({4, 2, 0});
    // The target now stands at y = 2 and yChange is 0.5, so the mask is expected at 2.5. The side
    // "r" mirrors the head, which shows as a scale of -1 on x.
    spot->ShowTeach(target, "Again", [this] { calls += 10; }, 160, 0.5f, 350, "r");
    EXPECT_EQ(spot->cur_GameTeachSceneMask.Get(), mask.Get());
    EXPECT_NEAR(mask->transform()->position().y, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(spot->head1.gObject->transform()->localScale().x, -1.0f);
    // From here scaled time stands still, so typing and closing have to work without it. The 30
    // frames are half a second of real time, and the later 70 add about 1.17 seconds.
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
    // One more release after the panel has gone must not reach the callback again.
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
    // The index is already 1 after InitState, although the first interval ends on the path's first
    // cell, as the loop below checks.
    EXPECT_EQ(mover->curMoveIndex, 1);
    std::vector<int> visited;
    // Seven moves over five cells show the wrap: moves 0 to 4 end on the cells in order, then move
    // 5 is back at {6, 3} and move 6 at {6, 2}.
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

// A spotlight on an object near the top of the screen, as the exit door's: one even dimming over the
// whole screen, the strip above the hole up to the top edge included, and none over the hole, on a
// phone's screen, a taller one and a wider window alike.
TEST_F(SpotlightTest, TheDimmingCoversTheWholeScreenButTheHoleOnce) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {540, 1170}, {720, 960}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    HeadlessBackend::Init(w, h);
    target->transform()->SetPosition({3, 9, 0});
    Step();
    // Taken before the spotlight opens, as the undimmed picture that the later frame is compared
    // with pixel by pixel.
    const FramePixels plain;
    GameTeachUICtrl* spot = Open(350, 350);
    if (!spot) break;
    ASSERT_NE(spot, nullptr);
    // Keep the speaker's box out of the way: only the dimming is looked at.
    spot->dialogue.gObject->SetActive(false);
    // The dark square behind the target belongs to the board scene, not to the dimming.
    spot->cur_GameTeachSceneMask->SetActive(false);
    Step();
    ASSERT_TRUE(HeadlessBackend::Snapshot(::testing::TempDir() + "spotlight_top_" + std::to_string(h) + ".png"));
    const FramePixels lit;
    const Vector3 centre = Camera::main()->WorldToScreenPoint(target->transform()->position());
    const Rect left = FramePixels::ScreenRect(spot->black_l.eRectTransform());
    const Rect right = FramePixels::ScreenRect(spot->black_r.eRectTransform());
    // The hole is what the side bars leave free: from the left bar's right edge to the right bar's
    // left edge, as high as the left bar.
    const Rect hole(left.xMax(), left.yMin(), right.xMin() - left.xMax(), left.height);
    ASSERT_GT(hole.width, 100.0f);
    EXPECT_NEAR(hole.center().x, centre.x, 1.0f);
    EXPECT_NEAR(hole.center().y, centre.y, 1.0f);
    ASSERT_LT(hole.yMax(), lit.height() - 10.0f) << "the test wants a strip above the hole";
    // The point (5, 5) is in a corner off the hole, so it supplies the reference colour for plain
    // and for dimmed.
    const Rgb background = plain.At({5, 5});
    const Rgb dimmed = lit.At({5, 5});
    // The two colours must differ clearly, by more than 60 over the three channels together, or
    // the comparisons below would prove nothing.
    ASSERT_LT(dimmed.r + dimmed.g + dimmed.b, background.r + background.g + background.b - 60);
    // Every pixel off the hole, sampled across the screen, shows the one dimmed colour; the hole
    // the plain one. A pixel on the hole's edge may be either.
    int offHoleLight = 0, offHoleTwice = 0, holeDimmed = 0;
    // Every third pixel in both directions is enough: a 540 x 960 frame gives 180 x 320, or 57,600
    // samples.
    for (int y = 1; y < lit.height(); y += 3)
        for (int x = 1; x < lit.width(); x += 3) {
            const Vector2 p(static_cast<float>(x), static_cast<float>(y));
            // inside and outside each keep one pixel away from the edge, so a pixel in that band
            // is neither and is not counted.
            const bool inside = p.x > hole.xMin() + 1 && p.x < hole.xMax() - 1 && p.y > hole.yMin() + 1 && p.y < hole.yMax() - 1;
            const bool outside = p.x < hole.xMin() - 1 || p.x > hole.xMax() + 1 || p.y < hole.yMin() - 1 || p.y > hole.yMax() + 1;
            if (!(plain.At(p) == background)) continue;  // something else drawn there
            const Rgb c = lit.At(p);
            if (inside && !(c == background)) ++holeDimmed;
            if (outside && c == background) ++offHoleLight;
            // A second layer of dimming would give a third colour, neither the plain nor the once
            // dimmed one.
            if (outside && !(c == background) && !(c == dimmed)) ++offHoleTwice;
        }
    EXPECT_EQ(offHoleLight, 0) << "pixels left undimmed";
    EXPECT_EQ(offHoleTwice, 0) << "pixels dimmed more than once";
    EXPECT_EQ(holeDimmed, 0) << "the hole dimmed";
    // The strip starts two pixels over the hole and runs to the top of the frame. Unlike the loop
    // above, this check makes no exception for pixels where something else was drawn.
    const Rect above(hole.xMin(), hole.yMax() + 2, hole.width, lit.height() - hole.yMax() - 2);
    EXPECT_GT(above.height, 10.0f);
    EXPECT_EQ(lit.Count(above, [&](const Rgb& c) { return !(c == dimmed); }), 0) << "above the hole";
    spot->RecoverThis();
    Step();
  }
  HeadlessBackend::Init(540, 960);
}
