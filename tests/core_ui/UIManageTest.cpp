#include <cmath>
#include <functional>
#include <set>

#include "core/ui/UIManage.h"
#include "engine/ui/Image.h"
#include "tests/core_ui/UiFixture.h"

namespace {

class UIManageTest : public UiTest {
protected:
    UIManage* anim = nullptr;
    GameObject* obj = nullptr;
    int calls = 0;
    UIManage::Action Count() {
        return [this] { ++calls; };
    }
    void SetUp() override {
        UiTest::SetUp();
        anim = GameObject::Create("screen")->AddComponent<UIManage>();
        obj = GameObject::Create("widget");
        Step();  // a frame has run: deltaTime is the 60 Hz step
    }
};

TEST_F(UIManageTest, AMoveStartsInTheCallReachesItsTargetAndCallsBackAFrameLater) {
    anim->UIMoveTo(obj, {0, 0, 0}, {60, 0, 0}, 0.5f, Count());
    EXPECT_NEAR(obj->transform()->localPosition().x, 2.0f, 1e-3f);  // t = 1/30 within the call
    Step(29);
    EXPECT_NEAR(obj->transform()->localPosition().x, 60.0f, 1e-3f);  // the 30th step
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    // A zero time jumps at once and calls back on the next frame.
    anim->UIIEScaleTo(obj, {0, 0, 0}, {2, 2, 2}, 0.0f, Count());
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 2.0f);
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(UIManageTest, AnArcSnapsToItsTargetWhenClose) {
    anim->UIMoveTo_arc(obj, {0, 0, 0}, {1, 0, 0}, 10.0f, {0, 0.5f, 0}, Count());
    int frames = 0;
    while (calls == 0 && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 300);  // long before its 10 s: within 0.2 units it lands
    Vector3 p = obj->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

TEST_F(UIManageTest, AWobbleSwingsItsLegsThenSettles) {
    // Two more legs than swings asked (curr->target, back, again), then the leg to the end angle;
    // 0.1 s legs take six steps each, the first of them inside the call that starts the leg.
    anim->UIRotateTo(obj, {0, 0, 0}, {0, 0, -15}, {0, 0, 15}, 0.1f, 2, Count());
    auto z = [this] {
        float a = obj->transform()->eulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    const std::pair<int, float> legEnds[] = {{5, 15}, {11, -15}, {17, 15}, {23, 0}};
    int frame = 0;
    for (auto [at, angle] : legEnds) {
        Step(at - frame);
        frame = at;
        EXPECT_NEAR(z(), angle, 1e-2f) << "frame " << at;
    }
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    // With the last swing ending on the end angle there is no extra leg.
    calls = 0;
    anim->UIRotateTo(obj, {0, 0, 15}, {0, 0, -15}, {0, 0, 15}, 0.1f, 0, Count());
    Step(5);  // one step in the call, five frames: t reaches 1
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIManageTest, AFlashShowsTheEndColourFadesToTheStartAndBack) {
    Image* img = GameObject::CreateWith<RectTransform>("img")->AddComponent<Image>();
    anim->UIColorTo(img, Color::white(), Color(1, 0, 0, 1), 0.5f, Count());
    EXPECT_LT(img->color().g, 0.05f);  // red at once (one step of the fade already taken)
    Step(29);
    EXPECT_NEAR(img->color().g, 1.0f, 1e-3f);  // white after the first half
    Step(31);
    EXPECT_NEAR(img->color().g, 0.0f, 1e-3f);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(img->color(), Color(1, 0, 0, 1));
}

TEST_F(UIManageTest, AShakeJittersByWholeUnitsAndEndsAtRest) {
    Vector3 rest{5, 5, 3};
    anim->UIShake(obj, rest, 0.5f, Count());
    std::set<float> xs;
    for (int f = 0; f < 29; ++f) {
        Vector3 d = obj->transform()->localPosition() - rest;
        EXPECT_EQ(d.x, std::floor(d.x));
        EXPECT_GE(d.x, -10);
        EXPECT_LE(d.y, 9);
        EXPECT_EQ(d.z, 0);
        xs.insert(d.x);
        Step();
    }
    EXPECT_GT(xs.size(), 5u);
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj->transform()->localPosition(), rest);
}

TEST_F(UIManageTest, APopGoesOutInFourTenthsAndBackByOne) {
    anim->SToBToSAnimation(obj, {1, 1, 1}, {2, 2, 2}, 1.0f);
    int peakFrame = -1;
    for (int f = 1; f <= 62; ++f) {
        Step();
        if (peakFrame < 0 && obj->transform()->localScale().x > 1.999f) peakFrame = f;
    }
    EXPECT_NEAR(peakFrame, 24, 1);  // 0.4 s
    EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-3f);  // back by 1.0 s
}

TEST_F(UIManageTest, ScaleAnimationCallsBackByNameOnlyWithATarget) {
    int named = 0;
    UIManage* listener = GameObject::Create("listener")->AddComponent<UIManage>();
    listener->RegisterMethod("OnGrown", [&] { ++named; });
    obj->SetActive(false);
    anim->UIScaleToAnimation(obj, {0, 0, 0}, {1, 1, 1}, 0.2f, "OnGrown", nullptr, Ease::Linear);
    EXPECT_TRUE(obj->activeSelf());
    Step(20);
    EXPECT_EQ(named, 0);
    anim->UIScaleToAnimation(obj, {0, 0, 0}, {1, 1, 1}, 0.2f, "OnGrown", listener->gameObject(), Ease::Linear);
    Step(20);
    EXPECT_EQ(named, 1);
    EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-3f);
}

