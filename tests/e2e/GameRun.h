#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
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
#include "menus/UI_Notice.h"
#include "net/NetworkHooks.h"
#include "net/NetworkScene.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"
#include "tests/e2e/LoopbackServer.h"
#include "tests/support/Finger.h"

// The game as a player runs it, headless, against herolink-server on loopback: a device folder and a
// server folder of the test's own, the game started through its real first scene, and taps on the
// real panels.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("herolink_" + Suite() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        Application::SetPersistentDataPath((root / "client").string());
        Resources::SetRoot(GAME_RESOURCES_DIR);
        Fresh();
    }
    void TearDown() override {
        Fresh();
        server.reset();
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
            if (FirstScene::Built()) return;  // back from a level: everything lives on
            FirstScene::Build(scene);
            // Game time runs far faster than real time here: no keep-alive time-outs.
            NetworkScene::CreateObjects()->GetComponent<TamberNetWork>()->keepAliveIdle = 1e6f;
            BuildMenuObjects();
        });
        SceneManager::LoadScene(FirstScene::kName);
    }
    // Runs frames until the condition holds, for at most `realSeconds` of real time.
    template <typename Pred>
    static bool RunUntil(Pred pred, int realSeconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(realSeconds);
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
    // A tap on the middle of an object, as a finger would: it must be shown and uncovered there.
    static void Tap(GameObject* go) { ASSERT_TRUE(Finger::Tap(go)); }
    // The switch curtain is up: the panel it replaces is still there until it has closed.
    static bool Switching() { return DiruRori::UIMgr::Instance()->switchAni->gameObject()->activeSelf(); }
    // Title, guest login, the comic skipped and the hub's first tutorial skipped: the hub of a new
    // player.
    static void NewGuestPastTheComic() {
        ASSERT_TRUE(RunUntil([] { return Open("UI_Logo") && Open("UI_Notice"); }));
        Run(0.5f);
        Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get());
        Tap(Panel<UI_Logo>("UI_Logo")->gameObject());
        Run(0.5f);
        Tap(Panel<UI_Login>("UI_Login")->tourist.gObject.Get());
        ASSERT_TRUE(RunUntil([] { return Open("UI_Cartoon"); }));
        Run(1.0f);
        UI_Cartoon* comic = Panel<UI_Cartoon>("UI_Cartoon");
        Tap(comic->skip.gObject.Get());
        ASSERT_TRUE(RunUntil([comic] { return comic->cont.gObject->activeSelf(); }));
        Tap(comic->cont.gObject.Get());
        ASSERT_TRUE(RunUntil([] { return UI_Teach::Instance() != nullptr; }));
        Run(0.5f);
        Tap(UI_Teach::Instance()->skip.gObject.Get());
        Run(1.0f);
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

    // Starts herolink-server on loopback and points the game's file server at it.
    bool StartServer(const std::vector<std::string>& extraArgs = {}) {
        server = std::make_unique<LoopbackServer>((root / "server").string(), 0, 0, extraArgs);
        if (!server->Up()) return false;
        ServerMgr::fileServer = "http://127.0.0.1:" + std::to_string(server->httpPort);
        return true;
    }
    static std::string Suite() { return ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(); }

    std::filesystem::path root;
    std::unique_ptr<LoopbackServer> server;
};

