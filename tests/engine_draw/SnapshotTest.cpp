/*
 * Draws small scenes without a window, captures the 540 by 960 frame and checks single pixels at
 * places worked out by hand. Canvas pictures and world sprites share the frame: AtCanvas converts
 * canvas points to the screen, while world positions are turned into pixels at 100 a unit around
 * the centre (270, 480). Each test makes the camera and the scene first, then runs Frame, and only
 * then captures, since the capture shows what that frame drew.
 */
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Material.h"
#include "engine/render2d/SpriteMask.h"
#include "engine/render2d/Sprite.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/render2d/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
class SnapshotTest : public DrawFixture {
protected:
    // The pixel at a screen point (bottom-left origin) of the captured frame, 0xRRGGBBAA.
    uint32_t At(const std::shared_ptr<Texture>& frame, Vector2 screen) {
        // Texture rows count from the top and screen points from the bottom, so y is flipped: 480
        // in a 960-high frame reads row 479. Fractions are cut off, and the point must lie inside
        // the frame.
        return frame->GetPixel(static_cast<int>(screen.x), frame->height() - 1 - static_cast<int>(screen.y));
    }
    // Canvas units are not pixels: x 400 from the centre still falls inside a frame 540 wide, so
    // the point has to be converted first.
    uint32_t AtCanvas(const std::shared_ptr<Texture>& frame, Vector2 canvasPoint) { return At(frame, ScreenOf(canvasPoint)); }

    Camera* WorldCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        // The size is half the height of the view, so 9.6 units fill the 960 pixels.
        cam->orthographicSize = 4.8f;  // 100 pixels a unit on a 960-high frame
        // Opaque black, so 0x000000FF is what the tests expect wherever nothing was drawn.
        cam->backgroundColor = Color::black();
        return cam;
    }
    SpriteRenderer* Square(const std::string& name, Vector3 pos, Color c, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite("white");
        // At 100 pixels a unit the sprite is 0.08 wide, and 0.08 * 12.5 = 1. Callers that swap the
        // sprite or want another size set the scale again.
        go->transform()->SetLocalScale({12.5f, 12.5f, 1});  // the 8-pixel white sprite -> 1 unit
        sr->color = c;
        sr->sortingOrder = order;
        return sr;
    }
};

TEST_F(SnapshotTest, AKnownPanelHasItsColoursWhereExpected) {
    WorldCamera();
    // Red covers x -350 to -50 and blue -200 to 0, so -300 meets red alone and -100 meets both.
    Solid("Red", nullptr, {-200, 0}, {300, 300}, Color::red());
    Solid("Blue", nullptr, {-100, 0}, {200, 200}, Color::blue());
    Image* half = Solid("Faded", nullptr, {250, 300}, {200, 200}, Color::white());
    // The fade comes from the group while the image stays opaque white. Half of 255 is 127.5,
    // hence the tolerance of 2 below.
    half->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* view = Box("View", nullptr, {250, -300}, {100, 100});
    view->AddComponent<RectMask2D>();
    // The green reaches from y -500 to -100, but its masked parent only from -350 to -250. The
    // probe at -150 is thus inside the green and outside the mask.
    Solid("Clipped", view, {0, 0}, {400, 400}, Color::green());
    Frame();
    auto frame = HeadlessBackend::Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(AtCanvas(frame, {-300, 0}), 0xFF0000FFu) << "red where only red is";
    EXPECT_EQ(AtCanvas(frame, {-100, 0}), 0x0000FFFFu) << "blue drawn over red";
    EXPECT_EQ(AtCanvas(frame, {400, 0}), 0x000000FFu) << "the camera's background elsewhere";
    uint32_t faded = AtCanvas(frame, {250, 300});
    EXPECT_NEAR(static_cast<int>(faded >> 24), 128, 2) << "half white over black";
    EXPECT_EQ(AtCanvas(frame, {250, -300}), 0x00FF00FFu);
    EXPECT_EQ(AtCanvas(frame, {250, -150}), 0x000000FFu) << "the green outside the mask is clipped";
}

TEST_F(SnapshotTest, SpritesDrawBySortingOrderThenCreationOrder) {
    WorldCamera();
    // Front covers x -0.5 to 0.5 and Back 0 to 1. The probe 25 pixels right of the centre meets
    // both, the one at 75 only Back.
    Square("Front", {0, 0, 0}, Color::red(), 5);
    Square("Back", {0.5f, 0, 0}, Color::green(), 1);
    // This pair sits two units up, 200 pixels, so it is probed at y 680.
    Square("SameA", {0, 2, 0}, Color::blue(), 3);
    Square("SameB", {0.5f, 2, 0}, Color::white(), 3);
    Frame();
    auto frame = HeadlessBackend::Capture();
    EXPECT_EQ(At(frame, {270 + 25, 480}), 0xFF0000FFu) << "the higher order wins, though made first";
    EXPECT_EQ(At(frame, {270 + 75, 480}), 0x00FF00FFu);
    EXPECT_EQ(At(frame, {270 + 25, 680}), 0xFFFFFFFFu) << "equal orders: the later one on top";
}

