#include <atomic>
#include <chrono>
#include <httplib.h>
#include <thread>

#include "net/NetDefine.h"
#include "net/NetSettings.h"
#include "net/NetworkSendMgr.h"
#include "tests/net/ClientFixture.h"

namespace {

// The fetch routine against an injected GET that fails a number of times before it answers.
class ServerMgrTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        http = GameObject::Create("ServerMgr")->AddComponent<ServerMgr>();
        ServerMgr::httpGet = [this](const std::string& address) {
            std::lock_guard lock(m);
            asked.push_back(address);
            int n = ++attempts;
            ServerMgr::Response r{n > failures, n > failures ? "body " + std::to_string(n) : "refused"};
            ++answered;
            return r;
        };
    }
    // Starts a fetch and steps until it calls back or `frames` pass. The GET's future is ready a
    // moment after the injected GET returns, which a busy machine can stretch over many frames:
    // a frame that ends with the answered request still held (its loading tag still shown) does
    // not count.
    void Fetch(const std::string& port, bool retry, int frames) {
        bodies.clear();
        http->HTTP_ConnectionServer(port, [this](const std::string& t) { bodies.push_back(t); }, true, retry);
        const auto end = std::chrono::steady_clock::now() + LoopbackPeer::kTimeout;
        for (int i = 0; i < frames && bodies.empty();) {
            int started = ServerMgr::RequestCount() - baseCount;
            ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return answered >= started; }));
            Step();
            const bool held = ui->showLoading > 0 && ServerMgr::RequestCount() - baseCount == started;
            if (!held) ++i;
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the answer is never taken";
        }
    }

    ServerMgr* http = nullptr;
    std::mutex m;
    std::vector<std::string> asked;
    std::atomic<int> attempts{0};
    std::atomic<int> answered{0};
    int baseCount = ServerMgr::RequestCount();
    int failures = 0;
    std::vector<std::string> bodies;
};

TEST_F(ServerMgrTest, RelativePathsGoToTheGameHttpServer) {
    Fetch("rank/top.txt", false, 10);
    Fetch("http://127.0.0.1:9/Android/ServerList.txt", false, 10);
    Fetch("see http://x/a", false, 10);
    EXPECT_EQ(asked, (std::vector<std::string>{NetSettings::Get().gameHttpServer + "rank/top.txt",
                                               "http://127.0.0.1:9/Android/ServerList.txt", "see http://x/a"}));
}

// With retry: one callback with the fifth body after four failures, each followed by 0.5 s.
// Without: the first failure ends it. Either way the loading tag ends hidden.
TEST_F(ServerMgrTest, RetriesEveryHalfSecond) {
    failures = 4;
    Fetch(ServerMgr::address_serverList(), true, 200);
    EXPECT_EQ(bodies, std::vector<std::string>{"body 5"});
    EXPECT_GE(Time::unscaledTime, 4 * ServerMgr::RETRY_INTERVAL);
    EXPECT_TRUE(log.Contains("[Error:]refused[Port:]" + ServerMgr::address_serverList()));
    EXPECT_EQ(ui->showLoading, 0);

    baseCount += attempts;
    attempts = 0;
    answered = 0;
    Fetch(ServerMgr::address_notice(), false, 50);
    EXPECT_TRUE(bodies.empty());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(ui->showLoading, 0);
}

// A fetcher destroyed while its request is out does not hold the main thread until the request
// ends: the request finishes on its own thread, and nothing is called back.
TEST_F(ServerMgrTest, DestroyedMidRequestItDoesNotWaitForTheRequest) {
    std::atomic<bool> inside{false}, release{false}, heldTheMainThread{false};
    ServerMgr::httpGet = [&](const std::string&) {
        inside = true;
        const auto until = std::chrono::steady_clock::now() + LoopbackPeer::kTimeout;
        while (!release && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        heldTheMainThread = !release;
        inside = false;
        return ServerMgr::Response{true, "late"};
    };
    bodies.clear();
    http->HTTP_ConnectionServer(ServerMgr::address_notice(), [this](const std::string& t) { bodies.push_back(t); });
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return inside.load(); }));
    Object::Destroy(http->gameObject());
    Step(2);  // the fetcher and its routine are gone
    EXPECT_TRUE(inside) << "the main thread waited for the request";
    release = true;
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return !inside; }));
    EXPECT_FALSE(heldTheMainThread);
    Step();
    EXPECT_TRUE(bodies.empty());
}

TEST_F(ServerMgrTest, NoNetworkOnlyPrompts) {
    NetworkHooks::internetReachable = [] { return false; };
    Fetch(ServerMgr::address_serverList(), true, 10);
    EXPECT_EQ(attempts, 0);
    EXPECT_EQ(prompts, std::vector<std::string>{"Network connection failed..."});
}

