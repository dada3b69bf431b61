/*
 * Drives the timer manager and the pausable game clock frame by frame with chosen step lengths. A
 * test adds timers, steps the engine, and reads what the callbacks left in a shared list. Timers
 * may follow the unscaled, scaled or fixed clock, and the tests stop one clock to show which
 * timers stand still with it. Finished records go into a pool and are used again, so handles are
 * checked for staying tied to their own timer.
 */
#include "core/NetworkFrame/TimeManager.h"
#include "core/NetworkFrame/TimerEventMgr.h"
#include "engine/time/Time.h"
#include "tests/core/CoreFixture.h"

namespace {
using namespace NetworkFrame;

class TimerTest : public CoreTest {
protected:
    TimerEventMgr* mgr = nullptr;
    std::vector<double> fired;
    void SetUp() override {
        CoreTest::SetUp();
        mgr = TimerEventMgr::Instance();
        Step();  // the manager's first frame
    }
    Callback<> Note() {
        // Notes the unscaled time whatever clock the timer uses, so tests of the other clocks look
        // only at how many entries there are.
        return [this] { fired.push_back(Time::unscaledTime); };
    }
};

TEST_F(TimerTest, RepeatsAtItsDelayThenCompletesOnce) {
    int completed = 0;
    double start = Time::unscaledTime;
    // The interval of -1 falls back to the delay, so the three runs come at about 1, 2 and 3
    // seconds. The 200 steps cover ten seconds, enough to show that no fourth run follows.
    mgr->Add(1.0f, Note(), [&] { ++completed; }, 3, -1.0f, TimeType::Unscaled);
    Step(200, 0.05f);
    ASSERT_EQ(fired.size(), 3u);
    // A timer fires on the first frame at or after its due time, so it can be up to one 0.05 s
    // frame late; the extra 0.001 covers rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fired[i] - start, i + 1.0, 0.051);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mgr->ActiveList().empty());
    EXPECT_EQ(mgr->PoolList().size(), 1u);
}

TEST_F(TimerTest, ALateTimerCatchesUpOncePerFrameUnlessTooLate) {
    mgr->Add(0.2f, Note(), 0, 0.2f, TimeType::Unscaled);
    Step(1, 0.21f);
    ASSERT_EQ(fired.size(), 1u);  // due next at 0.4
    Step(1, 0.5f);                // 0.71: late, fires now and on each next frame until caught up
    EXPECT_EQ(fired.size(), 2u);
    Step(1, 0.01f);               // 0.72 >= 0.6
    EXPECT_EQ(fired.size(), 3u);
    Step(1, 0.01f);               // 0.73 < 0.8
    EXPECT_EQ(fired.size(), 3u);

    Step(1, 2.5f);                // 3.23: more than 2 s late, fires once and restarts from here
    EXPECT_EQ(fired.size(), 4u);
    Step(1, 0.15f);               // 3.38 < 3.43
    EXPECT_EQ(fired.size(), 4u);
    // 3.48 is past 3.43, the due time counted from the late run at 3.23.
    Step(1, 0.1f);
    EXPECT_EQ(fired.size(), 5u);
}

TEST_F(TimerTest, CancelInsideItsCallbackStopsItAndASecondCancelWarns) {
    TimerHandle handle;
    int completed = 0;
    // The callback reads handle by reference. It runs only in a later step, when the assignment
    // has already been made.
    handle = mgr->Add(0.0f, [&] { fired.push_back(0); mgr->Cancel(handle); }, [&] { ++completed; }, 0, 0.1f,
                      TimeType::Unscaled);
    Step(10, 0.1f);
    EXPECT_EQ(fired.size(), 1u);
    // Cancelling is not completing, so the completion callback stays silent.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(mgr->ActiveList().empty());
    LogCapture log;
    mgr->Cancel(handle);
    EXPECT_TRUE(log.Contains("Timer was already removed!"));
}

TEST_F(TimerTest, AStaleHandleCancelsNothingWhenItsRecordIsReused) {
    TimerHandle old = mgr->Add(0.0f, Note(), TimeType::Unscaled);
    Step();
    ASSERT_EQ(fired.size(), 1u);
    TimerHandle fresh = mgr->Add(0.0f, Note(), TimeType::Unscaled);
    EXPECT_EQ(fresh.Get(), mgr->ActiveList().front().get());  // the pooled record came back
    // Both handles point at the same record, so only the growing id tells them apart. That is why
    // cancelling through the old one leaves the new timer running.
    EXPECT_GT(fresh.Id(), old.Id());
    EXPECT_FALSE(old.IsActive());
    mgr->Cancel(old);
    Step();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerTest, ATimerAddedInsideACallbackFirstRunsNextFrame) {
    // The inner timer has no delay and is due at once. Were it run in the same pass, a callback
    // that keeps adding such timers would never let the frame end.
    mgr->Add(0.0f, [&] { mgr->Add(0.0f, [&] { fired.push_back(2); }, TimeType::Unscaled); fired.push_back(1); },
             TimeType::Unscaled);
    Step();
    EXPECT_EQ(fired, (std::vector<double>{1}));
    Step();
    EXPECT_EQ(fired, (std::vector<double>{1, 2}));
}

TEST_F(TimerTest, ClocksAndArgumentsAndBadAdds) {
    std::vector<int> args;
    mgr->Add(0.5f, Note(), TimeType::Scaled);
    // any_cast needs exactly the stored type, so the argument is an int on both sides.
    mgr->Add(0.5f, [&](std::any a) { args.push_back(std::any_cast<int>(a)); }, std::any(42), TimeType::Unscaled);
    // With the scale at 0 the scaled clock stands still, while the unscaled timer passes its 0.5 s
    // within the 60 frames.
    Time::timeScale = 0.0f;
    Step(60);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(args, std::vector<int>{42});
    Time::timeScale = 1.0f;
    Step(60);
    EXPECT_EQ(fired.size(), 1u);

    LogCapture log;
    EXPECT_FALSE(mgr->Add(1.0f, Callback<>(), TimeType::Unscaled));
    EXPECT_TRUE(log.Contains("Failed to add timer, callback is null!"));
    // Negative values are raised to zero: the interval of -5 falls back to the delay of -3, which
    // itself becomes 0.
    TimerHandle negative = mgr->Add(-3.0f, Note(), -2, -5.0f, TimeType::Unscaled);
    EXPECT_EQ(negative.Get()->Iterations(), 0);
    EXPECT_EQ(negative.Get()->Interval(), 0.0f);
}

TEST_F(TimerTest, FixedClockStandsStillWhileTheGameIsPaused) {
    TimeManager* tm = TimeManager::Instance();
    int raised = 0;
    tm->OnPauseEvent.Add([&](bool) { ++raised; });
    Step(60);
    tm->SetIsPaused(true);
    // Repeating the current state raises no event, so the count stays at 1.
    tm->SetIsPaused(true);
    EXPECT_EQ(raised, 1);
    float frozen = tm->FixedTime();
    tm->OnApplicationFocus(false);
    Step(60);
    tm->OnApplicationFocus(true);
    EXPECT_FLOAT_EQ(tm->FixedTime(), frozen);
    float buff = tm->BuffFixedTime();
    Step(30);
    EXPECT_FLOAT_EQ(tm->BuffFixedTime(), buff);  // focus back, but the game's pause holds
    tm->SetIsPaused(false);
    // The clock goes on from the frozen value, without a jump over the time spent paused.
    EXPECT_NEAR(tm->FixedTime(), frozen, 1e-4);
    Step(30);
    EXPECT_NEAR(tm->FixedTime(), frozen + 0.5f, 1e-3);
    EXPECT_NEAR(tm->BuffFixedTime(), buff + 0.5f, 1e-3);

    mgr->Add(1.0f, Note(), TimeType::Fixed);
    tm->SetIsPaused(true);
    Step(120);
    EXPECT_TRUE(fired.empty());
    tm->SetIsPaused(false);
    // One frame more than a second, so that rounding in the summed steps cannot leave the timer
    // just short of its due time.
    Step(61);
    EXPECT_EQ(fired.size(), 1u);
}
}  // namespace
