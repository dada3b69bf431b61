/*
 * Plays sprite frame effects and text colour effects and records what is visible after each engine
 * step. Frame tests use hand-made sprites told apart by name, and a frame time equal to one step,
 * so the expected picture can be counted frame by frame. Colour tests read the text's colour or
 * the current pair of colours. Restarting, disabling and destroying are done in mid-run to check
 * that no old callback or target stays in use.
 */
#include "core/ColorFlash.h"
#include "core/ColorGradientAni.h"
#include "core/EffAni_frame.h"
#include "core/Pool.h"
#include "core/UIAni_frame.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core2/Core2Fixture.h"

namespace {

// The sprite carries only a name, which is all these tests compare.
std::shared_ptr<Sprite> Frame(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

class EffectTest : public Core2Test {
protected:
    std::vector<std::string> shown;
    // The effect comes from the pool and not from GameObject::Create, so that it can go back there
    // when it ends. The frames are added afterwards because the template text lists none.
    GameObject* MakeFrameEffect(std::vector<std::string> templateFrames) {
        std::string error;
        auto tmpl = Template::Parse(R"({"name": "eff", "components": [{"type": "SpriteRenderer"}, {"type": "EffAni_frame"}]})",
                                    "Prefabs/SceneObj/eff", error);
        GameObject* go = Pool::GetInstance()->Creat(tmpl, Vector3(), nullptr);
        auto* eff = go->GetComponent<EffAni_frame>();
        for (auto& n : templateFrames) eff->aniSpriteList.push_back(Frame(n));
        return go;
    }
    // Steps first and reads second, so entry 0 is the picture after one frame. A dash stands for
    // no sprite.
    void Record(GameObject* go, int frames) {
        auto* r = go->GetComponent<SpriteRenderer>();
        for (int i = 0; i < frames; ++i) {
            Step();
            shown.push_back(r->sprite ? r->sprite->name : "-");
        }
    }
};

TEST_F(EffectTest, LoopingTemplateFramesRestartFromTheLoopIndex) {
    GameObject* go = MakeFrameEffect({"f0", "f1", "f2", "f3"});
    // The first pass runs from f0 to f3; each later pass starts at index 2 and shows only f2 and
    // f3.
    go->GetComponent<EffAni_frame>()->InitState(true, "", 0, 0, true, 2, 1.0f, nullptr, 1.0f / 60.0f);
    Record(go, 8);
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f2", "f3", "f2", "f3"}));
}

TEST_F(EffectTest, OneShotGoesBackToThePoolAndCallsBackOnceAndARestartCancelsTheOldRepetition) {
    GameObject* go = MakeFrameEffect({"f0", "f1"});
    auto* eff = go->GetComponent<EffAni_frame>();
    int calls = 0;
    eff->InitState(false, "", 0, 0, true, 0, 1.0f, [&] { ++calls; }, 1.0f / 60.0f);
    // Started again before any frame has passed. If the first run lived on, the callback would
    // count twice.
    eff->InitState(false, "", 0, 0, true, 0, 1.0f, [&] { ++calls; }, 1.0f / 60.0f);
    Record(go, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(go->activeSelf());
    // One entry shows that the object was returned a single time; a double return could hand it to
    // two users.
    EXPECT_EQ(Pool::GetInstance()->dic["eff(Clone)"].size(), 1u);
    // Only the first two pictures matter, since the effect has ended after them.
    EXPECT_EQ((std::vector<std::string>(shown.begin(), shown.begin() + 2)), (std::vector<std::string>{"f0", "f1"}));
}

TEST_F(EffectTest, UIFramesCallBackAtTheEndOfEveryLoopingPass) {
    GameObject* go = GameObject::Create("ui");
    go->AddComponent<Image>();
    auto* ani = go->AddComponent<UIAni_frame>();
    ani->aniSpriteList = {Frame("a"), Frame("b")};
    int passes = 0;
    ani->InitState(true, 1.0f / 60.0f, [&] { ++passes; }, false);
    Step(6);
    // Two sprites of one frame each make a pass of two frames, so six frames hold three passes.
    EXPECT_EQ(passes, 3);
    go->SetActive(false);  // disabling stops it and drops the callback
    go->SetActive(true);
    Step(6);
    EXPECT_EQ(passes, 3);
}

TEST_F(Core2Test, ColorFlashCyclesItsPaletteAndNeedsTwoColours) {
    GameObject* go = GameObject::Create("title");
    auto* text = go->AddComponent<Text>();
    auto* flash = go->AddComponent<ColorFlash>();
    flash->defultFlash = false;
    // A single colour gives no pair to blend between, so the text must stay black.
    flash->SetColor("#ff0000");
    text->SetColor(Color::black());
    Step(10);
    EXPECT_EQ(text->color(), Color::black());
    flash->SetColor("#ff0000,#00ff00,#0000ff");
    std::vector<std::pair<Color, Color>> steps;
    for (int i = 0; i < 3; ++i) {
        Step(8);  // 8 frames at 60 Hz make one 1/8 s step (with the default speed)
        steps.push_back({flash->startColor, flash->endColor});
    }
    // The end of each pair is the start of the next, and the third wraps round to the first
    // colour.
    EXPECT_EQ(steps[0], std::make_pair(Color::red(), Color::green()));
    EXPECT_EQ(steps[1], std::make_pair(Color::green(), Color::blue()));
    EXPECT_EQ(steps[2], std::make_pair(Color::blue(), Color::red()));
}

// The flash keeps a handle to the text it colours: with the text gone the flash runs on and
// colours nothing (a pointer kept from Awake would be written through after the text was freed).
TEST_F(Core2Test, ColorFlashOutlivesTheTextItColours) {
    GameObject* go = GameObject::Create("title");
    Text* text = go->AddComponent<Text>();
    auto* flash = go->AddComponent<ColorFlash>();
    flash->SetColor("#ff0000,#00ff00");
    Step(2);
    // Destroyed at once and not at the end of a frame, so the very next update already finds the
    // text gone.
    Object::DestroyImmediate(text);
    Step(20);
    EXPECT_FALSE(flash->textObj);
    EXPECT_NE(flash->startColor, flash->endColor);  // still cycling
}

TEST_F(Core2Test, ColorGradientStopsWhereItIsAndStartsAgainFromRed) {
    GameObject* go = GameObject::Create("label");
    auto* text = go->AddComponent<Text>();
    auto* pulse = go->AddComponent<ColorGradientAni>();
    // No step has run since the component was added, so red must be set when it is switched on.
    EXPECT_LT(text->color().g, 0.1f);  // red at once, then the first leg
    Step(9);
    Color mid = text->color();
    EXPECT_GT(mid.g, 0.2f);
    // Both bounds together show that the pulse was caught partway, where holding still differs
    // from jumping to either end.
    EXPECT_LT(mid.g, 0.8f);
    pulse->SetEnabled(false);
    Step(5);
    EXPECT_EQ(text->color(), mid);
    pulse->SetEnabled(true);
    // Read again without a step: switching on sets red at once and does not go on from the held
    // colour.
    EXPECT_LT(text->color().g, 0.1f);
}

}  // namespace
