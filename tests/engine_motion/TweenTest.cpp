/*
 * Checks the easing curves and the tweens built on them: moves, scales, rotations, colours, plain
 * values, shakes and sequences. A tween test starts one or more tweens, advances the engine with
 * Step at 60 steps a second and compares values, callbacks or the number of tweens still playing.
 * Colour tweens reach their target through a pair of accessors registered here for the Tinted
 * component. Where a final value is compared exactly, the tween has to land on its target without
 * rounding error.
 */
#include <cmath>

#include "MotionFixture.h"
#include "engine/tween/ColorAccess.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"

namespace {
constexpr float kEps = 1e-4f;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// The least drawing component with a colour, so that colour and fade tweens have a target.
class Tinted : public Component {
public:
    Color color = Color::white();
};

// Both accessors answer false when the object has no Tinted and then leave the colour alone. The
// function returns a value so that a constant can be initialised from it, which runs the
// registration at start-up, once for the process and not once per test.
bool RegisterTinted() {
    ColorAccess::Register(
        [](GameObject* go, Color& c) {
            auto* t = go->GetComponent<Tinted>();
            if (t) c = t->color;
            return t != nullptr;
        },
        [](GameObject* go, const Color& c) {
            auto* t = go->GetComponent<Tinted>();
            if (t) t->color = c;
            return t != nullptr;
        });
    return true;
}
const bool kTintedRegistered = RegisterTinted();
}  // namespace

class TweenTest : public MotionTest {
protected:
    GameObject* go = nullptr;
    void SetUp() override {
        MotionTest::SetUp();
        go = GameObject::Create("mover");
    }
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < Easing::Count; ++i) {
        // The cast relies on the curves being numbered from 0 without gaps.
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, kEps) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, kEps) << Easing::Name(e);
        EXPECT_EQ(Easing::FromName(Easing::Name(e)), e) << Easing::Name(e);
    }
}

TEST(EasingTest, MidValues) {
    // The values follow from the formulas at the given time: InQuad is 0.5 squared, OutExpo is 1 -
    // 2^-5 = 0.96875, and InOutQuad at 0.25 is 2 * 0.0625 = 0.125. InBack dips below zero before
    // it rises.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutCubic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, kEps) << Easing::Name(c.ease) << " at " << c.t;
    // Overshooting curves leave 0..1 on the way.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EasingTest, NamesAsContentWritesThem) {
    EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
    EXPECT_EQ(Easing::FromName("easeOutExpo"), Ease::OutExpo);
    EXPECT_EQ(Easing::FromName("easeInOutQuad"), Ease::InOutQuad);
    EXPECT_EQ(Easing::FromName("easeInCirc"), Ease::InCirc);
    // Case does not matter, and the "ease" prefix may be left out.
    EXPECT_EQ(Easing::FromName("EASEINQUAD"), Ease::InQuad);
    EXPECT_EQ(Easing::FromName("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(Easing::FromName("spring"), Ease::Spring);
    EXPECT_FALSE(Easing::FromName("easeSideways"));
    EXPECT_FALSE(Easing::FromName(""));
    LogCapture log;
    // Where FromName gives no curve, Parse logs the word and answers with the fallback.
    EXPECT_EQ(Easing::Parse("wobbly", Ease::InQuad), Ease::InQuad);
    EXPECT_TRUE(log.Contains("wobbly"));
}

TEST_F(TweenTest, MoveReachesTargetOnItsLastFrameAndCallsBackOnce) {
    int calls = 0;
    Tweens::LocalMove(go->transform(), {3, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { ++calls; });
    Step(15);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.5f, kEps);
    Step(14);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(go->transform()->localPosition().x, 3.0f);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(3, 0, 0));
    Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromTheNextOne) {
    class Starter : public Component {
    public:
        std::function<void()> onDone;
        bool done = false;
        void Update() override {
            // Started inside frame 1, the 0.1 s tween counts its 6 steps from frame 2 and
            // completes on frame 7.
            if (Time::frameCount == 1)
                Tweens::LocalMove(transform(), {1, 0, 0}, 0.1f)->SetEase(Ease::Linear)->OnComplete([this] {
                    done = true;
                });
        }
    };
    auto* s = go->AddComponent<Starter>();
    Step(1);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    Step(5);
    EXPECT_FALSE(s->done);
    Step(1);
    EXPECT_TRUE(s->done);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    TweenArgs args;
    args.position = Vector3{4, 0, 0};
    // 4 units at 2 per second take 2 s, so 60 steps get half way and another 60 finish.
    args.speed = 2.0f;
    args.easeType = Ease::Linear;
    bool done = false;
    args.onComplete = [&] { done = true; };
    Tweens::MoveTo(go, args);
    args.Clear();  // the tween took a copy
    Step(60);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, kEps);
    EXPECT_EQ(StepUntil([&] { return done; }), 60);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float restart = -1, yoyo = -1;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { restart = v; })->SetEase(Ease::Linear)->SetLoops(3);
    auto y = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { yoyo = v; });
    y->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    // The restarting tween is half way through its second loop and the yoyo half way back from 1,
    // so both read 0.5.
    Step(90);  // 1.5 s
    EXPECT_NEAR(restart, 0.5f, kEps);
    EXPECT_NEAR(yoyo, 0.5f, kEps);
    Step(15);  // 1.75 s: the yoyo is on its way back
    EXPECT_NEAR(yoyo, 0.25f, kEps);
    Step(15);
    EXPECT_TRUE(y->isComplete());
    EXPECT_EQ(yoyo, 0.0f);  // an even number of yoyo loops ends at the start
    Step(60);
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    float v = 0;
    auto t = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { v = x; });
    t->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->SetId("pulse");
    Step(600);
    EXPECT_TRUE(t->isActive());
    // Ten seconds, or 20 loops, have not ended it. Killing by id answers how many tweens it
    // stopped, and a killed tween does not count as complete.
    EXPECT_EQ(TweenManager::Kill("pulse"), 1);
    EXPECT_FALSE(t->isActive());
    EXPECT_FALSE(t->isComplete());
}

TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsPaused) {
    float scaled = 0, real = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; })->SetEase(Ease::Linear)->SetUpdate(true);
    Time::timeScale = 0.0f;
    Step(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, kEps);
    // At double speed 15 steps are 0.5 s of game time but 0.25 s of real time, so the real-time
    // tween goes from 0.5 to 0.75.
    Time::timeScale = 2.0f;
    Step(15);
    EXPECT_NEAR(scaled, 0.5f, kEps);
    EXPECT_NEAR(real, 0.75f, kEps);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    Tweens::LocalMove(go->transform(), {1, 0, 0}, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Step(29);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    // Step 45 is 15 steps after the 30-step delay, half of the 0.5 s move.
    Step(16);
    EXPECT_NEAR(go->transform()->localPosition().x, 0.5f, kEps);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesAtOnce) {
    for (float d : {0.0f, -1.0f}) {
        bool done = false;
        // d is also the target x, so the second pass cannot succeed on the position left by the
        // first.
        Tweens::LocalMove(go->transform(), {d, 5, 0}, d)->OnComplete([&] { done = true; });
        Step(1);
        EXPECT_TRUE(done) << d;
        EXPECT_EQ(go->transform()->localPosition(), Vector3(d, 5, 0));
    }
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
    GameObject* other = GameObject::Create("other");
    int calls = 0;
    Tweens::LocalMove(go->transform(), {2, 0, 0}, 1.0f)->OnComplete([&] { ++calls; });
    Tweens::Scale(go->transform(), {2, 2, 2}, 1.0f)->OnComplete([&] { ++calls; });
    Tweens::LocalMove(other->transform(), {2, 0, 0}, 1.0f)->OnComplete([&] { ++calls; });
    Step(10);
    EXPECT_EQ(Tweens::Kill(go), 2);  // both tweens of the object's transform
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(TweenManager::IsTweening(other));
    // The second argument finishes the tween: it jumps to its target and calls back, unlike the
    // plain kill above.
    EXPECT_EQ(TweenManager::KillTarget(other->transform(), true), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(2, 0, 0));
    Step(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCallingBack) {
    bool called = false;
    Tweens::LocalMove(go->transform(), {2, 0, 0}, 0.5f)->OnComplete([&] { called = true; });
    // A value tween has no object of its own; the last argument ties it to go, so it stops when go
    // is destroyed.
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) {}, go)->OnComplete([&] { called = true; });
    Step(5);
    Object::Destroy(go);
    Step(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
}

