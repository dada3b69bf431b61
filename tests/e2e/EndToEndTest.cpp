/*
 * Drives the game client frame by frame through one account's life: creation, login, save, loss of
 * the server and recovery. The fixture stands in for the game's own account store through two
 * hooks: `accountDat` lends out `account`, and `setServerDat` records the save texts it is handed
 * in `merged`. Each request follows one pattern: a callback is added, the request is sent, and
 * `RunUntil` steps the engine until the callback has filled a local variable. The restarted server
 * reuses the first one's folder and ports, so the save read back at the end has to come from what
 * was stored on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/AccountSave.h"
#include "core/FirstScene.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/resources/Resources.h"
#include "net/NetworkHooks.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkScene.h"
#include "net/NetworkSendMgr.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"
#include "tests/e2e/LoopbackServer.h"

using namespace NetworkFrame;

namespace {

// The game headless against the real server on loopback: start-up through the server list, the
// connection and the server time to the logo panel, then a guest account's login, save, a drop of
// the link by the server and the login again with the save intact.
class EndToEndTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart; leftovers
    // under the same id are deleted before use.
    void SetUp() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        root = std::filesystem::temp_directory_path() / ("herolink_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        Application::SetPersistentDataPath((root / "client").string());
        KeyValueStore::CloseDefault();
        Resources::SetRoot(GAME_RESOURCES_DIR);
        ServerMgr::server_time = DateTime::MinValue();
        LocalSaveMgr::globalDat = GlobalSave();
        // Looks at `account` on each call, so it gives null until the login reply is decoded and
        // sees later edits to the save.
        NetworkHooks::accountDat = [this]() -> const AccountSave* { return account ? &*account : nullptr; };
        NetworkHooks::setServerDat = [this](const std::string& id, const std::string& text) {
            merged.emplace_back(id, text);
        };
    }
    // The server is a local of the test body, so it is already destroyed here. The hooks capture
    // the fixture and must be cleared before it goes, and the key-value store is closed before its
    // folder is deleted.
    void TearDown() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        ServerMgr::fileServer.clear();
        KeyValueStore::CloseDefault();
        std::filesystem::remove_all(root);
    }
    // Runs frames until the condition holds, for at most 60 s of real time. Game time runs much
    // faster than real time here, which is why the test raises the hub's keep-alive idle time.
    template <typename Pred>
    bool RunUntil(Pred pred) {
        // The condition is tested before the clock, so one that already holds returns true without
        // a frame. The limit is checked between frames and cannot interrupt a long step.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Engine::Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return true;
    }
    // Tests for an entry in `uiObjs`, not for visibility; false as well while there is no UI
    // manager.
    bool PanelOpen(const std::string& path) {
        auto* ui = DiruRori::UIMgr::Instance();
        return ui && ui->uiObjs.contains(path);
    }

    std::filesystem::path root;
    std::optional<AccountSave> account;
    std::vector<std::pair<std::string, std::string>> merged;
};

TEST_F(EndToEndTest, GuestAccountSurvivesAServerRestart) {
    auto server = std::make_unique<LoopbackServer>((root / "server").string(), 0, 0);
    ASSERT_TRUE(server->Up());
    ServerMgr::fileServer = "http://127.0.0.1:" + std::to_string(server->httpPort);

    SceneManager::RegisterScene(FirstScene::kName, [](Scene& scene) {
        FirstScene::Build(scene);
        NetworkScene::CreateObjects()->GetComponent<TamberNetWork>()->keepAliveIdle = 1e6f;
    });
    SceneManager::LoadScene(FirstScene::kName);
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("UIPrefabs/UI_Logo"); }));
    // SetUp put `server_time` at its minimum, so any other value was set during start-up.
    EXPECT_NE(ServerMgr::server_time, DateTime::MinValue());
    NetworkSendMgr* send = NetworkSendMgr::Instance();
    ASSERT_EQ(send->currentServer()->port, server->port);

    std::optional<ResCreateAccountMessage> created;
    NetworkInfoMgr::Instance()->RegisterCompleteCallback.Add([&](const ResCreateAccountMessage& m) { created = m; });
    send->CreateAccount("", "", 1);
    ASSERT_TRUE(RunUntil([&] { return created.has_value(); }));
    ASSERT_EQ(created->Result, 0);
    ASSERT_FALSE(created->Account.empty());
    LocalSaveMgr::globalDat.loginAccountList[LocalSaveMgr::globalDat.lastLoginChannel] = {created->Account,
                                                                                           created->Password};

    std::optional<std::string> loginText;
    NetworkInfoMgr::Instance()->PlayerBaseInfoCallback.Add(
        [&](const ResPlayerBaseInfoMessage& m) { loginText = m.PlayerInfo; });
    send->LoginAccount(created->Account, created->Password);
    ASSERT_TRUE(RunUntil([&] { return loginText.has_value(); }));
    std::string error;
    account = AccountSave::FromCompressDat(*loginText, error);
    ASSERT_TRUE(account) << error;
    EXPECT_NE(account->playerId, 0);  // the server gives every account its player id

    // -1 means no answer yet. A refusal with another code ends the wait and fails the check after
    // it, rather than running into the time limit.
    int saved = -1;
    TamberNetWork::Instance()->Protocol().OnResSavePlayerMessage.Add(
        [&](Message& m) { saved = static_cast<ResSavePlayerResultMessage&>(m).Result; });
    account->unlockLevelId = 17;
    account->playerName = "e2e hero";
    send->SavePlayerData();
    ASSERT_TRUE(RunUntil([&] { return saved != -1; }));
    EXPECT_EQ(saved, 0);

    // Copied out now because the server object is replaced below.
    int port = server->port, httpPort = server->httpPort;
    ASSERT_TRUE(server->Stop());  // commits and closes every link
    // The client must notice the loss before a new server appears; otherwise "not reconnecting"
    // could still describe the old link.
    ASSERT_TRUE(RunUntil([&] { return send->IsReconnecting(); }));
    // The new server is constructed before the assignment destroys the old one, so the ports and
    // folder must already have been given up by `Stop`.
    server = std::make_unique<LoopbackServer>((root / "server").string(), port, httpPort);
    ASSERT_TRUE(server->Up());
    ASSERT_TRUE(RunUntil([&] { return !merged.empty() && !send->IsReconnecting(); }));
    EXPECT_EQ(merged.front().first, created->Account);
    auto back = AccountSave::FromCompressDat(merged.front().second, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->unlockLevelId, 17);
    EXPECT_EQ(back->playerName, "e2e hero");
    EXPECT_EQ(back->playerId, account->playerId);
    EXPECT_TRUE(PanelOpen("UIPrefabs/UI_Logo"));
}

}  // namespace
