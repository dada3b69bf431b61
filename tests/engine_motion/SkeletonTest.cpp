/*
 * Checks skeleton data, the animation state that plays it, the player around that state, and the
 * keyframed animator. Most state tests start animations on a bare state, step it with Run and
 * compare the journal, where Listen's callbacks write the frame number, the callback and the
 * animation or event name. The expected lines therefore fix both timing and order: at 60 steps a
 * second, an event at 0.3 s shows up on frame 18. The last tests parse bad data and load the
 * packaged skeletons.
 */
#include "MotionFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonPlayer.h"

namespace {
// The events of "xuli3lian" are listed out of time order, so the tests that expect skill_1,
// skill_2, skill_3 also show that events fire by time and not by position. "flash" has zero length
// and covers an animation that ends where it begins.
const char* kHero = R"({
  "name": "hero_test_SkeletonData",
  "skins": [{"name": "default"}, {"name": "red", "tint": "#ff0000"}],
  "animations": {
    "daiji": {"duration": 1.0, "frames": ["a", "b", "c", "d"]},
    "putong": {"duration": 0.5},
    "xuli3lian": {"duration": 1.2, "events": [
        {"name": "skill_3", "time": 0.9}, {"name": "skill_1", "time": 0.3}, {"name": "skill_2", "time": 0.6}]},
    "flash": {"duration": 0.0, "events": [{"name": "hit", "time": 0.0}]}
  }
})";

std::shared_ptr<SkeletonData> HeroData() {
    std::string error;
    auto d = SkeletonData::Parse(kHero, "test", error);
    EXPECT_TRUE(d) << error;
    return d;
}
}  // namespace

class SkeletonTest : public MotionTest {
protected:
    // Must stay above state: members are initialised in declaration order, and state is built from
    // this pointer.
    std::shared_ptr<SkeletonData> data = HeroData();
    AnimationState state{data};

    void SetUp() override {
        MotionTest::SetUp();
        Listen(state);
    }
    // Writes every callback as "<frame>:<what> <animation>".
    void Listen(AnimationState& s) {
        // The handler keeps the bare pointer what, so callers must pass text that outlives the
        // state, such as a literal.
        auto rec = [this](const char* what) {
            return [this, what](TrackEntry& e) { Note(Str(Time::frameCount, ":", what, " ", e.animationName())); };
        };
        s.AddStart(rec("start"));
        s.AddEnd(rec("end"));
        s.AddComplete(rec("complete"));
        s.AddEvent([this](TrackEntry&, const EventData& ev) { Note(Str(Time::frameCount, ":event ", ev.name)); });
    }
    // Steps the bare state the way a skeleton component would.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The engine steps first so that deltaTime and frameCount already belong to this frame
            // when the update and its callbacks read them. The first update is thus stamped 1,
            // while a SetAnimation before Run is stamped 0.
            Step();
            state.Update(Time::deltaTime);
        }
    }
    using Lines = std::vector<std::string>;
};

TEST_F(SkeletonTest, EventsAndCompletionFireAtTheirDataTimesInOrder) {
    state.SetAnimation(0, "xuli3lian", false);
    Run(100);
    EXPECT_EQ(journal, (Lines{"0:start xuli3lian", "18:event skill_1", "36:event skill_2", "54:event skill_3",
                              "72:complete xuli3lian"}));
}

