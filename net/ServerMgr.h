#pragma once
#include <functional>
#include <string>

#include "core/DateTime.h"
#include "core/ServerState.h"
#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's small HTTP fetcher (the server list and the announcement). The server clock and the
// test-server switch are the core's ServerState, named here as well.
class ServerMgr : public Component, public SingleInstance<ServerMgr> {
public:
    using EventHandlerServerFinish = std::function<void(const std::string& p_text)>;
    static constexpr float RETRY_INTERVAL = 0.5f;  // real seconds between attempts

    static inline DateTime& server_time = ServerState::server_time;
    static inline bool& isTestServer = ServerState::isTestServer;

    // Base address of the file server; empty: the "fileServer" network setting.
    static inline std::string fileServer;
    static std::string address_serverList();
    static std::string address_notice();
    static std::string server_address();

    void HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback);
    void HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback, bool p_showTag);
    void HTTP_ConnectionServer(const std::string& p_port, EventHandlerServerFinish p_finshCallback, bool p_showTag,
                               bool p_loopLink);
    static void ShowLoadTag();
    static void HideLoadTag();

    // A base address and a path joined by one slash, whatever slashes either has at the seam
    // ("http://host:8780/" and "/Android/ServerList.txt" give "http://host:8780/Android/ServerList.txt").
    static std::string Join(const std::string& p_base, const std::string& p_path);
    // The full address that a request for p_port goes to.
    static std::string RequestAddress(const std::string& p_port);
    // Result of one GET: the body, or the error text when `ok` is false.
    struct Response {
        bool ok = false;
        std::string text;
    };
    // Blocking GET of a full address (runs on a worker thread); replaceable for tests.
    static inline std::function<Response(const std::string& address)> httpGet;
    static Response HttpGet(const std::string& address);
    // GET requests started so far (main thread).
    static int RequestCount() { return _requestCount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine HTTPConnectionServer(std::string p_port, EventHandlerServerFinish p_finshCallback, bool p_showTag,
                                 bool p_loopLink);

    static inline int _requestCount = 0;
};
