/*
 * Tests small UI helpers one by one: text gradient, number counter, pop-in, layout group, toggle
 * pictures, frame-rate label, rectangle drawer, probe button and a sample state script. Most tests
 * build a widget on a canvas, step a fixed number of frames and compare the result, so the frame
 * counts follow from each helper's delay or duration. Overlay helpers are checked through the item
 * list of DebugGui, found by the start of their text, and through the vertices of the last built
 * frame.
 */
#include <algorithm>
#include <set>

#include "core/ui/DebugGui.h"
#include "core/ui/DrawRect.h"
#include "core/ui/NewBehaviourScript.h"
#include "core/ui/NumberTo.h"
#include "core/ui/RefleshProbe.h"
#include "core/ui/ShowFPS.h"
#include "core/ui/TextGradient.h"
#include "core/ui/ToggleStateCustom.h"
#include "core/ui/UIScaleAnimation.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Graphics.h"
#include "tests/core_ui/UiFixture.h"

namespace {

class HelpersTest : public UiTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas);
    }
};

TEST_F(HelpersTest, TheGradientRunsFromBottomToTopThroughTheMiddleColour) {
    TextGradient g;
    EXPECT_EQ(g.CenterColor({}, {}, 0.0f), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(g.CenterColor({}, {}, 1.0f), (Color32{255, 255, 255, 255}));
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(g.CenterColor({}, {}, 0.5f), (Color32{127, 127, 127, 255}));
    g.center = 0.0f;
    // With the middle moved down to 0, even a height of 0.9 gives the bottom colour.
    EXPECT_EQ(g.CenterColor({}, {}, 0.9f), g.bottomColor);

    GameObject* label = Ui("label");
    Text* text = label->AddComponent<Text>();
    text->SetText("Gold\nRush");
    label->AddComponent<TextGradient>();
    Step();
    const auto& verts = text->mesh().vertices();
    // The search below dereferences its results, which would be invalid for an empty mesh.
    ASSERT_FALSE(verts.empty());
    auto [lo, hi] = std::minmax_element(verts.begin(), verts.end(),
                                        [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    // Heights are measured over the whole mesh, so the lowest and the highest vertex must carry
    // the pure end colours.
    EXPECT_EQ(Color32::From(lo->color), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Color32::From(hi->color), (Color32{255, 255, 255, 255}));
}

// A mesh with every vertex on one height (a flat rule, a line of dashes) takes the bottom colour
// throughout instead of colours divided by a zero height.
TEST_F(HelpersTest, AFlatMeshTakesTheBottomColour) {
    GameObject* label = Ui("rule");
    label->AddComponent<Text>();
    auto* gradient = label->AddComponent<TextGradient>();
    gradient->bottomColor = {10, 20, 30, 255};
    VertexHelper vh;
    // Both corners have y = 5, so top minus bottom is 0. The rectangle starts out white, which
    // shows that every vertex was recoloured.
    vh.AddRect({0, 5}, {40, 5}, Color::white(), {0, 0}, {1, 1});
    gradient->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 4);
    for (const UIVertex& v : vh.vertices()) EXPECT_EQ(Color32::From(v.color), (Color32{10, 20, 30, 255}));
}

TEST_F(HelpersTest, ACounterRollsToItsTargetAndRemovesItself) {
    GameObject* label = Ui("coins");
    Text* text = label->AddComponent<Text>();
    text->SetText("100");
    // Get adds the counter when the label has none and otherwise returns the running one, as the
    // next line checks.
    NumberTo::Get(label)->Init(250, 1.0f);
    EXPECT_EQ(NumberTo::Get(label), label->GetComponent<NumberTo>());
    std::set<std::string> seen;
    // Seventy frames are about 1.17 s, enough to finish a roll of 1 s. Going from 100 to 250 in 60
    // frames is 2.5 a frame on average, so far more than 20 different texts are expected.
    for (int f = 0; f < 70; ++f) {
        Step();
        seen.insert(text->text());
    }
    EXPECT_GT(seen.size(), 20u);  // whole numbers on the way
    EXPECT_EQ(text->text(), "250");
    EXPECT_EQ(label->GetComponent<NumberTo>(), nullptr);
}

TEST_F(HelpersTest, ThePopInRunsOnRealTimeAndOnlyWhenAsked) {
    Time::timeScale = 0.0f;
    GameObject* box = Ui("box");
    // The box is inactive while the component is added, so that autoPlay can be cleared before the
    // component first becomes active.
    box->SetActive(false);
    auto* pop = box->AddComponent<UIScaleAnimation>();
    pop->autoPlay = false;
    box->SetActive(true);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);  // not on its own
    pop->SetScale();
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 0.1f);
    // Fourteen frames are 0.23 s, just past the animation's length.
    Step(14);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);  // 0.2 s although the game is paused
}

