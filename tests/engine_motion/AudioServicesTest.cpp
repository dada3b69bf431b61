/*
 * Covers sound clips and sources, rewarded videos, the event log and vibration, without needing
 * sound files, an ad network or a motor. Clips are built in memory by Wav or written to a
 * temporary folder. Timed tests advance with Step, where 60 steps make one second, and the video
 * tests note each callback with its frame number so that one journal shows both order and moment.
 * Several tests change settings shared by the whole program, such as the resource root, the data
 * path and the motor.
 */
#include <filesystem>
#include <fstream>

#include "MotionFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/services/EventLog.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/RewardedVideoPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/services/Vibration.h"

namespace fs = std::filesystem;

namespace {
// A mono 8-bit PCM WAVE file of `seconds` at 8000 Hz.
std::string Wav(float seconds) {
    // WAVE numbers are stored with the lowest byte first, whatever the machine's own order.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // With one byte a sample this is also the size of the data: 0.25 s gives 2000.
    uint32_t n = static_cast<uint32_t>(seconds * 8000);
    // In order: PCM, one channel, samples a second, bytes a second, bytes a sample frame, bits a
    // sample. The two rates are equal because a sample frame is one byte.
    std::string fmt = u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8);
    // Unsigned 8-bit sound rests at 0x80, so the clip is silent.
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(n) + std::string(n, '\x80');
    // The RIFF size leaves out its own eight bytes: for 2000 samples it is 36 + 2000.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

fs::path TempDir(const std::string& name) {
    // The process id keeps test runs going on side by side out of each other's folders.
    fs::path p = fs::temp_directory_path() / ("herolink_motion_" + name + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}
}  // namespace

class AudioTest : public MotionTest {};

TEST_F(AudioTest, ClipLoadsByPathAndReportsItsLength) {
    fs::path root = TempDir("res");
    fs::create_directories(root / "Audio");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Audio" / "beep.wav", std::ios::binary) << Wav(0.25f);
    std::ofstream(root / "Audio" / "broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
    std::string oldRoot = Resources::root();
    Resources::SetRoot(root.string());
    auto clip = AudioClip::Load("Audio/beep");
    // Starts after the good load, so it holds only what the two failing loads report.
    LogCapture log;
    auto broken = AudioClip::Load("Audio/broken");
    auto missing = AudioClip::Load("Audio/none");
    // The root is put back before the first ASSERT, which would leave the test early and keep the
    // changed root for later tests.
    Resources::SetRoot(oldRoot);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_NEAR(clip->length, 0.25f, 1e-6f);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(log.Contains("Audio/broken"));
    EXPECT_FALSE(missing);
    fs::remove_all(root);
}

TEST_F(AudioTest, SourcePlaysForTheClipLengthOnRealTimeAndStops) {
    std::string error;
    auto clip = AudioClip::FromWav(Wav(0.5f), "Audio/hit", error);
    ASSERT_TRUE(clip) << error;
    auto* src = GameObject::Create("sound")->AddComponent<AudioSource>();
    src->clip = clip;
    Time::timeScale = 0.0f;  // sound keeps its pace while the game is paused
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // 29 steps are 0.483 s, just short of the clip's 0.5; the next step reaches the end.
    Step(29);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 29 * kDt, 1e-4f);
    Step(1);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    // 45 steps are 0.75 s, so the loop has wrapped once and stands at 0.25.
    Step(45);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    // Muting silences the source but does not stop it.
    src->SetMute(true);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSource::PlayingCount(), 0);
}

TEST_F(AudioTest, SourceWithoutClipOrOnInactiveObjectDoesNotPlay) {
    auto* src = GameObject::Create("sound")->AddComponent<AudioSource>();
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    std::string error;
    src->clip = AudioClip::FromWav(Wav(1.0f), "Audio/x", error);
    src->Play();
    // Switching the object off stops its sound without a call to Stop.
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    Object::Destroy(src->gameObject());
    // Gives the destruction frames to take effect before the count of playing sources is read.
    Step(2);
    EXPECT_EQ(AudioSource::PlayingCount(), 0);
}

class RewardedVideoTest : public MotionTest {
protected:
    LocalRewardedVideo ads;
    void SetUp() override {
        MotionTest::SetUp();
        // One second is 60 steps, which is where the frame numbers in the journals come from.
        ads.length = 1.0f;
        ads.onOpened = [this] { Note(Str(Time::frameCount, ":opened")); };
        ads.onRewarded = [this] { Note(Str(Time::frameCount, ":rewarded")); };
        ads.onClosed = [this] { Note(Str(Time::frameCount, ":closed")); };
        ads.onShowFailed = [this] { Note(Str(Time::frameCount, ":failed")); };
    }
    using Lines = std::vector<std::string>;
};

