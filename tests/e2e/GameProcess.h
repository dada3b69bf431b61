#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The game as a second process: `herolink` with the given arguments, its log (standard output and
// error) written to a file the test reads while it runs. It dies with the test process, and is
// killed when this object goes.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& _args, std::string _logPath) : logPath_(std::move(_logPath)) {
        std::vector<std::string> args = {HEROLINK_GAME_BIN};
        args.insert(args.end(), _args.begin(), _args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(1);  // the test went before the child was set up
            int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log < 0) _exit(126);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
            execv(HEROLINK_GAME_BIN, argv.data());
            _exit(127);
        }
    }
    ~GameProcess() { Kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Gone at once, as a device that loses power: SIGKILL, then the exit is collected.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        Collect(0);
    }
    // True while the process runs.
    bool Running() { return pid_ > 0 && !Collect(WNOHANG); }
    // Waits for the process to end by itself: its exit status, or 128 and the signal's number
    // when a signal ended it (-1 when it never started).
    int Wait() {
        if (pid_ > 0) Collect(0);
        return exitStatus_;
    }
    // What it has logged so far.
    std::string Log() const {
        std::ifstream in(logPath_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The lines it has logged so far that start with `_prefix` (after the level tag), the prefix
    // cut off.
    std::vector<std::string> Lines(const std::string& _prefix) const {
        std::vector<std::string> found;
        std::istringstream in(Log());
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find("] ");
            if (at != std::string::npos && line.compare(at + 2, _prefix.size(), _prefix) == 0)
                found.push_back(line.substr(at + 2 + _prefix.size()));
        }
        return found;
    }
    const std::string& LogPath() const { return logPath_; }

private:
    // Collects the exit when the process has ended; false while it runs (WNOHANG).
    bool Collect(int options) {
        int status = 0;
        if (waitpid(pid_, &status, options) == 0) return false;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
        pid_ = 0;
        return true;
    }

    std::string logPath_;
    pid_t pid_ = 0;
    int exitStatus_ = -1;
};
