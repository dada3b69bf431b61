#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "net/AccountMessages.h"
#include "net/NetworkHooks.h"
#include "net/NetworkInfoMgr.h"
#include "net/TamberNetWork.h"
#include "tests/engine/TestDataFolder.h"

using namespace NetworkFrame;

namespace {

// The hub with a loaded account, wired as the game wires it: the server's replies reach the real
// log-out, not a recording hook.
class GameWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        ScreenRegistry::Clear();
        dataDir = TestDataFolder::UseFresh("wiring");
        LocalSaveMgr::Reset();
        HeadlessBackend::Init(540, 960);
    }
    void TearDown() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        ScreenRegistry::Clear();
        LocalSaveMgr::Reset();
        TestDataFolder::Remove(dataDir);
    }
    // The hub screen with the local account loaded, and the network's reply handlers.
    static void OpenHub() {
        ScreenRegistry::OpenPanelAlone(kHub);
        HeadlessBackend::Step(1.0f / 60.0f);
        NetworkInfoMgr::Instance();
        HeadlessBackend::Step(1.0f / 60.0f);  // it subscribes when it starts
    }
    static void Dispatch(Message& m) { TamberNetWork::Instance()->Protocol().ProcessProtocol(m); }
    static bool Open(const std::string& path) { return DiruRori::UIMgr::Instance()->IsActive(path); }

    static inline const std::string kHub = "UIPrefabs/UI_Main";
    std::filesystem::path dataDir;
};

// The server ending the session (another device, an abnormal account, a plain close) and the
// deletion of the account all drop the loaded account and put the title and the login panel up.
TEST_F(GameWiringTest, ForcedLogoutAndAccountDeletionLogOut) {
    struct Case {
        const char* name;
        std::function<void()> reply;
    };
    const Case cases[] = {
        {"closed: other device", [] { ResCloseGameServerMessage m; m.Type = 1; Dispatch(m); }},
        {"closed: abnormal account", [] { ResCloseGameServerMessage m; m.Type = 2; Dispatch(m); }},
        {"closed by the server", [] { ResCloseGameServerMessage m; m.Type = 0; Dispatch(m); }},
        {"account deleted", [] { ResDeleteAccountMessage m; m.Result = 0; Dispatch(m); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenHub();
        ASSERT_TRUE(LocalSaveMgr::accountDat.has_value());
        ASSERT_TRUE(Open(kHub));
        c.reply();
        EXPECT_FALSE(LocalSaveMgr::accountDat.has_value());
        EXPECT_FALSE(Open(kHub));
        EXPECT_TRUE(Open("UIPrefabs/UI_Logo"));
        EXPECT_TRUE(Open("UIPrefabs/UI_Login"));
    }
}

// A deletion the server refused logs nobody out.
TEST_F(GameWiringTest, ARefusedDeletionKeepsTheAccount) {
    OpenHub();
    ResDeleteAccountMessage m;
    m.Result = -1;
    Dispatch(m);
    EXPECT_TRUE(LocalSaveMgr::accountDat.has_value());
    EXPECT_TRUE(Open(kHub));
}

}  // namespace
