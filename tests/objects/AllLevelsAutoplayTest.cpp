// Every packaged level of the three chapters played to its end by the built-in player, from the
// command line's entry point, with a fixed seed: no turn stalls, nothing is logged as an error,
// every elite kind a level holds but the champion shows itself acting: it attacks or steps in
// an enemy phase, takes a hit or dies; and a win grants nothing the level window does not list. Left to their own play tests: levels 1 and 2, whose scripted tutorial
// turns the built-in player does not follow.
#include "tests/board/LevelFixture.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/GameWiring.h"
#include "board/BaseMapItem.h"
#include "core/ConfigLoadMgr.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "objects/Obs_enemy_elite.h"

namespace {
using Cfg = BaseConfigs;

std::vector<int> PlayedLevels() {
    std::vector<int> ids;
    for (int id = 3; id <= 30; ++id) ids.push_back(id);
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int i = 1; i <= 5; ++i) ids.push_back(chapter * 1000 + i);
    return ids;
}

// What the level window lists of a level: its rewards by goods id, the count 0 standing for an
// amount the level does not bound, with the special goal's reward added to its goods.
std::map<int, int> ListedRewards(int level) {
    std::map<int, int> listed;
    const Cof_Level* row = Ostframework::ConfigLoadMgr::cof_LevelManager.GetData(level);
    if (!row) return listed;
    for (const auto& g : nlohmann::json::parse(row->LevelReward)) listed[g.at("id").get<int>()] = g.at("count").get<int>();
    const auto sp = nlohmann::json::parse(row->SpReward);
    if (sp.contains("id")) {
        const int id = sp["id"].get<int>(), count = sp.at("count").get<int>();
        if (auto it = listed.find(id); it == listed.end()) listed[id] = count;
        else if (it->second != 0) it->second += count;
    }
    return listed;
}

std::set<int> KindsIn(const std::vector<Ref<GameObject>>& list) {
    std::set<int> kinds;
    for (const auto& ref : list)
        if (GameObject* obj = ref.Get())
            if (auto* cell = obj->GetComponent<BaseMapItem>()) kinds.insert(cell->mapType);
    return kinds;
}
}  // namespace

class AllLevelsAutoplayTest : public LevelTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("autoplay_level");
        content.Clear();
    }
};

TEST_P(AllLevelsAutoplayTest, PlaysToItsEndWithEveryEliteActing) {
    const int level = GetParam();
    LogCapture log;
    StartLevelDirectly(level, true);
    Step();
    std::set<int> present;
    std::set<int> acted;
    std::map<GameObject*, int> standing;  // elites seen on the board, by kind
    int turnsStarted = 0;
    bool settling = false;
    float sinceTurnStart = 0;
    constexpr float kTurnLimit = 60;  // game seconds from one player turn to the next
    while (!ResultShown()) {
        Step();
        sinceTurnStart += 1.0f / 60.0f;
        ASSERT_LT(sinceTurnStart, kTurnLimit) << "level " << level << ": turn " << turnsStarted << " stalled";
        for (int h = 1; h < cfg.map_allHigh; ++h)
            for (int w = 0; w < cfg.map_allWide; ++w) {
                const int t = cfg.mapArray[h][w];
                if (!Cfg::IsElite(t)) continue;
                present.insert(t);
                GameObject* obj = cfg.MapObjectAt(h, w);
                auto* elite = obj ? obj->GetComponent<Obs_enemy_elite>() : nullptr;
                if (elite && elite->mapType == t && elite->hp < elite->pt_hp) acted.insert(t);
                if (elite) standing[obj] = t;
            }
        for (auto it = standing.begin(); it != standing.end();) {
            if (it->first->activeSelf()) {
                ++it;
                continue;
            }
            acted.insert(it->second);  // killed, or hatched
            it = standing.erase(it);
        }
        for (int kind : KindsIn(cfg.list_doAtk)) acted.insert(kind);
        for (int kind : KindsIn(cfg.list_enemyMoveList)) acted.insert(kind);
        const bool mayAct = PlayerMayAct();
        if (mayAct && settling) {
            settling = false;
            sinceTurnStart = 0;
        } else if (!mayAct && !settling) {
            settling = true;
            ++turnsStarted;
        }
        if (cfg.isGameEnd) sinceTurnStart = 0;
        ASSERT_LT(turnsStarted, 150) << "level " << level << " does not end";
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
    if (cfg.isGameSuccess) {
        Step(2);  // the result screen books the special reward and the designs before it shows
        const std::map<int, int> listed = ListedRewards(level);
        for (const auto& [goods, count] : cfg.gameGetPropDic) {
            auto it = listed.find(goods);
            ASSERT_NE(it, listed.end()) << "level " << level << ": won goods " << goods << " is not listed";
            if (it->second != 0) {
                EXPECT_LE(count, it->second) << "level " << level << ": goods " << goods;
            }
        }
    }
    // The champion never moves: it acts only when a turn ends with the hero beside it, which no
    // level promises.
    for (int kind : present) {
        if (kind == Cfg::MapType_Enemy_VRNDZ) continue;
        EXPECT_TRUE(acted.contains(kind)) << "level " << level << ": elite " << kind;
    }
    RecordProperty("turns", turnsStarted);
    RecordProperty("won", cfg.isGameSuccess ? 1 : 0);
    std::printf("level %d: %s after %d turns, elites %zu, acted %zu\n", level, cfg.isGameSuccess ? "won" : "lost",
                turnsStarted, present.size(), acted.size());
}

INSTANTIATE_TEST_SUITE_P(Chapters, AllLevelsAutoplayTest, ::testing::ValuesIn(PlayedLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
