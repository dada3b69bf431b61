#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// herolink-server as a child process on loopback. Port 0 lets it choose; the ports it chose are
// read from its ready line, so a restart can ask for the same ones.
class LoopbackServer {
public:
    // `extraArgs` go after the server's own (its limits, say).
    LoopbackServer(std::string dataDir, int port, int httpPort, const std::vector<std::string>& extraArgs = {})
        : dataDir_(std::move(dataDir)) {
        std::vector<std::string> args = {HEROLINK_SERVER_BIN, "--data", dataDir_, "--port", std::to_string(port),
                                         "--http-port", std::to_string(httpPort)};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            execv(HEROLINK_SERVER_BIN, argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_))
            std::sscanf(line, "herolink-server listening on 127.0.0.1:%d http 127.0.0.1:%d", &this->port,
                        &this->httpPort);
    }
    ~LoopbackServer() { Stop(); }
    bool Up() const { return port > 0 && httpPort > 0; }
    pid_t Pid() const { return pid_; }
    // SIGTERM, then waits for the exit; true on a clean exit.
    bool Stop() {
        if (pid_ <= 0) return clean_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        if (out_) fclose(out_);
        clean_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return clean_;
    }

    int port = 0;
    int httpPort = 0;

private:
    std::string dataDir_;
    pid_t pid_ = 0;
    FILE* out_ = nullptr;
    bool clean_ = false;
};
