// A seeded monkey: random taps and drags through the input layer over the whole game, against a
// local server, with a way-home check every few hundred events. A finding (an error logged, a panel
// standing twice, no way home; a crash or a sanitizer report ends the process) names the seed and
// the events, which are written as they happen to a file that HEROLINK_MONKEY_REPLAY plays back.
//
// Settings (environment): HEROLINK_MONKEY_SEED (1), HEROLINK_MONKEY_EVENTS (2000),
// HEROLINK_MONKEY_HOME_EVERY (300), HEROLINK_MONKEY_PROGRESS (a line every that many events),
// HEROLINK_MONKEY_OUT (the folder of the event files; the temporary folder),
// HEROLINK_MONKEY_REPLAY (an event file to play instead of random events). scripts/monkey runs it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/BaseConfigs.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/render2d/Screen.h"
#include "level/GameUICtrl.h"
#include "tests/e2e/FingerRun.h"
#include "tests/support/FingerBoard.h"

namespace {

long Setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string Text(const char* name, const std::string& fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::string(text) : fallback;
}

// Buttons the monkey leaves alone: they end the session it plays in (the account logged out or
// deleted); the sweep of every button taps them.
bool LeftAlone(const GameObject* go) { return go->name == "logout" || go->name == "delete_"; }

class Monkey {
public:
    Monkey(unsigned seed, const std::string& eventFile) : rng_(seed), out_(eventFile) {
        Finger::Record([this](long frame, const std::string& line) {
            out_ << frame << " " << line << "\n";
            out_.flush();
            recent_.push_back(std::to_string(frame) + " " + line);
            if (recent_.size() > 30) recent_.erase(recent_.begin());
        });
    }
    ~Monkey() { Finger::Record({}); }

