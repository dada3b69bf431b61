// The layout of every screen as a player sees it, with the game's own texts at its own fonts: each
// panel template and each named screen alone, the hub's first tutorial step by step, a level's first
// frames, and the result screens after a win, a loss and a revive offer. A failure lists every
// fault as "screen: part: what".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScreens.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "board/BaseConfigs.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Sprite.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/GameEndUICtrl.h"
#include "level/GameUICtrl.h"
#include "level/UI_Teach.h"
#include "objects/Obs_enemy.h"
#include "tests/app/LayoutCheck.h"
#include "tests/engine/TestDataFolder.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;

class LayoutCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        Engine::Reset();
        ScreenRegistry::Clear();
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        Time::timeScale = 1.0f;
        TestDataFolder::Remove(dataDir);
    }
    // A new engine, content and data folder, as a fresh start of the game would have.
    void Fresh() {
        Engine::Reset();
        ScreenRegistry::Clear();
        KeyValueStore::CloseDefault();
        if (!dataDir.empty()) TestDataFolder::Remove(dataDir);
        Random::InitState(5);
        NetworkFrame::SingletonStates::ResetAll();
        Resources::SetRoot(HEROLINK_RESOURCE_DIR);
        Resources::ClearCache();
        Atlas::Reset();
        HeadlessBackend::Init(540, 960);
        Time::timeScale = 1.0f;
        dataDir = TestDataFolder::UseFresh("layout");
        LocalSaveMgr::Reset();
        AddGameScreens();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) HeadlessBackend::Step(kDt);
    }
    static void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    static void Tap(Vector2 at) {
        Input::PointerDown(at);
        Step();
        Input::PointerUp(at);
        Step();
    }
    static Vector2 ScreenOf(GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        const auto c = rt->GetWorldCorners();
        return rt->GetComponentInParent<Canvas>()->WorldToScreen((c[0] + c[2]) * 0.5f);
    }
    void Open(const std::string& name) {
        std::string error;
        CommandLine cl;
        ASSERT_TRUE(ScreenRegistry::Open(name, cl, error)) << error;
    }
    // Checks the frame now and keeps what it finds.
    void Look(LayoutCheck& check) {
        if (UI_Teach* teach = UI_Teach::Instance()) check.Lifted(teach->LiftedObject());
        check.CheckFrame();
        for (const std::string& f : check.faults())
            if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
    }
    std::string Report() const {
        std::string s;
        for (const std::string& f : faults) s += f + "\n";
        return s;
    }
    // With HEROLINK_LAYOUT_SNAPSHOTS set to a folder, the frame is written there as NAME.png.
    static void Snap(const std::string& name) {
        const char* dir = std::getenv("HEROLINK_LAYOUT_SNAPSHOTS");
        if (!dir) return;
        std::string file = name;
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        std::filesystem::create_directories(dir);
        HeadlessBackend::Snapshot((std::filesystem::path(dir) / (file + ".png")).string());
    }
    void KeepMonstersClear(LayoutCheck& check, GameObject* bar, const std::string& screen);
    std::filesystem::path dataDir;
    std::vector<std::string> faults;
};

// The names a player's screens go by: every opener and module, and every panel template.
std::vector<std::string> EveryScreen() {
    std::set<std::string> names;
    for (const std::string& n : ScreenRegistry::Names()) names.insert(n);
    for (const auto& e : std::filesystem::directory_iterator(std::string(HEROLINK_RESOURCE_DIR) + "/UIPrefabs"))
        if (e.path().extension() == ".json") names.insert(e.path().stem().string());
    // The same screen under its template name as under its module's.
    std::vector<std::string> out;
    std::set<std::string> templates;
    for (const std::string& n : names) {
        std::string t = ScreenRegistry::TemplatePath(n);
        if (!t.empty() && n.find('/') == std::string::npos && !templates.insert(t).second) continue;
        out.push_back(n);
    }
    return out;
}
}  // namespace

