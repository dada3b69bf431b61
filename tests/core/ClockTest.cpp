/*
 * Checks the server clock, the countdown built on its ticks, and the conversions between DateTime,
 * time stamps and ISO text. Time passes only through Step, so the tests choose the frame count and
 * length and can expect exact values. The fixed zone lets local times be written out as constants.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/TimeTool.h"
#include "core/TimeUpdate.h"
#include "core/Timer.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreFixture.h"

namespace {
// Runs with the device in a zone of UTC+8 so that local times are known; the process's own zone
// comes back afterwards.
class ClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        const char* zone = std::getenv("TZ");
        // Copied into a string because setenv may invalidate getenv's pointer; nullopt keeps an
        // unset TZ apart from an empty one.
        savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
        // POSIX zone strings count hours west of Greenwich, so -8 means UTC+8. The C library takes
        // up the change with tzset.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override {
        if (savedZone_) setenv("TZ", savedZone_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        CoreTest::TearDown();
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(ClockTest, TheServerClockMovesByTheRealSecondsThatPassed) {
    int ticks = 0;
    int listener = TimeUpdate::secondUpdate().Add([&] { ++ticks; });
    GameObject::Create("clock")->AddComponent<TimeUpdate>();
    Step(90);
    EXPECT_EQ(ServerState::server_time, DateTime::MinValue());  // no reply yet: the clock stands
    EXPECT_EQ(ticks, 2);

    DateTime noon = DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local);
    ServerState::server_time = noon;
    Step(120);
    EXPECT_EQ((ServerState::server_time - noon) / DateTime::TicksPerSecond, 2);
    // Frames of 0.7 s: each one-second wait ends 1.4 s after it began, so counting one second a
    // pass would move the clock 10 s in these 14; it follows the real time instead.
    DateTime before = ServerState::server_time;
    Step(20, 0.7f);
    int64_t moved = (ServerState::server_time - before) / DateTime::TicksPerSecond;
    // 20 frames of 0.7 s make 14 s; 13 is accepted too, as the last wait may still be running.
    EXPECT_GE(moved, 13);
    EXPECT_LE(moved, 14);
    // The listener holds a reference to the local ticks, so it must be gone before the test
    // returns.
    TimeUpdate::secondUpdate().Remove(listener);
}

TEST_F(ClockTest, ACountDownShowsMinutesAndSecondsWithoutHours) {
    // The server clock stands still at MinValue, so it needs a start time here.
    ServerState::server_time = DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local);
    GameObject* go = GameObject::Create("countdown");
    Text* text = go->AddComponent<Text>();
    Timer* timer = go->AddComponent<Timer>();
    GameObject::Create("clock")->AddComponent<TimeUpdate>();
    EXPECT_EQ(timer->shownText(), "");
    timer->UpdateTimeDisplay();
    EXPECT_EQ(timer->shownText(), "00:00");  // never set
    timer->SetDowncountTimeSec(3725);
    EXPECT_EQ(text->text(), "02:05");
    Step(61);  // one tick of the clock moves it on
    EXPECT_EQ(text->text(), "02:04");
    // A negative time is shown as zero, at once and without a tick.
    timer->SetDowncountTimeSec(-5);
    EXPECT_EQ(text->text(), "00:00");
}

TEST_F(ClockTest, TimeStampsCountFrom1970) {
    DateTime epoch(DateTime::UnixEpochTicks, DateTime::Kind::Utc);
    EXPECT_EQ(TimeTool::GetTimeStamp(true, epoch.AddSeconds(1)), 1);
    EXPECT_EQ(TimeTool::GetTimeStamp(false, epoch.AddSeconds(1)), 1000);
    EXPECT_EQ(TimeTool::GetTimeStamp(true, epoch.AddTicks(DateTime::TicksPerSecond / 2)), 0);  // half to even
    EXPECT_EQ(TimeTool::GetTimeStamp(true, epoch.AddTicks(DateTime::TicksPerSecond * 3 / 2)), 2);
    DateTime localNoon = DateTime::From(1970, 1, 2, 12, 0, 0, DateTime::Kind::Local);
    // The stamp is that of local midnight: 2 January 00:00 at UTC+8 is 1 January 16:00 UTC, or
    // 57600 s.
    EXPECT_EQ(TimeTool::GetTimeToday(true, localNoon), 86400 - 8 * 3600);
    EXPECT_EQ(TimeTool::TimeStampToTime(3600, true), DateTime::From(1970, 1, 1, 9, 0, 0, DateTime::Kind::Local));
}

TEST_F(ClockTest, DateTimesWriteAndReadInIsoForm) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // A tick is 100 ns, so 5'000'000 ticks print as .5 and a single one needs all seven decimals;
    // trailing zeros are left out. MinValue carries no offset.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::From(2024, 2, 29, 23, 59, 58, DateTime::Kind::Local).AddTicks(5'000'000), "2024-02-29T23:59:58.5+08:00"},
        {DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local).AddTicks(1), "2024-05-01T12:00:00.0000001+08:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIso(), c.text);
        auto back = DateTime::ParseIso(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.value);
        EXPECT_EQ(back->kind(), c.value.kind());
    }
    // Another zone's time becomes the device's local time.
    EXPECT_EQ(*DateTime::ParseIso("2024-05-01T04:00:00Z"), DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local));
    // 06:00 at +02:00 is 04:00 UTC, which is noon at UTC+8.
    EXPECT_EQ(*DateTime::ParseIso("2024-05-01T06:00:00+02:00"),
              DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local));
    // Refused in turn: empty text, month 13, a space in place of the T, and an offset without
    // two-digit hours and minutes.
    for (const char* bad : {"", "2024-13-01T00:00:00", "2024-05-01 12:00:00", "2024-05-01T12:00:00+8"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}
}  // namespace