    // One random event: a tap on a widget a finger can reach (most often), a drag or tap on the
    // board while a level is open, a tap or drag anywhere, the back key, or a pause.
    void Event() {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        const bool level = BaseConfigs::GetInstance().gameUICtrl && WayHome::TopPanel() == "Panel_Game";
        const int roll = Pick(100);
        if (roll < 55) {
            std::vector<GameObject*> widgets = Finger::TappableWidgets();
            std::erase_if(widgets, LeftAlone);
            if (!widgets.empty()) {
                Finger::TapAt(Finger::CentreOf(widgets[Pick(static_cast<int>(widgets.size()))]));
                return Pause();
            }
        } else if (roll < 75 && level) {
            const BaseConfigs& cfg = BaseConfigs::GetInstance();
            int row = Pick(std::max(1, cfg.map_allHigh)), column = Pick(std::max(1, cfg.map_allWide));
            std::vector<Vector2> path{Finger::CellPoint(row, column)};
            const int length = 1 + Pick(5);
            for (int i = 1; i < length; ++i) {
                row = std::clamp(row + Pick(3) - 1, 0, std::max(0, cfg.map_allHigh - 1));
                column = std::clamp(column + Pick(3) - 1, 0, std::max(0, cfg.map_allWide - 1));
                path.push_back(Finger::CellPoint(row, column));
            }
            if (path.size() == 1) Finger::TapAt(path[0]);
            else Finger::DragThrough(path);
            return Pause();
        }
        if (roll < 85) {
            Finger::TapAt({Uniform(w), Uniform(h)});
        } else if (roll < 93) {
            Finger::DragThrough({{Uniform(w), Uniform(h)}, {Uniform(w), Uniform(h)}}, 8.0f + Uniform(30.0f));
        } else if (roll < 96) {
            Finger::Key(KeyCode::Escape);
        } else {
            Finger::Step(10 + Pick(110));
        }
        Pause();
    }
    // A line in the event file and the recent events that replay skips: what the screen became.
    void Note(const std::string& what) {
        out_ << Finger::Frame() << " # " << what << "\n";
        recent_.push_back(std::to_string(Finger::Frame()) + " # " + what);
        if (recent_.size() > 30) recent_.erase(recent_.begin());
    }
    std::string Recent() const {
        std::string text;
        for (const std::string& line : recent_) text += "\n  " + line;
        return text;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Uniform(float top) { return std::uniform_real_distribution<float>(0.0f, top)(rng_); }
    void Pause() { Finger::Step(1 + Pick(12)); }

    std::mt19937 rng_;
    std::ofstream out_;
    std::vector<std::string> recent_;
};

class MonkeyTest : public FingerRunTest {};

TEST_F(MonkeyTest, RandomTapsAndDragsFindNoErrorNoPanelTwiceAndAlwaysAWayHome) {
    const unsigned seed = static_cast<unsigned>(Setting("HEROLINK_MONKEY_SEED", 1));
    const long events = Setting("HEROLINK_MONKEY_EVENTS", 2000);
    const long homeEvery = std::max(1L, Setting("HEROLINK_MONKEY_HOME_EVERY", 300));
    const long progress = Setting("HEROLINK_MONKEY_PROGRESS", 0);
    const std::string replay = Text("HEROLINK_MONKEY_REPLAY", "");
    const std::filesystem::path outDir = Text("HEROLINK_MONKEY_OUT", std::filesystem::temp_directory_path().string());
    std::filesystem::create_directories(outDir);
    const std::string eventFile = (outDir / ("herolink_monkey_" + std::to_string(seed) + ".events")).string();
    const auto start = std::chrono::steady_clock::now();
    Random::InitState(static_cast<int>(seed));

    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(VeteranAtHub());
    ASSERT_EQ(Finger::Errors(log), "");
    std::set<std::string> screens;
    Monkey monkey(seed, eventFile);
    std::cerr << "monkey seed " << seed << ": events in " << eventFile << std::endl;

    auto finding = [&](long event, const std::string& what) {
        return testing::AssertionFailure() << "monkey finding, seed " << seed << ", event " << event << ": " << what
                                           << "\npanels: " << Finger::PanelsText() << "\nlast events:" << monkey.Recent()
                                           << "\nall events: " << eventFile
                                           << " (HEROLINK_MONKEY_REPLAY=" << eventFile << " plays them again)";
    };
    auto check = [&](long event) -> testing::AssertionResult {
        if (const std::string twice = Finger::Twice(); !twice.empty()) return finding(event, twice + " stands twice");
        if (const std::string errors = Finger::Errors(log); !errors.empty()) return finding(event, "error logged: " + errors);
        return testing::AssertionSuccess();
    };

    std::vector<std::pair<long, std::string>> lines;
    if (!replay.empty()) {
        std::ifstream in(replay);
        long frame = 0;
        for (std::string line; in >> frame && std::getline(in >> std::ws, line);)
            if (!line.starts_with("#")) lines.emplace_back(frame, line);
        ASSERT_FALSE(lines.empty()) << "no events in " << replay;
    }
    const long total = replay.empty() ? events : static_cast<long>(lines.size());
    long homes = 0;
    std::string account = LocalSaveMgr::lastLoginAccount()->account;
    std::string lastTop;
    for (long event = 1; event <= total; ++event) {
        if (replay.empty()) monkey.Event();
        else ASSERT_TRUE(Finger::Replay(lines[event - 1].first, lines[event - 1].second)) << lines[event - 1].second;
        WayHome::Settle();
        // A random tap may log out or delete the account, and the guest login make a new one: the
        // new account is given the veteran's save at once, so the monkey plays on past the tutorials
        // (they are played through by their own tests).
        if (const auto& login = LocalSaveMgr::lastLoginAccount(); login && LocalSaveMgr::accountDat && login->account != account) {
            account = login->account;
            MakeVeteran();
            monkey.Note("a new account: " + account);
        }
        // The quit question answered yes: a player would start the game again; here it goes on.
        if (Application::isQuitRequested()) Application::ClearQuitRequest();
        if (const std::string top = WayHome::TopPanel(); top != lastTop) {
            lastTop = top;
            if (!top.empty()) screens.insert(top);
            monkey.Note(top + (UI_Teach::Instance() ? " (a tutorial over it)" : ""));
        }
        ASSERT_TRUE(check(event));
        if (replay.empty() && event % homeEvery == 0) {
            testing::AssertionResult home = WayHome::Go(60);
            if (!home) {
                ASSERT_TRUE(finding(event, home.message()));
            }
            ++homes;
            ASSERT_TRUE(check(event));
        }
        if (progress > 0 && event % progress == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cerr << "monkey seed " << seed << ": " << event << "/" << total << " events, " << homes
                      << " ways home, " << screens.size() << " screens, " << static_cast<int>(seconds) << " s" << std::endl;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string reached;
    for (const std::string& s : screens) reached += " " + s;
    std::cerr << "monkey seed " << seed << " done: " << total << " events, " << homes << " ways home, no finding, "
              << screens.size() << " screens reached:" << reached << ", " << static_cast<int>(seconds) << " s" << std::endl;
}

}  // namespace
