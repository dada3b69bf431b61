/*
 * Runs the core layer's service wrappers against local replacements: rewarded ads, analytics
 * events, service settings and vibration. The ad tests install a LocalRewardedVideo behind the
 * managers, keep a raw pointer to steer its outcome, and step frames of a sixtieth of a second
 * until the callback has its answer. The other tests call the wrappers directly and read the
 * effect back from account data, the event log's file or a bridge function. The installed video
 * service and the bridge are static state, so they are replaced or cleared again before the next
 * test.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/AdsMgr.h"
#include "core/AudioMgr.h"
#include "core/IronSourceMgr.h"
#include "core/JavaTools.h"
#include "core/ServiceSettings.h"
#include "core/TalkingDataMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/EventLog.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/time/Time.h"
#include "tests/core2/Core2Fixture.h"

namespace {

class AdsTest : public Core2Test {
protected:
    LocalRewardedVideo* video = nullptr;
    AdsMgr* ads = nullptr;
    AudioMgr* audio = nullptr;
    void SetUp() override {
        Core2Test::SetUp();
        auto service = std::make_unique<LocalRewardedVideo>();
        // Half a second is 30 frames at the tests' frame time; the frame counts in the tests below
        // build on this length.
        service->length = 0.5f;
        // The raw pointer has to be taken before the move, since Install takes over ownership. It
        // must not be used once another service has been installed.
        video = service.get();
        RewardedVideo::Install(std::move(service));
        GameObject* go = GameObject::Create("Services");
        audio = go->AddComponent<AudioMgr>();
        ads = go->AddComponent<AdsMgr>();
        go->AddComponent<IronSourceMgr>();
        Step();
    }
    void TearDown() override {
        // The engine is reset while the old service is still installed; only then does a fresh one
        // with the default length and outcome take its place for later tests.
        Engine::Reset();
        RewardedVideo::Install(std::make_unique<LocalRewardedVideo>());
        Core2Test::TearDown();
    }
};

TEST_F(AdsTest, RewardedVideoAnswersOnceAfterARealTenthOfASecondEvenWhilePaused) {
    std::vector<bool> answers;
    Time::timeScale = 0.0f;
    ads->OpenAds_Video([&](bool r) { answers.push_back(r); }, "");
    // The sound is muted by the time the call returns, before any frame has run.
    EXPECT_TRUE(audio->_mSource->mute());
    Step(30);  // the video plays
    ASSERT_FALSE(video->showing());
    ads->VideoShowFail();  // a stray second report for the same video
    // Three frames are 0.05 s, short of the tenth of a second between the video's end and the
    // answer. The six that follow bring it to 0.15 s, so the answer must be there although game
    // time stands still.
    Step(3);
    EXPECT_TRUE(answers.empty());
    Step(6);
    // The answer is still true, so the stray failure report neither turned the result round nor
    // added an answer of its own.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(audio->_mSource->mute());
    Step(30);
    EXPECT_EQ(answers.size(), 1u);
    Time::timeScale = 1.0f;
}

TEST_F(AdsTest, NoVideoReadyOrClosedEarlyAnswersFalse) {
    for (auto outcome : {LocalRewardedVideo::Outcome::ClosedEarly, LocalRewardedVideo::Outcome::ShowFails}) {
        std::vector<bool> answers;
        video->outcome = outcome;
        ads->OpenAds_Video([&](bool r) { answers.push_back(r); }, "");
        // One second covers the longest case, 0.5 s of video plus the 0.1 s wait before the
        // answer.
        Step(60);
        EXPECT_EQ(answers, std::vector<bool>{false});
        // Makes a video ready again, so that the next round fails through its own outcome and not
        // for want of a video.
        video->SetAvailable(true);
    }
    std::vector<bool> answers;
    video->SetAvailable(false);
    ads->OpenAds_Video([&](bool r) { answers.push_back(r); }, "");
    // With nothing to play only the short wait remains, and ten frames (about 0.17 s) outlast it.
    Step(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdsTest, ASecondRequestWhileOneIsPendingDoesNotLoseTheFirstCaller) {
    video->outcome = LocalRewardedVideo::Outcome::Rewarded;
    std::vector<std::string> answers;
    ads->OpenAds_Video([&](bool r) { answers.push_back(r ? "first:true" : "first:false"); }, "");
    ads->OpenAds_Video([&](bool r) { answers.push_back(r ? "second:true" : "second:false"); }, "");
    Step(60);
    // The second caller is turned down while the first video is still under way, so its false
    // arrives before the first caller's true. Each callback is answered exactly once.
    EXPECT_EQ(answers, (std::vector<std::string>{"second:false", "first:true"}));
}

// The services set up with an ad key of the deployment's.
class KeyedAdsTest : public AdsTest {
protected:
    void SetUp() override {
        // The base set-up runs here and again inside AdsTest::SetUp. The settings are provided in
        // between, because AdsTest::SetUp creates the managers and runs their first frame, by
        // which time the key has to be readable.
        Core2Test::SetUp();
        auto settings = std::make_shared<TextAsset>();
        settings->text = R"({"ironSourceAppKey": "1a2b3c4d5"})";
        Resources::Provide<TextAsset>("services", settings);
        AdsTest::SetUp();
    }
    void TearDown() override {
        AdsTest::TearDown();
        Resources::ClearCache();
    }
    // As a member it is constructed before SetUp runs, so it already captures what the managers
    // log while they start.
    LogCapture log;
};

// The service starts with the deployment's key, and a video holds while the application is in
// the background: no reward and no answer until it comes back and the video has played out.
TEST_F(KeyedAdsTest, TheServiceGetsTheKeyAndTheApplicationsPauses) {
    EXPECT_EQ(video->appKey(), "1a2b3c4d5");
    EXPECT_TRUE(log.Contains("the ad service is ready"));
    std::vector<bool> answers;
    ads->OpenAds_Video([&](bool r) { answers.push_back(r); }, "");
    Step();
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(video->paused());
    Step(60);  // a real second, twice the video's length
    EXPECT_TRUE(video->showing());
    Engine::SendApplicationPause(false);
    Step(60);
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// Reads a file holding one JSON value per line. A file that can't be opened gives an empty list,
// while a malformed or blank line makes parse throw and fails the test.
std::vector<nlohmann::json> Lines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST_F(Core2Test, AnalyticsNamesAndGuideStepsOncePerAccount) {
    EXPECT_EQ(TalkingDataMgr::LevelName(5), "level005");
    EXPECT_EQ(TalkingDataMgr::LevelName(12), "level012");
    // Ordinary numbers are padded to three digits. 2015 splits into 2 thousands and the remainder
    // 15, and 1003 into 1 and 3, with no padding.
    EXPECT_EQ(TalkingDataMgr::LevelName(2015), "challage2_15");
    EXPECT_EQ(TalkingDataMgr::LevelName(1003), "challage1_3");
    LogIn();
    TalkingDataMgr::FinishGuide(10003);
    TalkingDataMgr::FinishGuide(10003);
    TalkingDataMgr::Register();
    TalkingDataMgr::CustomEvent("useFrame_3", {"k", "v"});
    EXPECT_EQ(LocalSaveMgr::accountDat->finishedTeach, std::vector<int>{10003});
    auto lines = Lines(EventLog::Analytics().path());
    // Four calls leave three lines: the repeated guide step adds neither an event nor a second
    // entry in finishedTeach. The size is asserted first because the checks below index the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"]["name"], "10003首次教学点击关卡1图标的");
    EXPECT_EQ(lines[1]["params"]["profileId"], "p1");
    EXPECT_EQ(lines[1]["params"]["profileType"], "anonymous");
    EXPECT_EQ(lines[2]["params"], nlohmann::json({{"k", "v"}}));
}

TEST_F(Core2Test, ServiceSettingsAcceptOnlyTheirFormat) {
    EXPECT_TRUE(ServiceSettings::IsHex("1a2B3c4d5", 9));
    // Eight digits fail on length alone; the next value has nine characters and fails on its last
    // one.
    EXPECT_FALSE(ServiceSettings::IsHex("1a2B3c4d", 9));
    EXPECT_FALSE(ServiceSettings::IsHex("1a2B3c4dz", 9));
    EXPECT_EQ(ServiceSettings::TalkingDataAppId(), "");  // the repository ships none
}

TEST_F(Core2Test, VibratorFollowsTheSwitch) {
    int calls = 0;
    // The function is static and captures a local by reference, so it has to be cleared before the
    // test returns.
    QuillBehaviourBase::currentActivity = [&](const std::string& m, const std::vector<std::any>&) {
        if (m == "Vibrator") ++calls;
    };
    auto* tools = GameObject::Create("Java")->AddComponent<JavaTools>();
    LocalSaveMgr::globalDat.vibrationSwitch = 0;
    tools->Vibrator(100, 5);
    LocalSaveMgr::globalDat.vibrationSwitch = 1;
    tools->Vibrator(100, 5);
    QuillBehaviourBase::currentActivity = nullptr;
    tools->Vibrator(100, 5);  // no bridge: logged, not thrown
    // Of the three calls only the middle one counts: the first meets the switch at 0, and the last
    // finds no bridge.
    EXPECT_EQ(calls, 1);
}

}  // namespace
