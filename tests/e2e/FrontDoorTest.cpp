#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/GameWiring.h"
#include "core/AccountSave.h"
#include "core/FirstScene.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/UI_Teach.h"
#include "menus/UI_Cartoon.h"
#include "menus/UI_Login.h"
#include "menus/UI_Logo.h"
#include "menus/UI_Main.h"
#include "menus/UI_Notice.h"
#include "net/NetworkHooks.h"
#include "net/NetworkScene.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"
#include "tests/e2e/LoopbackServer.h"

namespace {

// A new player's first run, played by taps on the real panels against herolink-server on loopback:
// title, announcement, guest login, the intro comic and the hub with its first tutorial; then a
// second run of the game on the same device, which logs in by itself and lands on the hub.
class FrontDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("herolink_front_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        Application::SetPersistentDataPath((root / "client").string());
        Resources::SetRoot(GAME_RESOURCES_DIR);
        Fresh();
    }
    void TearDown() override {
        Fresh();
        ServerMgr::fileServer.clear();
        std::filesystem::remove_all(root);
    }
    // The state of a process that has not started yet (the device's files stay).
    static void Fresh() {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        ServerMgr::server_time = DateTime::MinValue();
        UI_Notice::_notice.clear();
        UI_Teach::nextTeachTag = -1;
        Time::timeScale = 1.0f;
    }
    static void StartGame() {
        HeadlessBackend::Init(540, 960);
        ConnectGameServices();
        SceneManager::RegisterScene(FirstScene::kName, [](Scene& scene) {
            FirstScene::Build(scene);
            // Game time runs far faster than real time here: no keep-alive time-outs.
            NetworkScene::CreateObjects()->GetComponent<TamberNetWork>()->keepAliveIdle = 1e6f;
            BuildMenuObjects();
        });
        SceneManager::LoadScene(FirstScene::kName);
    }
    // Runs frames until the condition holds, for at most 30 s of real time.
    template <typename Pred>
    static bool RunUntil(Pred pred) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            HeadlessBackend::Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return true;
    }
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) HeadlessBackend::Step(1.0f / 60.0f);
    }
    static bool Open(const std::string& panel) {
        auto* ui = DiruRori::UIMgr::Instance();
        return ui && ui->IsActive("UIPrefabs/" + panel);
    }
    template <typename T>
    static T* Panel(const std::string& panel) {
        GameObject* go = DiruRori::UIMgr::Instance()->uiObjs["UIPrefabs/" + panel].Get();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A tap on the middle of an object, as a finger would.
    static void Tap(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rt = go->GetComponent<RectTransform>();
        auto corners = rt->GetWorldCorners();
        Vector2 at = rt->GetComponentInParent<Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
        Input::PointerDown(at);
        HeadlessBackend::Step(1.0f / 60.0f);
        Input::PointerUp(at);
        HeadlessBackend::Step(1.0f / 60.0f);
    }
    static std::string OpenPanels() {
        std::string names = "open:";
        if (auto* ui = DiruRori::UIMgr::Instance())
            for (auto& [path, panel] : ui->uiObjs) names += " " + path;
        return names;
    }
    // The server's record of an account: its save text, or empty when there is no such account.
    std::string ServerSave(const std::string& account) const {
        sqlite3* db = nullptr;
        std::string save;
        if (sqlite3_open_v2((root / "server" / "accounts.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT save FROM accounts WHERE account = ?", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, account.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) save = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return save;
    }

    std::filesystem::path root;
};

TEST_F(FrontDoorTest, ANewPlayerGoesFromTheTitleThroughTheComicToTheHubAndComesBackByItself) {
    LoopbackServer server((root / "server").string(), 0, 0);
    ASSERT_TRUE(server.Up());
    ServerMgr::fileServer = "http://127.0.0.1:" + std::to_string(server.httpPort);

    StartGame();
    ASSERT_TRUE(RunUntil([] { return Open("UI_Logo") && Open("UI_Notice"); }));
    ASSERT_TRUE(RunUntil([] { return !UI_Notice::_notice.empty(); }));  // the server's announcement
    Run(0.5f);
    Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get());
    ASSERT_FALSE(Open("UI_Notice"));
    Tap(Panel<UI_Logo>("UI_Logo")->gameObject());
    ASSERT_TRUE(Open("UI_Login"));
    Run(0.5f);
    Tap(Panel<UI_Login>("UI_Login")->tourist.gObject.Get());

    ASSERT_TRUE(RunUntil([] { return Open("UI_Cartoon"); }));
    EXPECT_FALSE(Open("UI_Logo"));
    const AccountIdPassword* guest = LocalSaveMgr::lastLoginAccount();
    ASSERT_NE(guest, nullptr);
    const std::string account = guest->account;
    EXPECT_FALSE(account.empty());
    EXPECT_FALSE(ServerSave(account).empty());  // made with the account

    Run(1.0f);
    UI_Cartoon* comic = Panel<UI_Cartoon>("UI_Cartoon");
    Tap(comic->skip.gObject.Get());
    ASSERT_TRUE(RunUntil([comic] { return comic->cont.gObject->activeSelf(); }));
    Tap(comic->cont.gObject.Get());
    ASSERT_TRUE(Open("UI_Main"));
    EXPECT_EQ(Time::timeScale, 1.0f);

    // The landing film, then the hub's first tutorial; skipped, its last step points at the map.
    ASSERT_TRUE(RunUntil([] { return UI_Teach::Instance() != nullptr; }));
    EXPECT_TRUE(Panel<UI_Main>("UI_Main")->objsAnimationMask2.gObject->activeSelf());
    Run(0.5f);
    Tap(UI_Teach::Instance()->skip.gObject.Get());
    Run(1.0f);
    Tap(Panel<UI_Main>("UI_Main")->start.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return UI_Teach::Instance() == nullptr; }));

    // The save reached the server with the comic and the tutorial marked as seen.
    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        if (!save) return false;
        const auto& done = save->finishedTeach;
        return std::find(done.begin(), done.end(), -1) != done.end() &&
               std::find(done.begin(), done.end(), UI_Teach::kHubTeachId) != done.end();
    }));

    // The next run: a tap on the title, and the remembered guest logs in by itself, straight to the hub.
    Fresh();
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Open("UI_Logo") && Open("UI_Notice"); }));
    Run(0.5f);
    Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get());
    Tap(Panel<UI_Logo>("UI_Logo")->gameObject());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Main"); })) << OpenPanels();
    EXPECT_FALSE(Open("UI_Cartoon"));
    EXPECT_FALSE(Open("UI_Login"));
    EXPECT_EQ(LocalSaveMgr::lastLoginAccount()->account, account);
    Run(8.0f);  // the film: no tutorial is left to show
    EXPECT_EQ(UI_Teach::Instance(), nullptr);
}

}  // namespace