TEST_F(RewardedVideoTest, WatchedVideoRewardsThenClosesOnRealTime) {
    Time::timeScale = 0.0f;
    // Works without a Load, so a new object starts with one video ready. Showing it uses it up.
    ads.Show();
    EXPECT_TRUE(ads.showing());
    EXPECT_FALSE(ads.IsAvailable());
    Step(59);
    EXPECT_EQ(journal, (Lines{"0:opened"}));
    Step(1);
    EXPECT_EQ(journal, (Lines{"0:opened", "60:rewarded", "60:closed"}));
    ads.Show();  // none loaded any more
    EXPECT_EQ(journal.back(), "60:failed");
    ads.Load();
    EXPECT_TRUE(ads.IsAvailable());
}

TEST_F(RewardedVideoTest, OutcomesWithoutReward) {
    // This outcome still runs the full length and closes at frame 60, only without the reward.
    ads.outcome = LocalRewardedVideo::Outcome::ClosedEarly;
    ads.Show();
    Step(60);
    ads.Load();
    ads.outcome = LocalRewardedVideo::Outcome::Rewarded;
    ads.Show();
    Step(10);
    // Closing reports at once, in frame 70, without waiting for a step.
    ads.Close();  // the viewer leaves before the end
    ads.Load();
    ads.outcome = LocalRewardedVideo::Outcome::ShowFails;
    // The failure also comes at once, and the 60 steps after it add nothing to the journal.
    ads.Show();
    Step(60);
    EXPECT_EQ(journal, (Lines{"0:opened", "60:closed", "60:opened", "70:closed", "70:failed"}));
}

TEST_F(RewardedVideoTest, PanelShowsForTheLengthOfTheVideo) {
    std::vector<bool> panel;
    // Told true when the video opens and false when it ends, once each.
    ads.onPanel = [&](bool on) { panel.push_back(on); };
    ads.Show();
    Step(30);
    EXPECT_NEAR(ads.remaining(), 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(panel, (std::vector<bool>{true, false}));
}

TEST_F(RewardedVideoTest, FullScreenPanelCountsDownAndItsCloseButtonForfeitsTheReward) {
    // This test uses the program's shared video service and not the fixture's own, and needs it to
    // be the local kind in order to set its length.
    auto* video = dynamic_cast<LocalRewardedVideo*>(&RewardedVideo::Current());
    ASSERT_NE(video, nullptr);
    video->length = 2.0f;
    video->Load();
    bool rewarded = false, closed = false;
    video->onRewarded = [&] { rewarded = true; };
    video->onClosed = [&] { closed = true; };
    // Installed before Show, so that the panel is there when the video opens.
    RewardedVideoPanel::Install();
    video->Show();
    RewardedVideoPanel* panel = RewardedVideoPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    Step(70);  // 0.83 s left
    // The countdown shows whole seconds and still reads 1 with less than one left.
    EXPECT_EQ(panel->countdown->text(), "1");
    Transform* close = panel->transform()->Find("Close");
    ASSERT_NE(close, nullptr);
    // Invokes the handler directly, so no pointer or layout is involved.
    close->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    // The panel is hidden and not destroyed, so the pointer can still be used here.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST(EventLogTest, FileHoldsExactlyTheEventsSent) {
    fs::path dir = TempDir("data");
    // Set before the log is made, so that its bare file name lands in the test's own folder.
    Application::SetPersistentDataPath(dir.string());
    EventLog log("analytics.jsonl");
    EXPECT_TRUE(log.Write("startgame"));
    EXPECT_TRUE(log.Write("PassLevel", {{"level", "level012"}, {"profile", "p1"}}));
    EXPECT_TRUE(log.Write("fb_mobile_complete_registration", 5, {{"fb_max_rating_value", 5}}));
    // Read while the log is still alive, so what Write accepted must already be in the file.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    // Compares the whole line: an event without parameters has an empty object for them, and no
    // value field.
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "startgame"}, {"params", nlohmann::json::object()}}));
    EXPECT_EQ(lines[1]["params"]["level"], "level012");
    EXPECT_EQ(lines[2]["value"], 5);
    EXPECT_EQ(lines[2]["params"]["fb_max_rating_value"], 5);
    fs::remove_all(dir);
}

TEST(VibrationTest, GoesToTheMotorWhenThereIsOne) {
    // The motor and the count are shared by the program, so the test starts from a known state.
    Vibration::Reset();
    Vibration::Vibrate(100, 50);  // no motor: nothing happens, nothing breaks
    std::vector<std::pair<int64_t, int>> calls;
    Vibration::SetMotor([&](int64_t ms, int amp) { calls.push_back({ms, amp}); });
    Vibration::Vibrate(200, 128);
    Vibration::Vibrate(0, 128);
    // The motor refers to the local list of calls, so it is taken away before that list goes.
    Vibration::SetMotor(nullptr);
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int>>{{200, 128}}));
    // Of three requests two are counted and one reached the motor, so this is not a count of motor
    // calls.
    EXPECT_EQ(Vibration::requestCount(), 2);
}
