#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

// Runs herolink-server on loopback with free ports and reads them from its ready line; stops it
// with SIGTERM (and waits for it) when destroyed. `extraArgs` go after the server's own;
// `launcher` (a command and its arguments, such as prlimit) runs the server.
class ServerProcess {
public:
    // `logPath`, when given, is the file its standard error (its log) goes to.
    explicit ServerProcess(const std::string& dataDir, const std::vector<std::string>& extraArgs = {},
                           const std::vector<std::string>& launcher = {}, const std::string& logPath = {}) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (!logPath.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = launcher;
        args.insert(args.end(), {HEROLINK_SERVER_BIN, "--data", dataDir, "--port", "0", "--http-port", "0"});
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) throw std::runtime_error("cannot start herolink-server");
        stdout_ = fdopen(out[0], "r");
        char line[256] = {};
        if (!fgets(line, sizeof line, stdout_)) throw std::runtime_error("herolink-server did not start");
        readyLine = line;
        unsigned port = 0, httpPort = 0;
        if (std::sscanf(line, "herolink-server listening on 127.0.0.1:%u http 127.0.0.1:%u", &port, &httpPort) != 2)
            throw std::runtime_error("unexpected ready line: " + readyLine);
        this->port = static_cast<int>(port);
        this->httpPort = static_cast<int>(httpPort);
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // SIGTERM and wait; true when it exited with status 0.
    bool Stop() { return End(SIGTERM); }
    // SIGKILL and wait: the server gets no chance to finish anything.
    void Kill() { End(SIGKILL); }
    bool Running() const { return pid_ > 0 && kill(pid_, 0) == 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    pid_t Pid() const { return pid_; }

    int port = 0;
    int httpPort = 0;
    std::string readyLine;

private:
    bool End(int signal) {
        if (pid_ <= 0) return exitedCleanly_;
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        fclose(stdout_);
        exitedCleanly_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return exitedCleanly_;
    }

    pid_t pid_ = -1;
    FILE* stdout_ = nullptr;
    bool exitedCleanly_ = false;
};