namespace {
// A template that is a part of a panel (a cell, a card, an effect) rather than a screen of its own.
bool IsPart(const std::string& name) {
    for (const char* prefix : {"UIPart", "UI_Part_", "Shop_", "xxtxsg", "ima_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}
}  // namespace

TEST_F(LayoutCheckTest, EveryScreenAloneFitsItsTextsAndKeepsItsPartsOnScreenAndUncovered) {
    ScreenRegistry::Clear();
    AddGameScreens();
    for (const std::string& name : EveryScreen()) {
        SCOPED_TRACE(name);
        Fresh();
        Open(name);
        LayoutCheck check(name);
        if (IsPart(name)) check.IgnoreScreenEdges();
        // Panels slide and fade in: look once they stand.
        StepSeconds(2.0f);
        Look(check);
        Snap("alone " + name);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}

namespace {
GameObject* Panel(const std::string& path) {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (!ui) return nullptr;
    auto it = ui->uiObjs.find(path);
    return it == ui->uiObjs.end() ? nullptr : it->second.Get();
}

// The first shown object of that name at or below `root`.
GameObject* Find(GameObject* root, const std::string& name) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name == name) return root;
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (GameObject* f = Find(root->transform()->GetChild(i)->gameObject(), name)) return f;
    return nullptr;
}
}  // namespace

// The hub's first tutorial and the chain it starts on the chapter map, played by taps: every box
// keeps clear of the object it lifts, and a box that asks for the goals keeps clear of them.
TEST_F(LayoutCheckTest, TutorialBoxesKeepClearOfWhatTheyPointAt) {
    OpenLocalAccount();
    LocalSaveMgr::TeachFinish(-1);  // the comic seen
    ScreenRegistry::OpenPanelAlone("UIPrefabs/UI_Main");
    // The application object that queues tutorials, as the first scene has it.
    GameObject::Create("Global")->AddComponent<DiruRori::Global>()->playRocketAnimation = false;
    DiruRori::UIMgr::Instance()->HideLoadTag();
    StepSeconds(2.0f);
    for (int step = 0; step < 12; ++step) {
        UI_Teach* teach = UI_Teach::Instance();
        if (!teach) break;
        // No server answers here: the wait for one is not part of the screen.
        DiruRori::UIMgr::Instance()->HideLoadTag();
        StepSeconds(1.0f);  // the text typed out
        const std::string words = teach->content.eText() ? teach->content.eText()->text() : "";
        LayoutCheck check("tutorial step \"" + words + "\"");
        Look(check);
        Snap("tutorial " + std::to_string(step));
        GameObject* box = teach->dialogue.gObject.Get();
        if (GameObject* lifted = teach->LiftedObject()) check.KeepApart(box, lifted, "the box covers what it points at");
        if (words.find("goal") != std::string::npos)
            for (const char* part : {"taskIcon", "Text_targetNum"})
                check.KeepApart(box, Find(Panel("UIPrefabs/UI_Map"), part), "the box covers the goals it names");
        for (const std::string& f : check.faults())
            if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
        GameObject* lifted = teach->LiftedObject();
        Tap(ScreenOf(lifted ? lifted : box));
        StepSeconds(1.5f);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}

namespace {
// Every monster figure on the board, in screen pixels.
std::vector<std::pair<GameObject*, Rect>> MonsterFigures() {
    std::vector<std::pair<GameObject*, Rect>> out;
    Camera* cam = Camera::main();
    if (!cam) return out;
    for (SpriteRenderer* sr : SpriteRenderer::SortedForDrawing()) {
        if (!sr->gameObject()->activeInHierarchy() || !sr->sprite || sr->sprite->missing() || sr->color.a <= 0.02f)
            continue;
        auto* enemy = sr->GetComponentInParent<Obs_enemy>();
        if (!enemy) continue;
        Rect w = sr->worldBounds();
        Vector3 lo = cam->WorldToScreenPoint({w.x, w.y, 0}), hi = cam->WorldToScreenPoint({w.xMax(), w.yMax(), 0});
        out.push_back({enemy->gameObject(), Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
    }
    return out;
}
}  // namespace

// A monster may not be drawn over a part of the level screen's top bar.
void LayoutCheckTest::KeepMonstersClear(LayoutCheck& check, GameObject* bar, const std::string& screen) {
    if (!bar || !bar->activeInHierarchy()) return;
    const Rect b = check.Bounds(bar);
    for (const auto& [monster, r] : MonsterFigures()) {
        float w = std::min(r.xMax(), b.xMax()) - std::max(r.x, b.x), h = std::min(r.yMax(), b.yMax()) - std::max(r.y, b.y);
        if (w > 2 && h > 2) {
            std::string f = screen + ", first frames: " + LayoutCheck::PathOf(bar) + ": a monster (" + monster->name +
                            ") drawn over it";
            if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
        }
    }
}

// A level's first seconds, and the result screens over it: a win with goods, a loss with its
// revive offer left to run out, and a loss without an offer.
TEST_F(LayoutCheckTest, ALevelAndItsResultScreensAsTheyAreShown) {
    struct Case {
        const char* name;
        int level;
        bool win;
        bool offer;
    } cases[] = {
        {"level 1 won", 1, true, false},
        {"level 7 won", 7, true, false},
        {"level 6 lost, revive offered", 6, false, true},
        {"level 6 lost", 6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        StartLevelDirectly(c.level, false);
        LayoutCheck start(std::string(c.name) + ", first frames");
        GameObject* level = Panel("UIPrefabs/Panel_Game");
        ASSERT_NE(level, nullptr);
        // The banner, the level's picture tip (closed by a tap once it shows), then the monsters
        // dropping onto the board under the top bar.
        for (int i = 0; i < 44; ++i) {
            StepSeconds(0.125f);
            Look(start);
            if (i == 36) Tap({270, 480});
            for (const char* bar : {"ima_snBg", "UIPart_heroHp"})
                KeepMonstersClear(start, Find(level, bar), c.name);
            if (i % 4 == 0) Snap(std::string(c.name) + " start " + std::to_string(i));
        }
        BaseConfigs& cfg = BaseConfigs::GetInstance();
        if (c.win)
            for (auto [id, n] : std::vector<std::pair<int, int>>{{1001, 35}, {1015, 4}, {1003, 2}, {1002, 1}}) {
                cfg.Add_gameGetPropDic(id, n);
                cfg.Add_gameGetPropDic_other(id, n);
            }
        cfg.isCanFH = c.offer;
        if (auto* ui = level->GetComponent<GameUICtrl>()) ui->ShowGameEnd(c.win);
        LayoutCheck end(std::string(c.name) + ", result screen");
        for (int i = 0; i < 32; ++i) {
            StepSeconds(0.5f);
            Look(end);
            // Once the board is in, nothing of the level screen stays around it.
            GameObject* board = Find(Panel("UIPrefabs/Panel_GameEnd"), "bgPar");
            if (board && board->transform()->localPosition().y < GameEndUICtrl::kBoardHiddenY && Panel(GameUICtrl::kPanelPath)) {
                const std::string f = std::string(c.name) + ", result screen: Panel_Game: the level screen stays around the board";
                if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
            }
            if (i % 4 == 3) Snap(std::string(c.name) + " end " + std::to_string(i));
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}

// The hero panel with each hero chosen by a tap on its entry (all three owned).
TEST_F(LayoutCheckTest, TheHeroPanelForEachHero) {
    OpenLocalAccount();
    for (int hero : {3002, 3007}) LocalSaveMgr::UnlockHero(hero);
    ScreenRegistry::OpenPanelAlone("UIPrefabs/UI_Hero");
    StepSeconds(1.0f);
    GameObject* panel = Panel("UIPrefabs/UI_Hero");
    ASSERT_NE(panel, nullptr);
    for (int i = 1; i <= 3; ++i) {
        GameObject* entry = Find(panel, "UIPart_Hero" + std::to_string(i));
        ASSERT_NE(entry, nullptr);
        Tap(ScreenOf(entry));
        StepSeconds(1.0f);
        LayoutCheck check("UI_Hero, hero " + std::to_string(i));
        Look(check);
        Snap("hero panel " + std::to_string(i));
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}

// The chapter map with every level open: the level window of the first and the last node of
// each page, opened by a tap on the node; pages turned by the arrow.
TEST_F(LayoutCheckTest, TheLevelWindowBesideTheFirstAndLastNodeOfEachPage) {
    OpenLocalAccount();
    for (int level = 1; level <= 50; ++level) LocalSaveMgr::PassLevel(level, {1, 2, 3});
    LocalSaveMgr::TeachFinish(102);  // the map's tutorial seen
    ScreenRegistry::OpenPanelAlone("UIPrefabs/UI_Map");
    StepSeconds(1.0f);
    GameObject* map = Panel("UIPrefabs/UI_Map");
    ASSERT_NE(map, nullptr);
    for (int back = 0; back < 5; ++back) {  // from the latest chapter back to the first
        if (GameObject* left = Find(map, "switchLeft")) Tap(ScreenOf(left));
        StepSeconds(1.0f);
    }
    for (int page = 1; page <= 5; ++page) {
        for (int node : {1, 10}) {
            GameObject* tag = Find(Find(map, "mapItems"), "tag" + std::to_string(node));
            ASSERT_NE(tag, nullptr) << "page " << page;
            Tap(ScreenOf(tag));
            StepSeconds(0.5f);
            const std::string name = "UI_Map page " + std::to_string(page) + " node " + std::to_string(node);
            LayoutCheck check(name);
            Look(check);
            Snap(name);
            // Closed by a tap on the dimming beside the window.
            Tap({20, 20});
            StepSeconds(0.3f);
        }
        if (GameObject* right = Find(map, "switchRight")) Tap(ScreenOf(right));
        StepSeconds(1.0f);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}

// Level 1's spotlight on the exit door, as its tutorial shows it once the door has opened.
TEST_F(LayoutCheckTest, TheSpotlightOnTheDoor) {
    StartLevelDirectly(1, false);
    StepSeconds(4.0f);
    GameObject* level = Panel("UIPrefabs/Panel_Game");
    ASSERT_NE(level, nullptr);
    level->GetComponent<GameUICtrl>()->StartShowTeach(5);
    StepSeconds(2.0f);
    LayoutCheck check("level 1, door spotlight");
    Look(check);
    Snap("level 1 door spotlight");
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Report();
}
