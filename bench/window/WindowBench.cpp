// The game's window on the title, the hub, the chapter map and a level, with SDL's software
// renderer: frames drawn (painted and presented) and stepped per second, the processor time the
// whole game process takes per second (all its threads, from the kernel's accounting, so other
// work on a busy machine does not count), and the longest frame. The window runs on a virtual X
// display of its own when Xvfb is installed, otherwise on SDL's dummy video driver; another
// SDL_VIDEODRIVER than dummy (offscreen, x11 with a DISPLAY) is taken as it is.
//
// Each screen runs in a child process of its own (a fresh game, started as `herolink` or
// `herolink --screen` starts one, against a game server the bench runs): it opens the screen, lets it settle for kSettle seconds, then measures for kMeasure. The
// first level is measured at rest, and a level while the built-in player plays it.
// Aims on this kind of machine: at most 60 frames a second everywhere; at most a tenth of a core
// on the title and the hub, a third in a level.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameScreens.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/services/RewardedVideoPanel.h"
#include "net/ServerMgr.h"

extern char** environ;

namespace {
constexpr double kSettle = 1.5;
constexpr double kSettlePlayed = 5.0;  // the level's opening panel goes first
constexpr double kSettleTitle = 3.0;   // the server's clock comes first
constexpr double kMeasure = 4.0;
constexpr int kPlayedLevel = 3;  // its board starts moving at once

struct Figures {
    double drawnPerSecond = 0;
    double framesPerSecond = 0;
    double cpuPerSecond = 0;
    double longestFrameMs = 0;
    double seconds = 0;
    bool ok = false;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

// In the child: the game started as `herolink` starts it, with the screen in place of the title
// (none: the title itself), in a window, measured after it settled.
Figures RunScreen(const std::string& screen, bool autoplay, const std::string& serverList) {
    Figures f;
    const std::string data = (std::filesystem::temp_directory_path() / ("herolink-window-bench-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    Application::SetPersistentDataPath(data);
    RewardedVideoPanel::Install();
    ServerMgr::fileServer = serverList;
    ConnectGameServices();
    CommandLine cl;
    cl.autoplay = autoplay;
    if (autoplay) cl.level = kPlayedLevel;
    std::function<void()> openInstead;
    if (!screen.empty()) {
        AddGameScreens();
        std::string error;
        openInstead = ScreenRegistry::Find(screen, cl, error);
        if (!openInstead) {
            std::fprintf(stderr, "window bench: %s\n", error.c_str());
            return f;
        }
        OpenLocalAccount();
    }
    StartFirstScene(std::move(openInstead));
    SdlBackend window;
    if (!window.Open({})) return f;
    auto runFor = [&window](double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        window.Run([until] { return std::chrono::steady_clock::now() >= until; });
    };
    runFor(autoplay ? kSettlePlayed : screen.empty() ? kSettleTitle : kSettle);
    const double cpu = CpuSeconds();
    runFor(kMeasure);
    const SdlBackend::Stats& s = window.stats();
    f.seconds = s.seconds;
    f.cpuPerSecond = (CpuSeconds() - cpu) / s.seconds;
    f.drawnPerSecond = s.drawn / s.seconds;
    f.framesPerSecond = s.frames / s.seconds;
    f.longestFrameMs = s.longestFrame * 1000;
    f.ok = true;
    std::filesystem::remove_all(data);
    return f;
}

// Starts a process quietly; 0 when it cannot.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    if (fd >= 0) close(fd);
    return ok;
}

// The game server on ports of its own, with a fresh data folder, so that the title comes up as it
// does for a player (the server's clock, then the title with the notice over it).
class LocalServer {
public:
    LocalServer() {
        const int port = 20000 + getpid() % 20000;
        data_ = (std::filesystem::temp_directory_path() / ("herolink-window-bench-server-" + std::to_string(getpid()))).string();
        pid_ = Spawn({HEROLINK_SERVER_BINARY, "--port", std::to_string(port), "--http-port", std::to_string(port + 1),
                      "--data", data_});
        for (int i = 0; i < 50 && pid_ && !Accepts(port + 1); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (pid_ && Accepts(port + 1)) list_ = "http://127.0.0.1:" + std::to_string(port + 1);
    }
    ~LocalServer() {
        Stop(pid_);
        std::filesystem::remove_all(data_);
    }
    // The server list's address, "" when no server runs.
    const std::string& list() const { return list_; }

private:
    pid_t pid_ = 0;
    std::string data_, list_;
};

// A virtual display for the children while the benchmarks run, when Xvfb is installed.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string(driver) != "dummy") return;
        // A display number nobody uses.
        int number = 200 + getpid() % 500;
        while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
        const std::string display = ":" + std::to_string(number);
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        pid_ = Spawn({"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!pid_) return;
        for (int i = 0; i < 50 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!std::filesystem::exists(socket)) {
            Stop(pid_);
            return;
        }
        display_ = display;
    }
    ~VirtualDisplay() { Stop(pid_); }
    // The DISPLAY to use, "" for SDL's dummy driver.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

const VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

const LocalServer& Server() {
    static LocalServer server;
    return server;
}

// Forks a child for the screen and reads its figures back through a pipe.
Figures Measure(const std::string& screen, bool autoplay) {
    const std::string display = Display().display();
    const std::string list = Server().list();
    if (screen.empty() && list.empty()) return {};  // no title without the server
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (display.empty()) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
        } else {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("DISPLAY", display.c_str(), 1);
        }
        const Figures f = RunScreen(screen, autoplay, list);
        const ssize_t wrote = write(fds[1], &f, sizeof f);
        _exit(wrote == static_cast<ssize_t>(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    if (child < 0 || read(fds[0], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) f = {};
    close(fds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return f;
}

void BM_Window(benchmark::State& state, const std::string& screen, bool autoplay) {
    Figures f;
    for (auto _ : state) {
        f = Measure(screen, autoplay);
        state.SetIterationTime(f.seconds);
    }
    if (!f.ok) {
        state.SkipWithError(("the window did not run on " + (screen.empty() ? "the title" : screen)).c_str());
        return;
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    state.SetLabel(!Display().display().empty() ? "Xvfb" : driver ? driver : "dummy");
    state.counters["drawn_per_s"] = f.drawnPerSecond;
    state.counters["frames_per_s"] = f.framesPerSecond;
    state.counters["cpu_per_s"] = f.cpuPerSecond;
    state.counters["longest_ms"] = f.longestFrameMs;
}

#define WINDOW_BENCH(name, screen, autoplay)                                                       \
    BENCHMARK_CAPTURE(BM_Window, name, std::string(screen), autoplay)                             \
        ->Iterations(1)                                                                           \
        ->UseManualTime()                                                                         \
        ->Unit(benchmark::kSecond)
// The title as a player meets it, the notice over it, and the title alone.
WINDOW_BENCH(title, "", false);
WINDOW_BENCH(title_alone, "UI_Logo", false);
WINDOW_BENCH(hub, "UIMain", false);
WINDOW_BENCH(map, "UIMap", false);
WINDOW_BENCH(level, "UIGame", false);
// A level played by the built-in player: the hero walks, enemies fall and refill.
WINDOW_BENCH(level_played, "UIGame", true);
}  // namespace