TEST_F(HelpersTest, TheListFitsItsHeightEvenWhenDisabledMeanwhile) {
    GameObject* list = Ui("list");
    list->SetActive(false);
    auto* group = list->AddComponent<VerticalLayoutGroupCustom>();
    group->spacing = 10;
    for (int i = 0; i < 3; ++i) Ui("item", list)->GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    list->SetActive(true);
    Step(6);
    group->SetEnabled(false);
    // After six frames the rectangle still has the height of 100 it was created with; the fit
    // comes later and must not be lost when the group is disabled.
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->rect().height, 100);  // not yet
    Step(10);
    // Three items of 50 and two gaps of 10 make 170.
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->rect().height, 170);
}

TEST_F(HelpersTest, TheToggleShowsOnePictureForEachState) {
    GameObject* go = Ui("toggle");
    auto* toggle = go->AddComponent<Toggle>();
    auto* state = go->AddComponent<ToggleStateCustom>();
    // bgState is the picture for off and fgState the one for on. After each change exactly one of
    // the two is active.
    state->bgState = Ui("off", go);
    state->fgState = Ui("on", go);
    Step();
    EXPECT_TRUE(state->bgState->activeSelf());  // untouched until the first change
    // The toggle starts out on, so this is a real change and raises its event.
    toggle->SetIsOn(false);
    EXPECT_TRUE(state->bgState->activeSelf());
    EXPECT_FALSE(state->fgState->activeSelf());
    toggle->SetIsOn(true);
    EXPECT_FALSE(state->bgState->activeSelf());
    EXPECT_TRUE(state->fgState->activeSelf());
}

// Returns the first overlay item whose text starts with the given words, or null when there is
// none. The pointer leads into DebugGui's own list, so look the item up again after stepping
// frames.
const DebugGui::Item* Find(const std::string& text) {
    for (const auto& item : DebugGui::items())
        if (item.text.starts_with(text)) return &item;
    return nullptr;
}

TEST_F(HelpersTest, TheFrameRateShowsGreenAtSixtyAndRedAtThirty) {
    GameObject::Create("fps")->AddComponent<ShowFPS>();
    Step(120);
    EXPECT_EQ(Find("FPS: ")->text, "FPS: 0");  // not measured before 2 s have passed
    // The first 120 frames add up to 2 s but not beyond it; two more close the measuring period.
    Step(2);
    const DebugGui::Item* label = Find("FPS: ");
    EXPECT_EQ(label->text, "FPS: 60");
    EXPECT_EQ(label->color, Color(0, 1, 0, 1));
    // Drives the backend directly because these frames last 1/30 s. 62 of them are about 2.07 s,
    // enough to complete another measuring period at the slower rate.
    for (int f = 0; f < 62; ++f) HeadlessBackend::Step(1.0f / 30.0f);
    EXPECT_EQ(Find("FPS: ")->text, "FPS: 30");
    EXPECT_EQ(Find("FPS: ")->color, Color(1, 0, 0, 1));
}

// Vertices of the last built frame in exactly this colour.
int FrameVerticesOf(const Color& c) {
    // The colour is converted the way drawn vertices are, so both sides are compared after the
    // same rounding and no tolerance is needed.
    const DrawVertex want = DrawList::Vertex(0, 0, c, 0, 0);
    int n = 0;
    for (const DrawVertex& v : Graphics::frame().vertices())
        if (v.r == want.r && v.g == want.g && v.b == want.b && v.a == want.a) ++n;
    return n;
}

// Draws one rectangle through the drawer in every overlay pass.
class RectPass : public OnGuiBehaviour {
public:
    DrawRect* drawer = nullptr;
    // The two corners are passed in reverse, (110, 60) before (10, 10), so the drawer has to cope
    // with a negative width and height. The drawer must be set before the first overlay pass.
    void OnGUI() override { drawer->Draw(110, 60, 10, 10); }
};

