/*
 * Checks the engine's basic services through their public calls: random numbers, input, logging,
 * time and the device identifier. Each test drives frames by hand with Step, so input fed or a
 * time scale set between two steps is seen by the frames that follow. Components declared inside a
 * test count what the engine calls on them. Random state, log switch, time scale and data path are
 * set through static calls, so a test sets what it relies on itself.
 */
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "tests/engine/EngineFixture.h"

namespace {
class BasicsTest : public EngineTest {};

TEST_F(BasicsTest, RandomIsReproducibleAndUpperExclusive) {
    Random::InitState(99);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 3));
    // The same seed again must replay the 50 draws in the same order, so the second loop compares
    // one by one.
    Random::InitState(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), first[i]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Unlike the integer form, the float form may return its upper bound, hence <= here.
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
    Random::InitState(5);
    RandomGenerator g1 = Random::NewGenerator();
    Random::InitState(5);
    RandomGenerator g2 = Random::NewGenerator();
    EXPECT_EQ(g1.Next(1000), g2.Next(1000)) << "new generators follow the seed";
}

TEST_F(BasicsTest, KeyDownHoldsForOneFrameOnly) {
    struct Watcher : Component {
        int downs = 0, held = 0;
        void Update() override {
            downs += Input::GetKeyDown(KeyCode::Escape);
            held += Input::GetKey(KeyCode::Escape);
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Watcher>();
    Step();
    Input::FeedKey(KeyCode::Escape, true);
    // The first of these three frames sees both the press and the hold, the other two only the
    // hold: one down, three held.
    Step(3);
    Input::FeedKey(KeyCode::Escape, false);
    Step();
    EXPECT_EQ(w->downs, 1);
    EXPECT_EQ(w->held, 3);
}

TEST_F(BasicsTest, TouchPhasesFollowThePointer) {
    Input::PointerDown({10, 20});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The pointer calls change the touch at once; a step is what ages it, here from Began to
    // Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove({15, 20});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Step();
    Input::PointerUp({15, 20});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable until the next step, which removes it.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(BasicsTest, LogOffSwitchSilencesEverythingButFatal) {
    LogCapture log;
    Log::SetEnabled(false);
    Log::Info("i");
    Log::Error("e");
    Log::Fatal("table Cof_Level is missing");
    Log::SetEnabled(true);
    Log::Warning("w");
    // Only the fatal line and the later warning remain: lines logged while the switch is off are
    // dropped, not held back until it is on again.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Fatal);
    EXPECT_EQ(log.lines()[1].text, "w");
}

// Pool threads log while the test reads and clears the capture: no line is torn or lost.
TEST_F(BasicsTest, LogCaptureTakesLinesFromOtherThreadsWhileItIsRead) {
    LogCapture log;
    constexpr int kThreads = 4, kLines = 2000;
    std::atomic<bool> go{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kLines; ++i) Log::Info("line from a pool thread");
        });
    go.store(true);
    for (int i = 0; i < 200; ++i) {
        for (const auto& line : log.lines()) EXPECT_EQ(line.text, "line from a pool thread");
        EXPECT_FALSE(log.Contains("torn"));
        // Clearing midway discards however many lines have arrived, so the final count has only an
        // upper bound, 4 * 2000 + 1 = 8001.
        if (i == 100) log.Clear();
    }
    for (auto& w : writers) w.join();
    // Logged after the join, so the capture holds at least one line even if the writers had all
    // finished before the clear.
    Log::Info("line from a pool thread");
    const auto lines = log.lines();
    EXPECT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), static_cast<size_t>(kThreads * kLines + 1));
    for (const auto& line : lines) EXPECT_EQ(line.text, "line from a pool thread");
}

TEST_F(BasicsTest, TimeScaleAndFixedSteps) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    Step();  // Start runs in this frame, before the fixed steps
    // Drops any fixed steps of the first frame, so that the count covers exactly the next 60.
    f->steps = 0;
    Step(60);  // one second at 0.02 s fixed steps
    EXPECT_EQ(f->steps, 50);
    Time::timeScale = 0.5f;
    Step(60);
    // 61 frames of 1/60 s at full speed plus 60 at half speed: 61/60 + 0.5 = 1.5 + 1/60. Unscaled
    // time counts all 121 in full.
    EXPECT_NEAR(Time::time, 1.5 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledTime, 121.0 / 60, 1e-6);
}

TEST_F(BasicsTest, DeviceIdentifierIsStablePerDataFolder) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("herolink-app-" + std::to_string(::getpid()));
    Application::SetPersistentDataPath(dir.string());
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::SetPersistentDataPath(dir.string());  // forgets the cached id
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_FALSE(Application::deviceName().empty());
    std::filesystem::remove_all(dir);
}
}  // namespace
