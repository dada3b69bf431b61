/*
 * Checks the mapping between world, screen and canvas coordinates by round trips and by known
 * points on the fixture's 540 x 960 frame. World points go through a camera to pixels, from there
 * into a UI rectangle's local space, and back the same way. The canvas and the UI camera are read
 * only after a frame has run, since the frame brings them in line with the screen size.
 */
#include "engine/render2d/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
class ConversionTest : public DrawFixture {};

TEST_F(ConversionTest, CameraMapsWorldToScreenAndBack) {
    GameObject* go = GameObject::Create("Cam");
    go->transform()->SetPosition({3, 2, -10});
    auto* cam = go->AddComponent<Camera>();
    // Half the view's height in world units: 960 px / (2 * 5) gives 96 px per unit. The half width
    // is 5 * 540 / 960 = 2.8125, so world (5.8125, 7) is the top-right pixel corner. The z of a
    // screen point is the distance from the camera, 10 here.
    cam->orthographicSize = 5;
    EXPECT_EQ(cam->WorldToScreenPoint({3, 2, 0}), (Vector3{270, 480, 10}));
    Vector3 corner = cam->WorldToScreenPoint({3 + 5 * 0.5625f, 7, 0});
    EXPECT_NEAR(corner.x, 540, 1e-3f);
    EXPECT_NEAR(corner.y, 960, 1e-3f);
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{-4.5f, 8.25f, 0}, Vector3{6, -3, 0}}) {
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
    }
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(ConversionTest, WorldPointsReachUiRectanglesThroughBothCameras) {
    GameObject* boardCam = GameObject::Create("Main Camera");
    boardCam->tag = "MainCamera";
    boardCam->transform()->SetPosition({3, 5.47f, -10});
    auto* board = boardCam->AddComponent<Camera>();
    board->orthographicSize = 6.72f;
    auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    // Moving the canvas away from the world origin shows that the conversions go through the UI
    // camera rather than rely on the canvas being centred on zero.
    root->transform()->SetPosition({500, 0, 0});
    canvas->SetWorldCamera(ui);
    GameObject* panel = Box("Panel", nullptr, {100, -200}, {600, 800});
    Frame();
    EXPECT_FLOAT_EQ(ui->orthographicSize, 960) << "the UI camera shows the canvas exactly";
    for (Vector3 w : {Vector3{3, 5.47f, 0}, Vector3{0, 0, 0}, Vector3{6, 10, 0}}) {
        Vector2 local;
        // The result is true for points outside the rectangle too: world (0, 0) lands at about x =
        // -529 in the panel, whose left edge is at -300.
        ASSERT_TRUE(RectTransformUtility::WorldToLocalPointInRectangle(board, RT(panel), w, local));
        // Back: panel-local -> world of the UI -> screen -> board world.
        Vector3 uiWorld = RT(panel)->TransformPoint({local.x, local.y, 0});
        Vector2 screen = RectTransformUtility::WorldToScreenPoint(ui, uiWorld);
        Vector3 back = board->ScreenToWorldPoint({screen.x, screen.y, 0});
        EXPECT_NEAR(back.x, w.x, 1e-3f);
        EXPECT_NEAR(back.y, w.y, 1e-3f);
    }
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::WorldToLocalPointInRectangle(board, RT(panel), {3, 5.47f, 0}, local));
    // The panel's centre is at canvas (100, -200), so the canvas centre is (-100, 200) as seen
    // from the panel.
    EXPECT_NEAR(local.x, -100, 1e-2f) << "the board camera's centre is the canvas centre";
    EXPECT_NEAR(local.y, 200, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RT(panel), ScreenOf({100, -200}), ui));
}

TEST_F(ConversionTest, CanvasScalesWithTheScreen) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // With equal weights the two ratios blend geometrically: 1080 x 1080 gives 1 by width and
    // 0.5625 by height, and sqrt(1 * 0.5625) = 0.75.
    const Case cases[] = {{1080, 1920, 0.5f, 1}, {540, 960, 0.5f, 0.5f}, {1080, 1080, 0, 1}, {1080, 1080, 1, 0.5625f},
                          {1080, 1080, 0.5f, 0.75f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        Frame();
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        Vector2 size = RT(root)->rect().size();
        EXPECT_NEAR(size.x, c.w / c.scale, 0.01f);
        EXPECT_NEAR(size.y, c.h / c.scale, 0.01f);
    }
}
}  // namespace