TEST_F(SnapshotTest, GreyMaterialAndSpriteMasks) {
    WorldCamera();
    SpriteRenderer* grey = Square("Grey", {-1, 0, 0}, Color::white(), 0);
    grey->SetSprite("icon_heart");
    // Undoes the scale Square chose for the 8-pixel sprite.
    grey->transform()->SetLocalScale({1, 1, 1});
    grey->material = Material::Grey();
    SpriteRenderer* inside = Square("Inside", {1.5f, 0, 0}, Color::red(), 0);
    inside->transform()->SetLocalScale({25, 25, 1});  // 2 units
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject* maskGo = GameObject::Create("Mask");
    maskGo->transform()->SetPosition({1.5f, 0, 0});
    maskGo->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* mask = maskGo->AddComponent<SpriteMask>();
    // The mask has a radius of 0.32 units, 32 pixels, around (420, 480). The red square reaches
    // 100 pixels from there, so the probe 60 pixels up is within the square but outside the mask.
    mask->sprite = Atlas::GetSprite("circle");  // 1.28 units, halved
    Frame();
    auto frame = HeadlessBackend::Capture();
    // The heart's centre: one unit left of 270 is 170.
    uint32_t heart = At(frame, {170, 480});
    EXPECT_EQ(heart >> 24, (heart >> 16) & 0xFF) << "grey: red equals green";
    EXPECT_EQ((heart >> 16) & 0xFF, (heart >> 8) & 0xFF);
    EXPECT_EQ(At(frame, {420, 480}), 0xFF0000FFu) << "inside the mask";
    EXPECT_EQ(At(frame, {420, 480 + 60}), 0x000000FFu) << "outside the 0.64-unit mask, though the sprite is there";
}

// A picture red on its left half and blue on its right, turned on the canvas and in the world: its
// halves land where the turn takes them, quarter turns included.
TEST_F(SnapshotTest, TurnedPicturesDrawTurned) {
    auto tex = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, x < 8 ? 0xFF0000FFu : 0x0000FFFFu);
    auto picture = Sprite::Create(tex, Rect{0, 0, 16, 16});
    struct Case {
        float degrees;
        Vector2 red;  // where the left half goes, from the centre
    };
    // Positive angles turn anticlockwise, so 90 takes the left half to the bottom. -270 is the
    // same turn written differently and must land the same way.
    const Case cases[] = {{0, {-1, 0}}, {-90, {0, 1}}, {90, {0, -1}}, {180, {1, 0}}, {-270, {0, -1}}};
    WorldCamera();
    // On the canvas at x 0, 240 units wide; in the world at x -1.8 units, 1 unit wide.
    auto canvasCentre = [](size_t i) { return Vector2{0, -700 + 350 * static_cast<float>(i)}; };
    auto worldCentre = [](size_t i) { return Vector3{-1.8f, -3.5f + 1.75f * static_cast<float>(i), 0}; };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Image* img = Solid("Turned", nullptr, canvasCentre(i), {240, 240});
        img->SetSprite(picture);
        img->transform()->SetLocalEulerAngles({0, 0, cases[i].degrees});
        SpriteRenderer* sprite = Square("TurnedSprite", worldCentre(i), Color::white(), 0);
        sprite->sprite = picture;
        // The picture is 16 pixels, 0.16 units, and 0.16 * 6.25 = 1.
        sprite->transform()->SetLocalScale({6.25f, 6.25f, 1});
        sprite->transform()->SetLocalEulerAngles({0, 0, cases[i].degrees});
    }
    Frame();
    auto frame = HeadlessBackend::Capture();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // 80 of the 120 units from centre to edge is well inside one half, away from both the seam
        // and the border.
        EXPECT_EQ(AtCanvas(frame, canvasCentre(i) + c.red * 80), 0xFF0000FFu) << c.degrees << " on the canvas";
        EXPECT_EQ(AtCanvas(frame, canvasCentre(i) - c.red * 80), 0x0000FFFFu) << c.degrees << " on the canvas";
        // World units to pixels: the first centre, (-1.8, -3.5), becomes (90, 130).
        const Vector2 at = Vector2{270, 480} + Vector2{worldCentre(i).x, worldCentre(i).y} * 100;
        EXPECT_EQ(At(frame, at + c.red * 30), 0xFF0000FFu) << c.degrees << " in the world";
        EXPECT_EQ(At(frame, at - c.red * 30), 0x0000FFFFu) << c.degrees << " in the world";
    }
}

TEST_F(SnapshotTest, SnapshotWritesAPngOfTheFrame) {
    WorldCamera();
    Solid("Red", nullptr, {0, 0}, {200, 200}, Color::red());
    Frame();
    auto path = (std::filesystem::temp_directory_path() / "herolink_snapshot_test.png").string();
    // Clears a leftover from an earlier run, so the picture read back can only be the one written
    // here.
    std::filesystem::remove(path);
    ASSERT_TRUE(HeadlessBackend::Snapshot(path));
    auto back = Texture::LoadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 540);
    EXPECT_EQ(back->height(), 960);
    EXPECT_EQ(back->GetPixel(270, 480), 0xFF0000FFu);
    std::filesystem::remove(path);
    // Capturing starts before the failing call, whose message must name the path.
    LogCapture capture;
    EXPECT_FALSE(HeadlessBackend::Snapshot("/nonexistent-dir/x.png"));
    EXPECT_TRUE(capture.Contains("/nonexistent-dir/x.png"));
}
}  // namespace