// A template child that is missing reaches a helper as no object: nothing is animated and the
// completion comes after the time asked for, as it would have.
TEST_F(UIManageTest, AMissingObjectAnimatesNothingAndStillCallsBack) {
    int named = 0;
    UIManage* listener = GameObject::Create("listener")->AddComponent<UIManage>();
    listener->RegisterMethod("OnGrown", [&] { ++named; });
    const struct {
        const char* name;
        std::function<void()> start;
        int calls;  // completions expected: the pop and the fit have none
    } cases[] = {
        {"move", [&] { anim->UIMoveTo(nullptr, {}, {1, 0, 0}, 0.2f, Count()); }, 1},
        {"world move", [&] { anim->UIMoveTo_world(nullptr, {}, {1, 0, 0}, 0.2f, Count()); }, 1},
        {"arc", [&] { anim->UIMoveTo_arc(nullptr, {}, {1, 0, 0}, 0.2f, {0, 1, 0}, Count()); }, 1},
        {"scale", [&] { anim->UIIEScaleTo(nullptr, {}, {1, 1, 1}, 0.2f, Count()); }, 1},
        {"wobble", [&] { anim->UIRotateTo(nullptr, {}, {}, {0, 0, 15}, 0.2f, 0, Count()); }, 1},
        {"flash", [&] { anim->UIColorTo(nullptr, Color::white(), Color::red(), 0.1f, Count()); }, 1},
        {"shake", [&] { anim->UIShake(nullptr, {}, 0.2f, Count()); }, 1},
        {"tween scale",
         [&] { anim->UIScaleToAnimation(nullptr, {}, {1, 1, 1}, 0.2f, "OnGrown", listener->gameObject(), Ease::Linear); },
         1},
        {"pop", [&] { anim->SToBToSAnimation(nullptr, {}, {1, 1, 1}, 0.2f); }, 0},
        {"fit", [&] { anim->TextMsgScaleChange(nullptr, 100, obj); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = named = 0;
        c.start();
        Step(6);
        EXPECT_EQ(calls + named, 0) << "not before its time";
        Step(20);
        EXPECT_EQ(calls + named, c.calls);
    }
}

TEST_F(UIManageTest, RoutinesStopWithTheirComponent) {
    anim->UIMoveTo(obj, {0, 0, 0}, {60, 0, 0}, 0.5f, Count());
    Step(10);
    anim->gameObject()->SetActive(false);
    Step(40);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(obj->transform()->localPosition().x, 60.0f);
}
}  // namespace
