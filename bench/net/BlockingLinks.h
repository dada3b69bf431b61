#pragma once
#include <sys/resource.h>
#include <unistd.h>

#include <asio.hpp>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "net/AccountMessages.h"
#include "net/NetSettings.h"
#include "net/SaveMessages.h"
#include "net/WireFrame.h"

// Blocking steps on a client link to herolink-server, shared by the server benchmarks, and the
// server process's own figures.
namespace BlockingLinks {

template <typename M>
inline std::vector<uint8_t> FrameOf(const M& m, uint32_t& counter) {
    ByteStream body;
    m.Serialize(body);
    return WireFrame::BuildClientFrame(M::kId, body.ToVector(), counter++, NetSettings::Get().checkWord);
}

// One blocking exchange on a link: sends `m` and reads frames until one with `replyId` arrives;
// its body.
template <typename M>
inline void Send(asio::ip::tcp::socket& socket, uint32_t& counter, const M& m) {
    asio::write(socket, asio::buffer(FrameOf(m, counter)));
}

// Reads frames until one with `id` arrives (the server sends them plain); its body.
inline std::vector<uint8_t> ReadUntil(asio::ip::tcp::socket& socket, int id) {
    while (true) {
        uint8_t head[4];
        asio::read(socket, asio::buffer(head));
        std::vector<uint8_t> frame(WireFrame::GetU32(head) & 0xFFFFFF);
        asio::read(socket, asio::buffer(frame));
        if (static_cast<int>(WireFrame::GetU32(frame.data())) == id) return {frame.begin() + 4, frame.end()};
    }
}

template <typename M>
inline std::vector<uint8_t> Exchange(asio::ip::tcp::socket& socket, uint32_t& counter, const M& m, int replyId) {
    Send(socket, counter, m);
    return ReadUntil(socket, replyId);
}

template <typename M>
inline M Decode(const std::vector<uint8_t>& body) {
    M m;
    ByteStream in = ByteStream::View(body.data(), body.size());
    m.Deserialize(in);
    return m;
}

inline void CreateAccount(asio::ip::tcp::socket& socket, uint32_t& counter, const std::string& name,
                          const std::string& save) {
    NetworkFrame::ReqCreateAccountMessage create;
    create.Account = name;
    create.Password = "pw-" + name;
    create.Platform = "Android";
    create.Data = save;
    Exchange(socket, counter, create, NetworkFrame::ResCreateAccountMessage::kId);
}

// Logs in; the body of the player's saved data that answers it.
inline std::vector<uint8_t> LogIn(asio::ip::tcp::socket& socket, uint32_t& counter, const std::string& name) {
    NetworkFrame::ReqLoginMessage login;
    login.Account = name;
    login.Password = "pw-" + name;
    return Exchange(socket, counter, login, NetworkFrame::ResPlayerBaseInfoMessage::kId);
}

inline long PeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// User and system CPU seconds the process has used so far.
inline double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));  // after the command name
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline void RaiseDescriptorLimit() {
    rlimit fds{};
    if (getrlimit(RLIMIT_NOFILE, &fds) == 0 && fds.rlim_cur < fds.rlim_max) {
        fds.rlim_cur = fds.rlim_max;
        setrlimit(RLIMIT_NOFILE, &fds);
    }
}

}  // namespace BlockingLinks