TEST_F(SkeletonTest, QueuedAnimationFollowsInDefinedOrderAndKeepsItsTimes) {
    state.SetAnimation(0, "putong", false);
    // With a delay of 0 the queued entry starts when "putong" completes, at 0.5 s or frame 30. Its
    // event at 0.3 s then falls on frame 30 + 18 = 48.
    state.AddAnimation(0, "xuli3lian", false, 0);
    Run(60);
    EXPECT_EQ(journal, (Lines{"0:start putong", "30:complete putong", "30:end putong", "30:start xuli3lian",
                              "48:event skill_1"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "xuli3lian");
}

TEST_F(SkeletonTest, LoopingCompletesEveryLoopAndQueueWaitsForTheLoopEnd) {
    state.SetAnimation(0, "daiji", true);
    Run(90);
    // Queued on frame 90, in the middle of the second loop, so it waits for that loop to close on
    // frame 120. "putong" gets no end line, since nothing replaces it.
    state.AddAnimation(0, "putong", false, 0);
    Run(60);
    EXPECT_EQ(journal, (Lines{"0:start daiji", "60:complete daiji", "120:complete daiji", "120:end daiji",
                              "120:start putong", "150:complete putong"}));
}

TEST_F(SkeletonTest, SetAnimationEndsTheOldEntryBeforeStartingTheNew) {
    state.SetAnimation(0, "daiji", true);
    Run(10);
    // Replacing a running entry ends it without a complete line, as it was cut off 10 frames into
    // 60.
    TrackEntry* e = state.SetAnimation(0, "putong", false);
    ASSERT_TRUE(e);
    EXPECT_EQ(journal, (Lines{"0:start daiji", "10:end daiji", "10:start putong"}));
    state.ClearTrack(0);
    EXPECT_EQ(journal.back(), "10:end putong");
    EXPECT_FALSE(state.GetCurrent(0));
}

TEST_F(SkeletonTest, TimeScalesSpeedUpEventsAndCompletion) {
    state.timeScale = 2.0f;
    state.SetAnimation(0, "xuli3lian", false)->timeScale = 1.5f;  // 3x in all
    // At three times the speed 0.3 s passes in 0.1 s, or 6 steps, and the full 1.2 s in 24.
    Run(30);
    EXPECT_EQ(journal, (Lines{"0:start xuli3lian", "6:event skill_1", "12:event skill_2", "18:event skill_3",
                              "24:complete xuli3lian"}));
}

TEST_F(SkeletonTest, HandlerMayStartTheNextAnimationFromCompletion) {
    // Added after the recorder from Listen, so the complete line is written before this handler
    // switches animations and causes the end and start lines on the same frame.
    state.AddComplete([this](TrackEntry& e) {
        if (e.animationName() == "putong") state.SetAnimation(0, "daiji", true);
    });
    state.SetAnimation(0, "putong", false);
    Run(31);
    EXPECT_EQ(journal, (Lines{"0:start putong", "30:complete putong", "30:end putong", "30:start daiji"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "daiji");
}

TEST_F(SkeletonTest, ZeroLengthAnimationFiresItsEventAndCompletesOnce) {
    state.SetAnimation(0, "flash", false);
    Run(5);
    EXPECT_EQ(journal, (Lines{"0:start flash", "1:event hit", "1:complete flash"}));
}

TEST_F(SkeletonTest, UnknownAnimationKeepsWhatPlays) {
    state.SetAnimation(0, "daiji", true);
    LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.Contains("dance"));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "daiji");
}

TEST_F(SkeletonTest, TracksRunSideBySide) {
    state.SetAnimation(0, "daiji", true);
    // Starting on a second track does not end the entry on the first. After 30 steps only the 0.5
    // s animation has completed.
    state.SetAnimation(1, "putong", false);
    Run(30);
    EXPECT_EQ(journal, (Lines{"0:start daiji", "0:start putong", "30:complete putong"}));
}

TEST_F(SkeletonTest, PlayerSkinsDataSwapAndFrames) {
    SkeletonPlayer player;
    player.skeletonDataAsset = data;
    player.initialSkinName = "red";
    player.startingAnimation = "daiji";
    player.Initialize(true);
    player.SetActive(true);
    EXPECT_EQ(player.skin(), "red");
    EXPECT_EQ(player.SkinTint(), Color::red());
    LogCapture log;
    EXPECT_FALSE(player.SetSkin("gold"));
    EXPECT_EQ(player.skin(), "red");
    EXPECT_TRUE(player.SetSkin("default"));

    EXPECT_EQ(player.CurrentFrame(), 0);
    Step(30);  // half of daiji: the third of four frames
    EXPECT_EQ(player.CurrentFrame(), 2);

    int completes = 0;
    player.state().AddComplete([&](TrackEntry&) { ++completes; });
    auto other = std::make_shared<SkeletonData>(*data);
    other->name = "other";
    player.SetSkeletonData(other);  // a fresh state: listeners must be hooked up again
    Step(120);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(player.state().data()->name, "other");
    // The skin in use before the swap was "default"; getting "red" shows that initialSkinName is
    // applied again to the new data.
    EXPECT_EQ(player.skin(), "red");
}

TEST_F(SkeletonTest, EntrySetDuringAFrameCountsFromTheNextFrame) {
    SkeletonPlayer player;
    player.SetSkeletonData(data);
    player.SetActive(true);
    Listen(player.state());
    class Trigger : public Component {
    public:
        SkeletonPlayer* p = nullptr;
        void Update() override {
            // Runs inside frame 2. If the entry were also advanced by that frame it would complete
            // on 31; the expected 32 gives it 30 full steps.
            if (Time::frameCount == 2) p->state().SetAnimation(0, "putong", false);
        }
    };
    GameObject::Create("t")->AddComponent<Trigger>()->p = &player;
    Step(40);
    EXPECT_EQ(journal, (Lines{"2:start putong", "32:complete putong"}));
}

TEST(SkeletonDataTest, BadDataIsRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"animations": {"a": {}}})", "needs a duration"},
        {R"({"animations": {"a": {"duration": -1}}})", "needs a duration"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"name": "x", "time": 2}]}}})", "outside animation"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})", "without a name"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(c.json, "Spine/bad", error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("Spine/bad"), std::string::npos) << error;
    }
}

