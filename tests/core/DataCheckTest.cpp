// Checks the game's packaged content: every table and layer loads without a dropped record, every
// id a record names exists, and every level's layers fit the board.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

#include "core/HeroUISpine.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render2d/Atlas.h"
#include "tests/core/CoreFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

// Word ids that the game's code shows by number.
const int kCodeWords[] = {8009, 8010, 8025, 8031, 8032, 8033, 8034, 8035, 8036, 8037, 8038, 8042, 8043, 8044, 8045,
                          8046, 8047, 8049, 8050, 8051, 8052, 8062, 8063, 10004, 10006, 10008, 10010, 10013, 10022, 10023, 10024, 10032, 10036,
                          10038, 10040, 10045, 10053, 10055, 10057, 10061, 10062, 10063, 10066, 10067, 10070, 10071,
                          10088, 10098, 10099, 10118, 10119, 10120, 10121, 10122, 10123, 10124, 10125, 10127, 10128,
                          10129, 10130, 10131, 10134, 10135, 10137, 10149, 10150, 10151, 10152, 10165, 10167, 10168,
                          10174, 10176, 10178, 10179, 10180, 10181, 10182, 10183, 10184, 10199};

// Runs on the game's own content instead of the fixtures. The helpers collect findings as text
// rather than failing at once, so one run reports every broken record they meet.
class DataCheckTest : public CoreTest {
protected:
    std::vector<std::string> problems;

