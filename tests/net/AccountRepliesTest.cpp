/*
 * Hands server replies directly to the client's handlers and checks what the player would notice:
 * prompts, the loading sign, a logout, a quit request or a new clock. The handlers report through
 * hooks and shared statics, so a test that loops over cases clears what it is about to compare
 * before each reply.
 */
#include <cstdint>
#include "engine/platform/Application.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkSendMgr.h"
#include "tests/net/ClientFixture.h"

using namespace NetworkFrame;

namespace {

// The replies are dispatched straight through the hub's registry; no link is needed.
class AccountRepliesTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NetworkInfoMgr::Instance();
        Step();
        // The remembered account of the last channel, whose name the prompt for an abnormal
        // account quotes.
        LocalSaveMgr::globalDat.loginAccountList[LocalSaveMgr::globalDat.lastLoginChannel] = {"acc9", "pw"};
        // The quit request outlives a test, so one left over would spoil the check of the close
        // notices.
        Application::ClearQuitRequest();
    }
    void Dispatch(Message& m) { hub->Protocol().ProcessProtocol(m); }
    void ExpectPrompts(std::vector<std::string> expected) { EXPECT_EQ(prompts, expected); }

    // Holds the name set in SetUp, so the two have to change together.
    static constexpr const char* kAbnormal = "Your account (acc9) has a problem. Please contact support.";
};

TEST_F(AccountRepliesTest, LoginResults) {
    struct Case {
        int result;
        const char* prompt;  // null: none
        bool tagHidden;
    };
    // Success leaves the loading sign up, while every other result takes it down. That includes
    // the unlisted 5, which brings no prompt but must not leave the player waiting.
    for (Case c : {Case{0, nullptr, false}, Case{1, "Login failed.", true}, Case{-1, "That account doesn't exist.", true},
                   Case{-2, "Wrong password.", true}, Case{-3, "The account name or password is not valid.", true},
                   Case{-4, kAbnormal, true}, Case{5, nullptr, true}}) {
        SCOPED_TRACE(c.result);
        prompts.clear();
        ui->showLoading = 1;
        ResLoginResultMessage m;
        m.Result = c.result;
        Dispatch(m);
        ExpectPrompts(c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        EXPECT_EQ(ui->showLoading, c.tagHidden ? 0 : 1);
    }
}

// A first login answered -4 has no remembered account to name: the prompt still shows, unnamed.
TEST_F(AccountRepliesTest, AbnormalAccountWithNothingRemembered) {
    // An empty list must not break the handler; the name and its brackets drop out of the text.
    LocalSaveMgr::globalDat.loginAccountList.clear();
    ResLoginResultMessage m;
    m.Result = -4;
    Dispatch(m);
    ExpectPrompts({"Your account has a problem. Please contact support."});
}

TEST_F(AccountRepliesTest, CloseNotices) {
    struct Case {
        int type;
        const char* prompt;
        int logouts;
        bool quit;
    };
    // Types 0 to 2 log out once, the first of them silently. Type 3 asks to quit without a logout,
    // and the unlisted 4 does nothing at all.
    for (Case c : {Case{0, nullptr, 1, false}, Case{1, "Your account has been logged in on another device.", 1, false},
                   Case{2, kAbnormal, 1, false}, Case{3, nullptr, 0, true}, Case{4, nullptr, 0, false}}) {
        SCOPED_TRACE(c.type);
        prompts.clear();
        // Counters and the quit request add up across replies, so they start from zero for each
        // case.
        logouts = 0;
        Application::ClearQuitRequest();
        ResCloseGameServerMessage m;
        m.Type = c.type;
        Dispatch(m);
        ExpectPrompts(c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        EXPECT_EQ(logouts, c.logouts);
        EXPECT_EQ(Application::isQuitRequested(), c.quit);
    }
}

// Every reply resets the clock to the server's instant read as wall-clock time at UTC+8.
TEST_F(AccountRepliesTest, ServerTimeSetsTheClock) {
    int ticketChecks = 0;
    NetworkHooks::offlineTicketCheck = [&] { ++ticketChecks; };
    ResServerTimeMessage m;
    m.Time = 1714536000123;  // 2024-05-01 04:00:00.123 UTC
    Dispatch(m);
    // Going to zero and back shows that a reply sets the clock outright, even to an earlier time.
    // Zero is midnight UTC, so the clock reads 08:00.
    m.Time = 0;
    Dispatch(m);
    EXPECT_EQ(ServerMgr::server_time, DateTime::From(1970, 1, 1, 8, 0, 0, DateTime::Kind::Unspecified));
    m.Time = 1714536000123;
    Dispatch(m);
    // 04:00 UTC plus eight hours gives 12:00, and the 123 milliseconds are kept as ticks.
    EXPECT_EQ(ServerMgr::server_time,
              DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Unspecified).AddTicks(123 * DateTime::TicksPerMillisecond));
    EXPECT_EQ(ticketChecks, 3);

    // A reply the clock cannot hold (its ticks would overflow) leaves the clock as it was.
    const DateTime before = ServerMgr::server_time;
    // The two large values overflow once turned into ticks: 2^60 ms times 10,000 is far beyond 64
    // bits. The -1 would fit but is refused as well, being negative.
    for (int64_t bad : {INT64_MAX, int64_t{1} << 60, int64_t{-1}, INT64_MIN}) {
        SCOPED_TRACE(bad);
        m.Time = bad;
        Dispatch(m);
        EXPECT_EQ(ServerMgr::server_time, before);
    }
    // Still three: a refused reply does not start the ticket check either.
    EXPECT_EQ(ticketChecks, 3);
}

// The creating flow sees the reply before its prompt; the password never reaches the log.
TEST_F(AccountRepliesTest, CreateAccountReply) {
    std::vector<std::string> order;
    // Takes the place of the fixture's hook so that prompt and callback write into one list, which
    // is what makes their order visible.
    NetworkHooks::prompt = [&](const std::string& t) { order.push_back(t); };
    NetworkInfoMgr::Instance()->RegisterCompleteCallback.Add(
        [&](const ResCreateAccountMessage& m) { order.push_back("callback " + m.Account); });
    ResCreateAccountMessage m;
    m.Account = "taken";
    m.Password = "secret-pw";
    m.Result = -1;
    Dispatch(m);
    EXPECT_EQ(order, (std::vector<std::string>{"callback taken", "That account already exists."}));
    EXPECT_FALSE(log.Contains("secret-pw"));
}

TEST_F(AccountRepliesTest, DeleteAndRankReplies) {
    ui->showLoading = 1;
    // A refusal takes the loading sign down but keeps the login and the remembered account.
    ResDeleteAccountMessage refused;
    refused.Result = 2;
    Dispatch(refused);
    EXPECT_EQ(ui->showLoading, 0);
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.size(), 1u);
    // The result is left at its default, which counts as success: one logout, and the account is
    // forgotten.
    ResDeleteAccountMessage deleted;
    Dispatch(deleted);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.size(), 0u);

    int lists = 0;
    NetworkInfoMgr::Instance()->RankListCallback.Add([&](const ResRankListMessage& m) {
        EXPECT_TRUE(m.GetRankList().empty());
        ++lists;
    });
    ui->showLoading = 1;
    // A list without entries still reaches the callback and takes the loading sign down.
    ResRankListMessage empty;
    Dispatch(empty);
    EXPECT_EQ(ui->showLoading, 0);
    EXPECT_EQ(lists, 1);
    // Covers the whole test, so the refused deletion was silent too.
    ExpectPrompts({});
}

}  // namespace
