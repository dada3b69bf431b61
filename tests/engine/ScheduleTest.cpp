/*
 * Checks the two ways of running code later: delayed calls made with Invoke, and routines that
 * pause at co_await. Both belong to a component and move on as the engine steps, so the tests
 * count frames of 1/60 s to find the one in which something runs; 0.5 s is 30 frames. They differ
 * when the object is deactivated: delayed calls go on, routines stop for good. Destroying the
 * component ends both.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/schedule/DelayedCalls.h"

namespace {
using Journal = std::vector<std::string>;

struct Host : Component {
    Journal journal;
};

class ScheduleTest : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void Note(const std::string& s) { host->journal.push_back(s); }
};

TEST_F(ScheduleTest, DueCallsRunByDueTimeThenBySchedulingOrder) {
    host->Invoke("late", 0.05f, [this] { Note("late"); });
    host->Invoke("tieA", 0.02f, [this] { Note("tieA"); });
    host->Invoke("tieB", 0.02f, [this] { Note("tieB"); });
    host->Invoke("early", 0.01f, [this] { Note("early"); });
    Step(1, 0.1f);  // all due in one frame
    // tieA and tieB are both due at 0.02 s, so the order in which they were scheduled decides.
    EXPECT_EQ(host->journal, (Journal{"early", "tieA", "tieB", "late"}));
}

TEST_F(ScheduleTest, RepeatingWithFirstDelayZeroRunsInTheSameFrame) {
    struct Starter : Component {
        int calls = 0;
        void Update() override {
            // The frame test makes this schedule once. Updates come before the pass over delayed
            // calls, so a delay of zero is due in the same frame.
            if (Time::frameCount == 1) InvokeRepeating("tick", 0.0f, 0.5f, [this] { ++calls; });
        }
    };
    auto* s = host->gameObject()->AddComponent<Starter>();
    Step();
    EXPECT_EQ(s->calls, 1);
    Step(29);  // 0.5 s later
    EXPECT_EQ(s->calls, 1);
    // So far 29/60, about 0.483 s, has passed since the first call; this step completes the 0.5 s.
    Step(1);
    EXPECT_EQ(s->calls, 2);
}

TEST_F(ScheduleTest, CallScheduledInsideThePassWaitsForTheNextFrame) {
    host->Invoke("outer", 0.0f, [this] {
        Note("outer");
        // Already due by time, yet it must wait: if a pass took in calls added during it, one that
        // rescheduled itself with no delay would never let the frame end.
        host->Invoke("inner", 0.0f, [this] { Note("inner"); });
    });
    Step();
    EXPECT_EQ(host->journal, (Journal{"outer"}));
    Step();
    EXPECT_EQ(host->journal, (Journal{"outer", "inner"}));
}

TEST_F(ScheduleTest, CallsSurviveDeactivationAndDieWithTheComponent) {
    host->Invoke("a", 0.1f, [this] { Note("a"); });
    host->gameObject()->SetActive(false);
    // Ten steps are about 0.167 s, well past the delay of 0.1 s.
    Step(10);
    EXPECT_EQ(host->journal, (Journal{"a"}));

    int ran = 0;
    // Counts in a local variable, because Note would write into the host that is destroyed below.
    host->Invoke("b", 0.1f, [&ran] { ++ran; });
    Object::Destroy(host);
    Step(10);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(DelayedCalls::Count(), 0u);
}

TEST_F(ScheduleTest, CancelByNameAndFromInsideARepeatingCall) {
    int a = 0, b = 0;
    host->Invoke("a", 0.1f, [&a] { ++a; });
    host->Invoke("b", 0.1f, [&b] { ++b; });
    EXPECT_TRUE(host->IsInvoking("a"));
    host->CancelInvoke("a");
    EXPECT_FALSE(host->IsInvoking("a"));
    // Without a name the question covers any pending call, and "b" is still waiting.
    EXPECT_TRUE(host->IsInvoking());

    int reps = 0;
    host->InvokeRepeating("rep", 0.0f, 0.1f, [&] {
        // The call removes itself while it is running, so the scheduler has to cope with losing
        // its current entry. The 60 steps would leave room for about ten runs.
        if (++reps == 3) host->CancelInvoke("rep");
    });
    Step(60);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(reps, 3);
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(ScheduleTest, DelayedCallsUseScaledTime) {
    int ran = 0;
    host->Invoke("a", 0.5f, [&ran] { ++ran; });
    Time::timeScale = 0.0f;
    Step(120);
    EXPECT_EQ(ran, 0);
    Time::timeScale = 1.0f;
    // The 120 frames at scale 0 added nothing to the wait. 0.5 s needs 30 frames, and one more
    // leaves room for rounding.
    Step(31);
    EXPECT_EQ(ran, 1);
}

TEST_F(ScheduleTest, InvokeMacroNamesTheCallAfterTheMethod) {
    struct Board : Component {
        int steps = 0;
        void InvokeAtkNext() { ++steps; }
        void Plan() { INVOKE(InvokeAtkNext, 0.2f); }
    };
    auto* b = host->gameObject()->AddComponent<Board>();
    b->Plan();
    EXPECT_TRUE(b->IsInvoking("InvokeAtkNext"));
    // 0.2 s is 12 frames, with one to spare for rounding.
    Step(13);
    EXPECT_EQ(b->steps, 1);
}

// --- routines ----------------------------------------------------------------------------

struct Runner : Component {
    Journal journal;
    bool flag = false;
    Routine Steps() {
        journal.push_back("first");
        co_await NextFrame{};
        journal.push_back("second");
        co_await WaitForSeconds{0.5f};
        journal.push_back("after 0.5s");
        // The flag is read through this when the condition is tested, so a change made after the
        // wait began still ends it.
        co_await WaitUntil{[this] { return flag; }};
        journal.push_back("flag");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime{0.25f};
        journal.push_back("real");
    }
    Routine Inner() {
        journal.push_back("inner start");
        co_await WaitForSeconds{0.1f};
        journal.push_back("inner end");
    }
    Routine Outer() {
        // The outer routine goes on only once the inner one has finished, including the inner
        // one's own waits.
        co_await Inner();
        journal.push_back("outer after inner");
    }
    Routine Forever() {
        // Has no end of its own, so it runs until it is stopped or loses its owner.
        while (true) {
            journal.push_back("tick");
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public EngineTest {
protected:
    Runner* r = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        r = GameObject::Create("R")->AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCallThenWaitsAsAsked) {
    r->StartCoroutine(r->Steps());
    EXPECT_EQ(r->journal, (Journal{"first"}));
    Step();
    EXPECT_EQ(r->journal.back(), "second");
    // The wait began in the step that noted "second"; 29 frames fall short of 0.5 s and the next
    // one reaches it.
    Step(29);
    EXPECT_EQ(r->journal.size(), 2u);
    Step();
    EXPECT_EQ(r->journal.back(), "after 0.5s");
    r->flag = true;
    Step();
    EXPECT_EQ(r->journal.back(), "flag");
    EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST_F(RoutineTest, RealTimeWaitsIgnoreTheTimeScale) {
    Time::timeScale = 0.0f;
    r->StartCoroutine(r->Real());
    Step(15);
    EXPECT_EQ(r->journal, (Journal{"real"}));
}

TEST_F(RoutineTest, DeactivationStopsSilentlyAndForGood) {
    r->StartCoroutine(r->Forever());
    Step(2);
    r->gameObject()->SetActive(false);
    Step(3);
    r->gameObject()->SetActive(true);
    Step(3);
    // One tick comes from the start call and two from the steps before deactivation.
    EXPECT_EQ(r->journal.size(), 3u) << "the routine does not come back with the object";
}

TEST_F(RoutineTest, DestroyedOwnerStopsItsRoutines) {
    r->StartCoroutine(r->Forever());
    Object::Destroy(r);
    Step(3);
    EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndNestedRoutines) {
    RoutineHandle h = r->StartCoroutine(r->Forever());
    EXPECT_TRUE(h.IsRunning());
    r->StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->journal.back(), "inner start");
    Step(6);
    EXPECT_EQ(r->journal.back(), "inner end");
    // The inner routine ended in the sixth frame, 0.1 s after its start; the outer one resumes a
    // frame later, not in the same one.
    Step(1);
    EXPECT_EQ(r->journal.back(), "outer after inner");
}

TEST_F(RoutineTest, StartOnAnInactiveObjectFails) {
    LogCapture log;
    r->gameObject()->SetActive(false);
    RoutineHandle h = r->StartCoroutine(r->Forever());
    EXPECT_FALSE(h);
    // Calling Forever only makes the routine. Its body starts in StartCoroutine, so a refused
    // start leaves no first tick.
    EXPECT_TRUE(r->journal.empty());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    struct Self : Component {
        RoutineHandle h;
        int ran = 0;
        Routine Run() {
            ++ran;
            co_await NextFrame{};
            ++ran;
            // Must come after the first wait: the first segment runs inside StartCoroutine, before
            // the returned handle is stored in h. The stop does not cut off the running segment;
            // it goes on to the next co_await and is not resumed, so ran stays at 2.
            StopCoroutine(h);
            co_await NextFrame{};
            ++ran;
        }
    };
    auto* s = r->gameObject()->AddComponent<Self>();
    s->h = s->StartCoroutine(s->Run());
    Step(5);
    EXPECT_EQ(s->ran, 2);
}
}  // namespace
