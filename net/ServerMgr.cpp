/*
 * Fetches text over HTTP for code on the main thread without blocking it. The public overloads all
 * end in one coroutine, which builds the full address, runs the blocking GET on a detached thread
 * and polls a shared slot until the answer is there. HttpGet folds time-outs, bad statuses and
 * exceptions into a Response, so the coroutine has one kind of failure to handle. The callback
 * runs only for a successful answer; a failure is logged and, with p_loopLink set, tried again.
 */
#include "net/ServerMgr.h"

#include <httplib.h>

#include <mutex>
#include <optional>
#include <thread>

#include "core/PromptWords.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/log/Log.h"
#include "net/NetDefine.h"
#include "net/NetSettings.h"
#include "net/NetworkHooks.h"

namespace {

// Slot shared by one worker thread and the waiting routine. An empty optional means the request
// still runs; a failed request also fills it, with ok false, so the wait ends either way.
struct Pending {
    std::mutex lock;
    std::optional<ServerMgr::Response> response;
};

std::string FileServer() { return ServerMgr::fileServer.empty() ? NetSettings::Get().fileServer : ServerMgr::fileServer; }

}  // namespace

// find_last_not_of gives npos for a base that is empty or only slashes, and the result then starts
// at the slash: Join("", "a.txt") gives "/a.txt". An empty path leaves a trailing slash.
std::string ServerMgr::Join(const std::string& p_base, const std::string& p_path) {
    const size_t end = p_base.find_last_not_of('/');
    const size_t start = p_path.find_first_not_of('/');
    return (end == std::string::npos ? std::string() : p_base.substr(0, end + 1)) + "/" +
           (start == std::string::npos ? std::string() : p_path.substr(start));
}

std::string ServerMgr::address_serverList() { return Join(FileServer(), "Android/ServerList.txt"); }
std::string ServerMgr::address_notice() { return Join(FileServer(), "Android/announcement.txt"); }
std::string ServerMgr::server_address() { return NetSettings::Get().gameHttpServer; }

std::string ServerMgr::RequestAddress(const std::string& p_port) {
    return p_port.find("http") == std::string::npos ? Join(server_address(), p_port) : p_port;
}

void ServerMgr::Start() {
    if (!ClaimInstance()) Log::Error("单例已存在");
}

void ServerMgr::OnDestroy() {
    ReleaseInstance();
}

void ServerMgr::HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback) {
    HTTP_ConnectionServer(p_port, std::move(p_finshCallback), false, false);
}

void ServerMgr::HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback,
                                      bool p_showTag) {
    HTTP_ConnectionServer(p_port, std::move(p_finshCallback), p_showTag, false);
}

void ServerMgr::HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback,
                                      bool p_showTag, bool p_loopLink) {
    // The routine takes its arguments by value because it outlives this call; a reference to
    // p_port could dangle after its first suspension.
    StartCoroutine(HTTPConnectionServer(p_port, std::move(p_finshCallback), p_showTag, p_loopLink));
}

void ServerMgr::ShowLoadTag() {
    if (auto* ui = DiruRori::UIMgr::Instance()) ui->ShowLoadTag();
}

void ServerMgr::HideLoadTag() {
    if (auto* ui = DiruRori::UIMgr::Instance()) ui->HideLoadTag();
}

// The tag is shown before each attempt and hidden after it, so the panel manager's count of shown
// tags stays balanced however many attempts there are.
Routine ServerMgr::HTTPConnectionServer(std::string p_port, EventHandlerServerFinish p_finshCallback, bool p_showTag,
                                        bool p_loopLink) {
    std::string address = RequestAddress(p_port);
    if (!NetworkHooks::InternetReachable()) {
        NetworkHooks::Prompt(WordStork::GetWord(PromptWords::networkFailed));
        co_return;
    }
    auto get = httpGet ? httpGet : HttpGet;
    while (true) {
        if (p_showTag) ShowLoadTag();
        ++_requestCount;
        // The request runs on a thread of its own that owns what it shares with this routine: a
        // routine destroyed mid-request (its component gone) leaves it to finish alone, where a
        // future from std::async would hold the main thread until the request ended.
        auto pending = std::make_shared<Pending>();
        std::thread([pending, get, address] {
            Response answer = get(address);
            // Locked only after the GET has returned, so the polling main thread never waits out
            // the network here.
            std::lock_guard lock(pending->lock);
            pending->response = std::move(answer);
        }).detach();
        co_await WaitUntil{[&pending] {
            std::lock_guard lock(pending->lock);
            return pending->response.has_value();
        }};
        // No lock is needed: the worker writes once, and the poll has already seen that write
        // under the lock.
        Response response = *std::move(pending->response);
        if (p_showTag) HideLoadTag();
        if (response.ok) {
            Log::Info(address + "\nret:" + response.text);
            if (p_finshCallback) p_finshCallback(response.text);
            co_return;
        }
        Log::Warning("[Error:]" + response.text + "[Port:]" + address);
        co_await WaitForSecondsRealtime{RETRY_INTERVAL};
        if (!p_loopLink) co_return;
    }
}

ServerMgr::Response ServerMgr::HttpGet(const std::string& address) {
    size_t scheme = address.find("://");
    size_t pathStart = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    std::string base = pathStart == std::string::npos ? address : address.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : address.substr(pathStart);
    try {
        httplib::Client client(base);
        client.set_connection_timeout(3);
        client.set_read_timeout(5);
        std::string body;
        bool tooLong = false;
        httplib::Result result = client.Get(path, [&](const char* data, size_t length) {
            // Tested before the append, so the body never grows past the limit; one of exactly the
            // limit is accepted.
            if (body.size() + length > static_cast<size_t>(NetDefine::MAX_HTTP_BODY_LENGTH)) {
                tooLong = true;
                return false;  // ends the transfer
            }
            body.append(data, length);
            return true;
        });
        // Looked at first, because a transfer ended by the receiver also leaves result without a
        // response, with a less telling error.
        if (tooLong) return {false, Str("body longer than ", NetDefine::MAX_HTTP_BODY_LENGTH, " bytes, dropped")};
        if (!result) return {false, httplib::to_string(result.error())};
        if (result->status < 200 || result->status >= 300) return {false, "HTTP " + std::to_string(result->status)};
        return {true, std::move(body)};
    } catch (const std::exception& e) {  // an address httplib cannot parse
        // An exception that left the detached thread would end the whole program, so it becomes an
        // ordinary failure.
        return {false, e.what()};
    }
}