// The overlay's items reach the frame over everything else: the frame-rate label as glyphs in its
// colour, the drawer's rectangle as a faint fill with four opaque edges.
TEST_F(HelpersTest, TheOverlaysArePaintedIntoTheFrame) {
    GameObject::Create("fps")->AddComponent<ShowFPS>();
    GameObject* go = GameObject::Create("rect");
    auto* pass = go->AddComponent<RectPass>();
    pass->drawer = go->AddComponent<DrawRect>();
    // Long enough for the first measurement, so that the label is painted green and its glyphs can
    // be counted by colour.
    Step(122);
    ASSERT_EQ(Find("FPS: ")->text, "FPS: 60");
    // Six visible glyphs at four vertices each are 24, and four edges add 16, so at least 40. The
    // space in "FPS: 60" draws nothing.
    EXPECT_GE(FrameVerticesOf(Color(0, 1, 0, 1)), 4 * 6 + 4 * 4);  // "FPS:60" and the edges
    EXPECT_EQ(FrameVerticesOf(Color(0, 1, 0, 0.1f)), 4);
    const auto& vertices = Graphics::frame().vertices();
    // Picks a vertex of the fill: pure green like the edges and the label, but not fully opaque.
    const auto corner = std::find_if(vertices.begin(), vertices.end(), [](const DrawVertex& v) {
        return v.a != 255 && v.g == 255 && v.r == 0;
    });
    ASSERT_NE(corner, vertices.end());
    EXPECT_TRUE((corner->x == 10 || corner->x == 110) && (corner->y == 10 || corner->y == 60));
}

class FakeProbe : public ReflectionProbe {
public:
    int renders = 0;
    bool done = false;
    int RenderProbe() override { return ++renders; }
    // Ignores which render is asked about; the test alone decides through done when it has
    // finished.
    bool IsFinishedRendering(int) const override { return done; }
};

// The button is gone while a render runs and back when it is done; a probe destroyed meanwhile
// leaves the refresher holding nothing, not a dangling probe.
TEST_F(HelpersTest, TheProbeButtonHidesWhileItsRenderRuns) {
    auto* probe = GameObject::Create("reflections")->AddComponent<FakeProbe>();
    auto* refresher = GameObject::Create("probe")->AddComponent<RefleshProbe>();
    refresher->probeComponent = probe;
    Step();
    const DebugGui::Item* button = Find("Reflesh");
    ASSERT_NE(button, nullptr);
    // The press point is copied out of the item now, because the button leaves the list once it
    // has been pressed.
    const Vector2 press{button->rect.x + 5, button->rect.y + 5};
    DebugGui::Press(press);
    Step(2);
    EXPECT_EQ(probe->renders, 1);
    EXPECT_EQ(Find("Reflesh"), nullptr);
    probe->done = true;
    Step(2);
    EXPECT_NE(Find("Reflesh"), nullptr);
    EXPECT_NE(Find("ReflectionProbe"), nullptr);

    Object::Destroy(probe->gameObject());
    // From here on the raw probe pointer is dead; only the refresher's own reference is looked at,
    // and it must read as null.
    Step();
    EXPECT_EQ(refresher->probeComponent.Get(), nullptr);
    DebugGui::Press(press);
    Step(2);  // the press is taken, with nothing to render
    // The button goes away as it did after the first press, although there is no probe left to
    // call.
    EXPECT_EQ(Find("Reflesh"), nullptr);
}
TEST_F(HelpersTest, TheSampleScriptDiesOnItsFirstHitOnly) {
    auto* script = GameObject::Create("Script")->AddComponent<NewBehaviourScript>();
    // One frame lets the script enter its waiting state, and the log is captured only from then
    // on.
    Engine::Step(1.0f / 60.0f);
    ASSERT_TRUE(dynamic_cast<WaitState*>(script->curState.get()));
    LogCapture log;
    script->HUrt();
    EXPECT_TRUE(dynamic_cast<DeathState*>(script->curState.get()));
    EXPECT_TRUE(log.Contains("等待挨打了"));
    log.Clear();
    script->HUrt();
    EXPECT_TRUE(dynamic_cast<DeathState*>(script->curState.get()));
    // A hit in the death state neither changes the state nor logs anything, so repeated calls do
    // no harm.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