class AnimatorTest : public MotionTest {};

TEST_F(AnimatorTest, PlaysKeyframedStatesAndRestartsOnEnable) {
    std::string error;
    // A curve with a path drives the child of that name, one without a path drives the animator's
    // own object. The first number of each key is its time.
    auto c = AnimatorController::Parse(R"({"defaultState": "show", "states": {
        "show": {"length": 0.5, "curves": [
            {"path": "layer", "property": "position", "keys": [[0, 0, 0, 0], [0.5, 100, 0, 0]]},
            {"path": "layer", "property": "active", "keys": [[0, 0], [0.25, 1]]}]},
        "spin": {"length": 1.0, "loop": true, "curves": [
            {"property": "scale", "keys": [[0, 1, 1, 1], [1, 3, 3, 3]]}]}}})",
                                       "Animators/test", error);
    ASSERT_TRUE(c) << error;
    GameObject* root = GameObject::Create("root");
    GameObject* layer = GameObject::Create("layer", root);
    root->SetActive(false);
    auto* anim = root->AddComponent<Animator>();
    anim->controller = c;
    root->SetActive(true);  // enabling starts the default state
    EXPECT_EQ(anim->currentState(), "show");
    EXPECT_FALSE(layer->activeSelf());
    // 0.25 s reaches the second key of the active curve and half of the 0.5 s move from 0 to 100.
    Step(15);
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_NEAR(layer->transform()->localPosition().x, 50.0f, 1e-3f);
    // 0.75 s in all is past the 0.5 s length: the state does not loop, so it stops and holds its
    // last key exactly.
    Step(30);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(layer->transform()->localPosition().x, 100.0f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(layer->transform()->localPosition().x, 0.0f);

    anim->speed = 2.0f;
    EXPECT_TRUE(anim->Play("spin"));
    Step(45);  // 1.5 s of state time: half way through the second loop
    EXPECT_NEAR(root->transform()->localScale().x, 2.0f, 1e-3f);
    LogCapture log;
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_EQ(anim->currentState(), "spin");
}

TEST(AnimatorControllerTest, BadCurvesAreRefused) {
    std::string error;
    EXPECT_FALSE(AnimatorController::Parse(R"({"states": {"a": {"curves": [{"property": "wobble"}]}}})", "x", error));
    EXPECT_NE(error.find("unknown property"), std::string::npos);
    // A scale key needs a time and three values; this one has a time and a single value.
    EXPECT_FALSE(AnimatorController::Parse(
        R"({"states": {"a": {"curves": [{"property": "scale", "keys": [[0, 1]]}]}}})", "x", error));
    EXPECT_NE(error.find("3 values"), std::string::npos);
}

// The packaged figures carry what the game's timing relies on.
TEST(PackagedSkeletonTest, HeroStrikeAndEveryFigureLoad) {
    auto hero = SkeletonData::Load("Spine/hero_3001_SkeletonData");
    ASSERT_TRUE(hero);
    const AnimationData* strike = hero->FindAnimation("xuli3lian");
    ASSERT_TRUE(strike);
    // Asserted rather than expected, because the next checks index into the list.
    ASSERT_EQ(strike->events.size(), 3u);
    EXPECT_EQ(strike->events[0].name, "skill_1");
    EXPECT_EQ(strike->events[2].name, "skill_3");
    for (const char* a : {"daiji", "putong3lian_1_1", "putong3lian_3_3", "daoju_jian_2", "siwangdaodi", "shengli_1"})
        EXPECT_TRUE(hero->FindAnimation(a)) << a;
    auto enemy = SkeletonData::Load("Spine/enemy_5001_SkeletonData");
    ASSERT_TRUE(enemy);
    for (const char* a : {"daiji", "fanu", "jingkong", "gongji"}) EXPECT_TRUE(enemy->FindAnimation(a)) << a;
    auto splat = SkeletonData::Load("Spine/sw_tx_SkeletonData");
    ASSERT_TRUE(splat);
    EXPECT_TRUE(splat->FindSkin("tx_5"));
    for (int e = 4001; e <= 4014; ++e)
        EXPECT_TRUE(SkeletonData::Load(Str("Spine/elite_", e, "_SkeletonData"))) << e;
}