TEST_F(TweenTest, NewTweenOfTheSameKindReplacesTheRunningOne) {
    std::vector<std::string> done;
    Tweens::LocalMove(go->transform(), {5, 0, 0}, 0.5f)->OnComplete([&] { done.push_back("first move"); });
    Tweens::Scale(go->transform(), {2, 2, 2}, 0.5f)->OnComplete([&] { done.push_back("scale"); });
    Step(10);
    Tweens::LocalMove(go->transform(), {0, 1, 0}, 0.2f)->OnComplete([&] { done.push_back("second move"); });
    // The second move ends on step 10 + 12 = 22 and the scale on step 30. The first move would
    // also have ended on 30, but it was replaced and its callback is dropped.
    Step(40);
    EXPECT_EQ(done, (std::vector<std::string>{"second move", "scale"}));
    EXPECT_NEAR(go->transform()->localPosition().y, 1.0f, kEps);
}

TEST_F(TweenTest, RotateTurnsTheShortWay) {
    go->transform()->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(go->transform(), {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    Step(30);
    // Half of the 20 degrees from 350 to 10 is 360, which may read as just above 0 or just below
    // 360. The long way round would be at 180 here.
    float z = go->transform()->localEulerAngles().z;
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
    Step(30);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, PunchAndShakeEndAtRest) {
    go->transform()->SetLocalPosition({1, 2, 0});
    auto punch = Tweens::PunchScale(go->transform(), {0.3f, 0.3f, 0.3f}, 0.3f);
    auto shake = Tweens::ShakePosition(go->transform(), {0.5f, 0.5f, 0}, 0.3f);
    Step(5);
    EXPECT_NE(go->transform()->localScale(), Vector3::one());
    EXPECT_NE(go->transform()->localPosition(), Vector3(1, 2, 0));
    // A full offset of 0.5 on both axes has length 0.707, so 0.75 bounds the shake.
    EXPECT_LT(Vector3::Distance(go->transform()->localPosition(), {1, 2, 0}), 0.75f);
    Step(13);
    EXPECT_TRUE(punch->isComplete());
    EXPECT_TRUE(shake->isComplete());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 0));
}

TEST_F(TweenTest, ColourAndFadeDriveTheDrawingComponent) {
    auto* tint = go->AddComponent<Tinted>();
    Tweens::ColorTo(go, Color::red(), 0.5f)->SetEase(Ease::Linear);
    Step(15);
    EXPECT_EQ(tint->color, Color(1, 0.5f, 0.5f, 1));
    Step(15);
    EXPECT_EQ(tint->color, Color::red());
    Tweens::Fade(go, 0.0f, 0.5f)->SetEase(Ease::Linear);
    Step(15);
    EXPECT_EQ(tint->color, Color(1, 0, 0, 0.5f));
    // An object without a drawing component is left alone.
    GameObject* plain = GameObject::Create("plain");
    bool done = false;
    // The accessors find nothing to colour, yet the tween still runs out and calls back, so code
    // waiting for it goes on.
    Tweens::ColorTo(plain, Color::blue(), 0.1f)->OnComplete([&] { done = true; });
    Step(10);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, SequencePlacesItemsOnOneTimeline) {
    GameObject* b = GameObject::Create("b");
    auto note = [&](const char* what) { return [this, what] { Note(Str(what, "@", Time::frameCount)); }; };
    auto seq = Tweens::NewSequence();
    // In frames, the "a" move runs from 0 to 30, "b" is joined to its start and ends on 15, the
    // interval reaches 45, where the callback fires, and "c" runs from 45 to 75. The inserted
    // callback is placed by its time on the whole line, 0.1 s or frame 6, whatever its position in
    // the chain.
    seq->Append(Tweens::LocalMove(go->transform(), {1, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete(note("a"))
                    ->shared_from_this())
        ->Join(Tweens::Scale(b->transform(), {2, 2, 2}, 0.25f)->OnComplete(note("b"))->shared_from_this())
        ->AppendInterval(0.25f)
        ->AppendCallback(note("call"))
        ->Append(Tweens::LocalMove(b->transform(), {0, 3, 0}, 0.5f)->OnComplete(note("c"))->shared_from_this())
        ->InsertCallback(0.1f, note("early"));
    seq->OnComplete(note("seq"));
    Step(30);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, kEps);
    Step(90);
    EXPECT_EQ(journal, (std::vector<std::string>{"early@6", "b@15", "a@30", "call@45", "c@75", "seq@75"}));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
}

TEST_F(TweenTest, SequenceStopsWithoutCallbackWhenKilled) {
    bool called = false;
    auto seq = Tweens::NewSequence();
    // The callback is due on step 30; the kill comes after step 10, and the 60 steps that follow
    // run well past that time.
    seq->AppendInterval(0.5f)->AppendCallback([&] { called = true; })->SetId("intro");
    Step(10);
    TweenManager::Kill("intro");
    Step(60);
    EXPECT_FALSE(called);
}