    void SetUp() override {
        CoreTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so missing tables give
        // this one message instead of a long list of missing ids.
        ASSERT_TRUE(std::filesystem::exists(std::string(GAME_RESOURCES_DIR) + "/Config/Cof_Level.xml"))
            << "the game's tables are missing from " << GAME_RESOURCES_DIR << "/Config";
        UseContent(GAME_RESOURCES_DIR);
        // UseContent clears the resources and tables but not the atlas, so the atlas is reset
        // here, ahead of the sprite checks.
        Atlas::Reset();
        // Must come after UseContent, which empties ReadConfigs. Init also fills the ConfigLoadMgr
        // tables that the tests below read without loading them themselves.
        ReadConfigs::GetInstance().Init();
    }
    void Problem(const std::string& what) { problems.push_back(what); }
    void Word(int id, const std::string& where) {
        if (!ConfigLoadMgr::stringCgMgr.JudgeHasData(id)) Problem(Str(where, ": word ", id, " is missing"));
    }
    void Goods(int id, const std::string& where) {
        if (!ConfigLoadMgr::goodsConfigMgr.JudgeHasData(id)) Problem(Str(where, ": goods ", id, " is missing"));
    }
    // A reward: goods, or an equipment design (a win that grants one lists it).
    void Reward(int id, const std::string& where) {
        // An id found in neither table is reported by Goods, so the message calls it missing goods
        // even if a design was meant.
        if (!ConfigLoadMgr::equipConfigMgr.JudgeHasData(id)) Goods(id, where);
    }
    // Reads a JSON array of objects with an "id" each, or, with single set, one such object. Bad
    // JSON, an entry without "id" and an id that isn't a number all throw and end up as one
    // problem quoting the text.
    void GoodsJson(const std::string& text, const std::string& where, bool single = false) {
        try {
            auto j = nlohmann::json::parse(text);
            if (single) {
                // An empty object means no reward and is fine. An empty list passes too, since the
                // loop below has nothing to visit.
                if (!j.empty()) Reward(j.at("id").get<int>(), where);
                return;
            }
            for (const auto& g : j) Reward(g.at("id").get<int>(), where);
        } catch (const std::exception& e) {
            Problem(where + ": not a goods list: " + text);
        }
    }
    // Names are only gathered while the tables are walked and looked up at the end, so that an
    // atlas lacking all of them can be told apart from a few missing sprites.
    std::vector<std::pair<std::string, std::string>> sprites;  // name, where
    void SpriteName(const std::string& name, const std::string& where) { sprites.emplace_back(name, where); }
    static std::string Report(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
};

// The tables were loaded in SetUp, so this only reads the outcome. Dropped records show up as
// faults and repeated ids as notes, and both count here.
TEST_F(DataCheckTest, EveryTableLoadsWithoutADroppedOrRepeatedRecord) {
    std::vector<std::string> faults;
    for (const auto& f : InstallFault::List()) faults.push_back(InstallFault::Describe(f));
    for (const auto& f : InstallFault::Notes()) faults.push_back(InstallFault::Describe(f));
    EXPECT_TRUE(faults.empty()) << Report(faults);
    for (int id = 4001; id <= 4014; ++id)
        EXPECT_TRUE(ReadConfigs::GetInstance().cof_EliteMonster.count(id)) << "elite " << id;
}

TEST_F(DataCheckTest, EveryIdARecordNamesExists) {
    // These ids belong to no record, so the report gives "code" as their place.
    for (int id : kCodeWords) Word(id, "code");
    for (const auto& l : ConfigLoadMgr::cof_LevelManager.list) {
        std::string at = Str("Cof_Level ", l->id);
        Word(l->lvNameId, at);
        // 0 stands for no special task word, so it isn't looked up.
        if (l->sp_task_smId != 0) Word(l->sp_task_smId, at);
        GoodsJson(l->LevelReward, at + " LevelReward");
        // Unlike the two lists around it, this field holds a single object.
        GoodsJson(l->SpReward, at + " SpReward", true);
        GoodsJson(l->BoxReward, at + " BoxReward");
        SpriteName(l->enemy_target, at);
        for (int need : nlohmann::json::parse(l->unlock_level))
            if (!ConfigLoadMgr::cof_LevelManager.JudgeHasData(need)) Problem(Str(at, ": unlock level ", need, " is missing"));
        // Below 1000, every level whose id is a multiple of 10 needs the boss with the matching
        // number: level 30 must name boss 6003.
        if (l->id < 1000 && l->id % 10 == 0 && l->boss_id != 6000 + l->id / 10)
            Problem(Str(at, ": a boss level without boss ", 6000 + l->id / 10));
    }
    for (const auto& h : ConfigLoadMgr::heroConfigMgr.list) {
        std::string at = Str("Cof_Hero ", h->id);
        Word(h->nameId, at);
        Word(h->fNameId, at);
        Word(h->heroInfoId, at);
        SpriteName(h->herohead_ic, at);
        if (!ConfigLoadMgr::skillMgr.JudgeHasData(h->skillId)) Problem(Str(at, ": skill ", h->skillId, " is missing"));
    }
    for (const auto& s : ConfigLoadMgr::skillMgr.list) {
        Word(s->nameId, Str("Cof_Skill ", s->id));
        Word(s->skill_InfoId, Str("Cof_Skill ", s->id));
        SpriteName(s->skill_ic, Str("Cof_Skill ", s->id));
    }
    for (const auto& m : ConfigLoadMgr::mapConfigMgr.list) Word(m->mapNameId, Str("MapConfig ", m->id));
    for (const auto& g : ConfigLoadMgr::goodsConfigMgr.list) {
        Word(g->nameId, Str("Goods_Config ", g->id));
        Word(g->tipId, Str("Goods_Config ", g->id));
        SpriteName(g->icon, Str("Goods_Config ", g->id));
    }
    for (const auto& r : ConfigLoadMgr::rankCgMgr.list) {
        Word(r->rankNameId, Str("Cof_Rank ", r->id));
        SpriteName(r->rankIcon, Str("Cof_Rank ", r->id));
    }
    for (const auto& e : ConfigLoadMgr::equipConfigMgr.list) {
        std::string at = Str("equip_Config ", e->id);
        Word(e->tipsId, at);
        Word(e->tipsId2, at);
        SpriteName(e->icon, at);
        GoodsJson(e->materials_required, at + " materials_required");
        GoodsJson(e->materials_supplement, at + " materials_supplement");
    }
    // Despite its name, rewardId holds a JSON list of rewards, not one id.
    for (const auto& t : ConfigLoadMgr::taskMgr.list) GoodsJson(t->rewardId, Str("Cof_Task ", t->id));
    for (const auto& m : ConfigLoadMgr::materialRatioMgr.list) Goods(m->itemId, Str("MaterialsProportion ", m->id));
    for (const auto& p : ConfigLoadMgr::cof_PropManager.list) Goods(p->goodId, Str("Cof_Prop ", p->id));
    for (const auto& c : ConfigLoadMgr::headCgMgr.list) Goods(c->headPortraitItemId, Str("Cof_head ", c->id));
    for (const auto& c : ConfigLoadMgr::headFrameCgMgr.list) Goods(c->headFrameItemId, Str("Cof_headFrame ", c->id));
    for (const auto& c : ConfigLoadMgr::headBgCgMgr.list) Goods(c->headBGItemId, Str("Cof_headBG ", c->id));
    for (const auto& c : ConfigLoadMgr::titleCgMgr.list) Goods(c->itemId, Str("Cof_title ", c->id));
    for (const auto& c : ConfigLoadMgr::routeCgMgr.list) Goods(c->routeItemId, Str("Cof_route ", c->id));
    // Six of these are the goods a new account owns in SaveTest; 1001 and 1015 are not in that
    // list but must exist as well.
    for (int id : {1001, 1002, 1015, 1019, 1024, 1032, 1035, 1042}) Goods(id, "new account");
    // A drop of -1 means nothing is dropped. Any other value may be a goods id or a Cof_Prop id,
    // so it is a problem only when both tables lack it.
    for (const auto& [id, elite] : ReadConfigs::GetInstance().cof_EliteMonster)
        for (int drop : elite->prop_id)
            if (drop != -1 && !ConfigLoadMgr::goodsConfigMgr.JudgeHasData(drop) &&
                !ConfigLoadMgr::cof_PropManager.JudgeHasData(drop))
                Problem(Str("Cof_EliteMonster ", id, ": drop ", drop, " is neither goods nor a prop"));
    // EXPECT rather than ASSERT, so the sprite check below still runs when ids are missing.
    EXPECT_TRUE(problems.empty()) << Report(problems);

    // Also guards the comparison below: with no names both sizes would be 0, and missing.front()
    // would be called on an empty vector.
    ASSERT_FALSE(sprites.empty()) << "the tables name no sprite";
    std::vector<std::string> missing;
    for (const auto& [name, where] : sprites)
        if (!Atlas::Has(name)) missing.push_back(where + ": sprite \"" + name + "\" is not in the atlas");
    // When not one name is found, a single line with the first example replaces a report as long
    // as the list. FAIL leaves the test, so the full report isn't printed as well.
    if (missing.size() == sprites.size())
        FAIL() << "the atlas holds none of the " << sprites.size() << " sprites the tables name (first: "
               << missing.front() << ")";
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

// The menus' hero figure has a drawing for every frame of its three poses, for every hero (a
// missing frame draws nothing: the end of a lost match showed no hero).
TEST_F(DataCheckTest, EveryHerosFigureHasItsPosesDrawn) {
    // With no heroes the loop would check nothing and the test would pass.
    ASSERT_FALSE(ConfigLoadMgr::heroConfigMgr.list.empty());
    for (const auto& hero : ConfigLoadMgr::heroConfigMgr.list) {
        auto data = SkeletonData::Load("Spine/" + hero->spineName + "_SkeletonData");
        if (!data) {
            Problem(Str("Cof_Hero ", hero->id, ": no skeleton ", hero->spineName));
            // Without a skeleton there are no poses to look at, but the remaining heroes are still
            // checked.
            continue;
        }
        for (auto state : {HeroUISpine::AniState::Stand, HeroUISpine::AniState::Success, HeroUISpine::AniState::Fail}) {
            const AnimationData* pose = data->FindAnimation(HeroUISpine::PoseName(state));
            // A pose that is absent and one with an empty frame list are treated alike, since
            // neither has anything to draw.
            if (!pose || pose->frames.empty()) {
                Problem(Str("Cof_Hero ", hero->id, ": no frames for ", HeroUISpine::PoseName(state)));
                continue;
            }
            for (const std::string& frame : pose->frames)
                if (!Atlas::Has(frame)) Problem(Str("Cof_Hero ", hero->id, ": frame \"", frame, "\" is not in the atlas"));
        }
    }
    EXPECT_TRUE(problems.empty()) << Report(problems);
}

TEST_F(DataCheckTest, EveryLevelsLayersFitTheBoard) {
    const ReadConfigs& rc = ReadConfigs::GetInstance();
    // The only values allowed are the five colours 5001 to 5005. Returning at the first bad cell
    // keeps a wrong layer to one line in the report.
    auto checkEnemy = [&](const MapDataItem& item, const std::string& at) {
        if (item.itemList.empty()) Problem(at + ": the enemy layer is empty");
        for (const auto& row : item.itemList)
            for (int v : row)
                if (v < 5001 || v > 5005) return Problem(Str(at, ": enemy layer value ", v));
    };
    // The row count is a minimum, so extra rows pass. Every negative cell is reported, as this
    // lambda doesn't stop at the first one.
    auto checkObstacles = [&](int id, size_t rows) {
        std::string at = Str("layer ", id);
        auto obs = rc.MapData_Obs.find(id);
        if (obs == rc.MapData_Obs.end()) return Problem(at + ": no obstacle layer");
        if (obs->second.itemList.size() < rows) Problem(Str(at, ": ", obs->second.itemList.size(), " obstacle rows"));
        for (const auto& row : obs->second.itemList)
            for (int v : row)
                if (v < 0) Problem(Str(at, ": obstacle value ", v));
    };
    for (const auto& [id, level] : rc.cof_Level) {
        checkObstacles(id, 7);
        int sum = 0;
        for (int p : level->proportion) sum += p;
        // The shares are tenths, so they must add up to 10. All zeros is the other valid form,
        // where ReadConfigsTest expects each cell to be drawn on its own.
        if (sum != 10 && sum != 0) Problem(Str("Cof_Level ", id, ": proportions add up to ", sum));
        // These levels play on a generated enemy layer, so no packaged one is required. Their
        // obstacles and proportions have been checked by now.
        if (level->random_or_not == 1) continue;
        auto enemy = rc.MapData_Enemy.find(id);
        if (enemy == rc.MapData_Enemy.end()) Problem(Str("layer ", id, ": no enemy layer"));
        else checkEnemy(enemy->second, Str("layer ", id));
    }
    for (const auto& [id, item] : rc.MapData_Enemy) {
        // Ids from 10000 are arena layers, which have no Cof_Level row and so were not reached by
        // the loop above. They need 10 obstacle rows instead of 7.
        if (id < 10000) continue;
        checkObstacles(id, 10);
        checkEnemy(item, Str("arena ", id));
    }
    // Without any arena layer the loop above would find nothing to complain about, so their
    // presence is checked separately.
    bool anyArena = false;
    for (const auto& [id, item] : rc.MapData_Obs) anyArena = anyArena || id >= 10000;
    if (!anyArena) Problem("no arena layers (ids from 10000)");
    EXPECT_TRUE(problems.empty()) << Report(problems);
}
}  // namespace