// The real GET against a loopback HTTP server: a body up to the bound is returned whole, a longer
// one is cut off and reported as a failure, a status outside 2xx is a failure too.
TEST(HttpGetTest, BodiesAreBounded) {
    constexpr size_t kMax = NetDefine::MAX_HTTP_BODY_LENGTH;
    httplib::Server server;
    server.Get("/fits", [&](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(kMax, 'a'), "text/plain"); });
    server.Get("/long", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(kMax + 1, 'b'), "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return server.is_running(); }));
    std::string base = "http://127.0.0.1:" + std::to_string(port);

    ServerMgr::Response fits = ServerMgr::HttpGet(base + "/fits");
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(fits.text.size(), kMax);
    ServerMgr::Response tooLong = ServerMgr::HttpGet(base + "/long");
    EXPECT_FALSE(tooLong.ok);
    EXPECT_EQ(tooLong.text, "body longer than 1048576 bytes, dropped");
    ServerMgr::Response missing = ServerMgr::HttpGet(base + "/missing");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.text, "HTTP 404");

    server.stop();
    serving.join();
}

// The file server's address is joined to its paths by one slash, however it was written.
TEST(ServerAddressTest, TheFileServerIsJoinedWhateverSlashesItHas) {
    struct Case {
        const char* base;
        const char* path;
        const char* joined;
    };
    for (Case c : {Case{"http://h:8780", "Android/ServerList.txt", "http://h:8780/Android/ServerList.txt"},
                   Case{"http://h:8780/", "Android/ServerList.txt", "http://h:8780/Android/ServerList.txt"},
                   Case{"http://h:8780//", "/Android/ServerList.txt", "http://h:8780/Android/ServerList.txt"},
                   Case{"http://h/files/", "/a.txt", "http://h/files/a.txt"}, Case{"", "a.txt", "/a.txt"}}) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(ServerMgr::Join(c.base, c.path), c.joined);
    }
    struct Reset {
        ~Reset() { ServerMgr::fileServer.clear(); }
    } reset;
    ServerMgr::fileServer = "http://127.0.0.1:8780/";
    EXPECT_EQ(ServerMgr::address_serverList(), "http://127.0.0.1:8780/Android/ServerList.txt");
    EXPECT_EQ(ServerMgr::address_notice(), "http://127.0.0.1:8780/Android/announcement.txt");
}

// What is wrong with a list that names no usable server, as the wait line says it.
TEST(ServerListTest, AListThatNamesNoUsableServerSaysWhy) {
    using Reason = NetworkSendMgr::WaitReason;
    struct Case {
        const char* text;
        Reason reason;
    };
    for (Case c : {Case{"", Reason::ListEmpty}, Case{" \n", Reason::ListEmpty},
                   Case{R"({"serverGroupList":[]})", Reason::ListEmpty},
                   Case{R"({"serverGroupList":[{"serverList":[]}]})", Reason::ListEmpty},
                   Case{"not json", Reason::ListUnreadable}, Case{"[1,2]", Reason::ListUnreadable},
                   Case{R"({"servers":[]})", Reason::ListUnreadable},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":"x","ip":"h","port":1}]}]})", Reason::ListUnreadable},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"port":1}]}]})", Reason::ListUnreadable},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"ip":"h","port":0}]}]})", Reason::ListBadPort},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"ip":"h","port":"65536"}]}]})", Reason::ListBadPort},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"ip":"h","port":"80a"}]}]})", Reason::ListBadPort},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"ip":"h","port":-5}]}]})", Reason::ListBadPort},
                   Case{R"({"serverGroupList":[{"serverList":[{"id":1,"ip":"h","port":"65535"}]}]})", Reason::None}}) {
        SCOPED_TRACE(c.text);
        ServerInfo info;
        EXPECT_EQ(NetworkSendMgr::ReadServerList(c.text, info), c.reason);
    }
}

TEST(ServerListTest, FirstServerOfTheFirstGroup) {
    auto a = NetworkSendMgr::ParseServerList(
        R"({"serverGroupList":[{"serverList":[{"id":7,"ip":"h1","port":"8080"},{"id":8,"ip":"h2","port":1}]},
            {"serverList":[{"id":9,"ip":"h3","port":2}]}]})");
    auto b = NetworkSendMgr::ParseServerList(R"({"serverGroupList":[{"serverList":[{"id":"7","ip":"h1","port":8080}]}]})");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id, 7);
    EXPECT_EQ(a->ip, "h1");
    EXPECT_EQ(a->port, 8080);
    EXPECT_EQ(std::tie(a->id, a->ip, a->port), std::tie(b->id, b->ip, b->port));
    for (const char* bad : {"", "not json", R"({"serverGroupList":[]})", R"({"serverGroupList":[{"serverList":[]}]})",
                            R"({"serverGroupList":[{"serverList":[{"id":"x","ip":"h","port":1}]}]})"})
        EXPECT_FALSE(NetworkSendMgr::ParseServerList(bad)) << bad;
}

}  // namespace
