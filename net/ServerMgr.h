#pragma once
#include <functional>
#include <string>

#include "core/DateTime.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's small HTTP fetcher (the server list and the announcement) and the holder of the
// server clock and the test-server switch that the whole game reads. The clock holds the smallest
// date-time until the first server-time reply sets it; the clock tick then advances it.
class ServerMgr : public Component {
public:
    using EventHandlerServerFinish = std::function<void(const std::string& p_text)>;
    static constexpr float RETRY_INTERVAL = 0.5f;  // real seconds between attempts

    static inline DateTime server_time = DateTime::MinValue();
    static inline bool isTestServer = false;

    static ServerMgr* Instance() { return _instance.Get(); }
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

    static inline Ref<ServerMgr> _instance;
    static inline int _requestCount = 0;
};
