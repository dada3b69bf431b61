/*
 * Checks the components that draw animations and clips: a skeleton in the world, a skeleton in the
 * UI, a video player and a model clip. Two helpers build the shared test data by parsing JSON;
 * each test then sets up one component, advances the engine with Step and reads back its sprite,
 * colour, material or callbacks. The step counts follow from 60 steps to the second.
 */
#include "MotionFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/media/ModelAnimation.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render2d/Material.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
std::shared_ptr<SkeletonData> Walker() {
    std::string error;
    auto d = SkeletonData::Parse(
        R"({"name": "walker", "skins": [{"name": "blue", "tint": "#0000ff"}],
            "animations": {"daiji": {"duration": 1.0, "frames": ["w0", "w1"]}, "gongji": {"duration": 0.5}}})",
        "walker", error);
    EXPECT_TRUE(d) << error;
    return d;
}

std::shared_ptr<FrameClip> Clip(float duration) {
    std::string error;
    auto c = FrameClip::Parse(Str(R"({"duration": )", duration, R"(, "frames": ["f0", "f1", "f2", "f3"]})"),
                              "Video/film", error);
    EXPECT_TRUE(c) << error;
    return c;
}
}  // namespace

class DrawingMediaTest : public MotionTest {};

TEST_F(DrawingMediaTest, WorldSkeletonDrawsItsFramesWithSkinAndMaterial) {
    GameObject* go = GameObject::Create("enemy");
    // Kept inactive until the asset, skin and animation are set, so that activation finds all
    // three.
    go->SetActive(false);
    auto* sk = go->AddComponent<SkeletonAnimation>();
    sk->skeleton.skeletonDataAsset = Walker();
    sk->skeleton.initialSkinName = "blue";
    sk->skeleton.startingAnimation = "daiji";
    go->SetActive(true);
    SpriteRenderer* r = sk->renderer();
    ASSERT_TRUE(r);
    auto first = r->sprite;
    ASSERT_TRUE(first);
    EXPECT_EQ(r->color, Color::blue());
    // The two frames of the 1.0 s animation last 0.5 s each, which is 30 steps; the 31st lands
    // clear of the boundary.
    Step(31);
    EXPECT_NE(r->sprite, first);  // the second frame of "daiji"
    sk->state().SetAnimation(0, "gongji", false);
    Step(1);
    EXPECT_NE(r->sprite, first);
    sk->SetMaterial(Material::Grey());
    EXPECT_TRUE(r->material && r->material->grey());
    // Colour tweens reach the renderer.
    sk->skeleton.SetSkin("default");
    Tweens::ColorTo(go, Color::red(), 0.1f);
    Step(8);
    EXPECT_EQ(r->color, Color::red());
}

TEST_F(DrawingMediaTest, UiSkeletonIsAGraphicThatTakesTheGreyMaterial) {
    GameObject* go = GameObject::Create("hero");
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->skeleton.SetSkeletonData(Walker());
    g->state().SetAnimation(0, "daiji", true);
    Step(2);
    EXPECT_TRUE(g->sprite());
    g->SetMaterial(Material::Grey());
    EXPECT_TRUE(g->material()->grey());
    g->SetMaterial(nullptr);
    EXPECT_FALSE(g->material());
}

TEST_F(DrawingMediaTest, VideoPreparesThenPlaysToItsLoopPoint) {
    GameObject* go = GameObject::Create("video");
    auto* v = go->AddComponent<VideoPlayer>();
    v->clip = Clip(1.0f);
    int prepared = -1, ends = 0;
    v->onPrepared = [&] { prepared = Time::frameCount; };
    v->onLoopPointReached = [&] { ++ends; };
    v->Play();
    EXPECT_FALSE(v->isPrepared());
    Step(1);
    EXPECT_TRUE(v->isPrepared());
    EXPECT_EQ(prepared, 1);
    // Preparation used up frame 1, so the 1.0 s clip plays over frames 2 to 61: still running
    // after 60 steps in all, ended one step later.
    Step(59);
    EXPECT_TRUE(v->isPlaying());
    Step(1);
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(ends, 1);
    v->isLooping = true;
    v->Play();
    // Two loops of 60 steps fit into 130 and a third does not, so the count goes from 1 to 3.
    Step(130);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(v->isPlaying());
}

TEST_F(DrawingMediaTest, ModelClipReportsDoneAfterItsDuration) {
    auto* m = GameObject::Create("Box_usual")->AddComponent<ModelAnimation>();
    m->clip = Clip(0.5f);
    int done = 0;
    m->onDone = [&] { ++done; };
    m->Play();
    // There is no preparation step here: 0.5 s is 30 steps, so step 29 is still short of the end.
    Step(29);
    EXPECT_EQ(done, 0);
    Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(m->isPlaying());
    std::string error;
    // A clip without a duration is refused, and the error names its source.
    EXPECT_FALSE(FrameClip::Parse(R"({"frames": []})", "Models/x", error));
    EXPECT_NE(error.find("Models/x"), std::string::npos);
}
