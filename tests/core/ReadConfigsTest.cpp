/*
 * Checks the step after table loading: list texts are split into numbers, rows and layer files
 * become maps by id, and random enemy layers are drawn and kept as JSON files in the data folder.
 * The tests share the ReadConfigs singleton, which the fixture clears before each one. Most call
 * Init on the fixture content and inspect the maps; others change raw table rows, then call Clear
 * and Read_Level_ReadConfigs to parse them again. MapJsonCreat draws, writes and reads the random
 * layers.
 */
#include <fstream>
#include <map>
#include <set>

#include "core/WordStork.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

class ReadConfigsTest : public CoreTest {
protected:
    // Bound before SetUp runs. UseContent empties this same object through Clear, so the reference
    // keeps showing the current maps.
    ReadConfigs& rc = ReadConfigs::GetInstance();
    // Colours that don't occur get no key, so comparing the whole map also proves that no other
    // value turned up.
    static std::map<int, int> CountColours(const MapDataItem& item) {
        std::map<int, int> counts;
        for (const auto& row : item.itemList)
            for (int v : row) ++counts[v];
        return counts;
    }
};

TEST_F(ReadConfigsTest, ListTextsSplitIntoNumbers) {
    EXPECT_EQ(ReadConfigs::StrToIntArray_1("3,0,2", ','), (std::vector<int>{3, 0, 2}));
    EXPECT_EQ(ReadConfigs::StrToIntArray_1("7", ','), (std::vector<int>{7}));
    EXPECT_EQ(ReadConfigs::StrToIntArray_1("2;2;2;2;2", ';'), (std::vector<int>(5, 2)));
    // Here ';' separates the rows and ',' the numbers within a row. "-1" has neither, so it
    // becomes one row with one number.
    EXPECT_EQ(ReadConfigs::StrToIntArray_2("4001,2;4002,1"), (std::vector<std::vector<int>>{{4001, 2}, {4002, 1}}));
    EXPECT_EQ(ReadConfigs::StrToIntArray_2("-1"), (std::vector<std::vector<int>>{{-1}}));
    EXPECT_EQ(ReadConfigs::StrToFloatArray("0.25;0.75"), (std::vector<float>{0.25f, 0.75f}));
    // An empty piece is an error, not a zero. The same goes for an empty text and, below, for the
    // nothing after a trailing ';'.
    for (const char* bad : {"1,,2", "1,a", ""}) EXPECT_THROW(ReadConfigs::StrToIntArray_1(bad, ','), ListTextError) << bad;
    EXPECT_THROW(ReadConfigs::StrToFloatArray("0.5;"), ListTextError);
}

TEST_F(ReadConfigsTest, InitParsesLevelsElitesGemsAndLayersOnce) {
    rc.Init();
    ASSERT_FALSE(InstallFault::Any()) << InstallFault::Summary();
    ASSERT_EQ(rc.cof_Level.size(), 2u);
    const auto& level = *rc.cof_Level.at(1);
    EXPECT_EQ(level.key_pos, (std::vector<int>{3, 0, 2}));
    EXPECT_EQ(level.basic_task, (std::vector<std::vector<int>>{{1, 5}}));
    EXPECT_EQ(level.enemy_anger, (std::vector<float>{0.5f, 0.3f, 0.2f}));
    EXPECT_EQ(level.proportion, (std::vector<int>(5, 2)));
    EXPECT_EQ(rc.cof_EliteMonster.at(4001)->atk_range, (std::vector<std::vector<int>>{{0, 1}, {1, 0}}));
    // Compares pointers: the map and the table manager share one gem record, so a change made
    // through either is seen by both.
    EXPECT_EQ(rc.cof_GameGemStone.at(1).get(), ConfigLoadMgr::cof_GameGemStoneManager.GetData(1));
    EXPECT_EQ(rc.MapData_Obs.at(1).itemList.size(), 7u);
    EXPECT_EQ(rc.MapData_Enemy.at(1).itemList.size(), 3u);
    EXPECT_EQ(rc.MapData_Random_Enemy.size(), 2u);

    // A copy, because the second Init works on the same map and must leave it as it is.
    auto before = rc.MapData_Random_Enemy;
    rc.Init();
    EXPECT_EQ(rc.MapData_Random_Enemy, before);
    EXPECT_EQ(rc.cof_Level.size(), 2u);
}

TEST_F(ReadConfigsTest, RandomLayersFollowTheProportions) {
    rc.Init();
    struct Case {
        std::vector<int> proportion;
        std::map<int, int> counts;
    };
    // A layer has 50 rows of 7, so 350 cells, and each share is worth a tenth, or 35. {3,3,2,1,1}
    // therefore gives 105, 105, 70, 35 and 35 cells. Only the order is random, which is why exact
    // counts can be expected.
    const Case cases[] = {
        {{2, 2, 2, 2, 2}, {{5001, 70}, {5002, 70}, {5003, 70}, {5004, 70}, {5005, 70}}},
        {{10, 0, 0, 0, 0}, {{5001, 350}}},
        {{3, 3, 2, 1, 1}, {{5001, 105}, {5002, 105}, {5003, 70}, {5004, 35}, {5005, 35}}},
    };
    MapJsonCreat& creat = MapJsonCreat::GetInstance();
    for (const Case& c : cases) {
        // CreatMap takes the shares from the parsed level, so changing that is enough and no table
        // has to be written.
        rc.cof_Level.at(1)->proportion = c.proportion;
        MapDataItem item = creat.CreatMap(1, creat.GetMapJsonPath(1));
        ASSERT_EQ(item.itemList.size(), 50u);
        for (const auto& row : item.itemList) ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(CountColours(item), c.counts);
    }
    rc.cof_Level.at(1)->proportion = {0, 0, 0, 0, 0};
    auto counts = CountColours(creat.CreatMap(1, creat.GetMapJsonPath(1)));
    EXPECT_EQ(counts.size(), 5u);  // drawn cell by cell: every colour turns up in 350 draws
    // Five different colours with 5001 lowest and 5005 highest leave no room for a value outside
    // the range.
    EXPECT_EQ(counts.begin()->first, 5001);
    EXPECT_EQ(counts.rbegin()->first, 5005);
}

TEST_F(ReadConfigsTest, ARandomLayerIsKeptUntilTheLevelIsWon) {
    rc.Init();
    MapJsonCreat& creat = MapJsonCreat::GetInstance();
    std::string path = creat.GetMapJsonPath(2);
    EXPECT_EQ(path, dataDir.string() + "/RandomMapJson/RandomMapJson_level_2.json");
    ASSERT_TRUE(std::filesystem::exists(path));
    MapDataItem first = rc.MapData_Random_Enemy.at(2);
    EXPECT_EQ(creat.ReadMap(2, path), first);

    // A later start reads the same layer back.
    UseContent(CORE_FIXTURES_DIR);
    rc.Init();
    EXPECT_EQ(rc.MapData_Random_Enemy.at(2), first);

    // Winning draws a new one and replaces the file.
    rc.ChangeMapData_Random_Enemy(2);
    // Two random layers of 350 cells practically never match, so equality would mean the old one
    // was kept.
    EXPECT_NE(rc.MapData_Random_Enemy.at(2), first);
    EXPECT_EQ(creat.ReadMap(2, path), rc.MapData_Random_Enemy.at(2));
}

TEST_F(ReadConfigsTest, ADamagedRandomLayerFileIsMadeAnew) {
    MapJsonCreat& creat = MapJsonCreat::GetInstance();
    // An ofstream doesn't create folders, and the damaged file has to be in place before Init
    // looks for it.
    std::filesystem::create_directories(creat.levelJsonFolderPath);
    // The first text is valid JSON for the right level but has one cell instead of 50 rows; the
    // second can't be parsed at all.
    for (const char* bad : {"{\"id\":2,\"itemList\":[[5001]]}", "not json"}) {
        SCOPED_TRACE(bad);
        std::ofstream(creat.GetMapJsonPath(2)) << bad;
        // Empties the maps so that Init goes back to the file. The data folder itself isn't
        // touched.
        UseContent(CORE_FIXTURES_DIR);
        rc.Init();
        EXPECT_EQ(rc.MapData_Random_Enemy.at(2).itemList.size(), 50u);
        EXPECT_EQ(creat.ReadMap(2, creat.GetMapJsonPath(2)), rc.MapData_Random_Enemy.at(2));
    }
}

TEST_F(ReadConfigsTest, ShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> seen;
    // Three items have 6 orders. With 300 fair shuffles the chance of missing a given one is
    // (5/6)^300, far below one in a billion, so a smaller set means some order can't come up.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{1, 2, 3};
        seen.insert(MapJsonCreat::Shuffle(list));
    }
    EXPECT_EQ(seen.size(), 6u);
    std::vector<int> one{4};
    EXPECT_EQ(MapJsonCreat::Shuffle(one), std::vector<int>{4});
}

TEST_F(ReadConfigsTest, BadListTextsAndBrokenLayersAreInstallFaults) {
    rc.Init();
    ASSERT_FALSE(InstallFault::Any());
    // Changes the raw rows, which Clear leaves alone, so the next read parses these texts. "0.5;x"
    // holds something that is no number; "5;5" is readable but has two shares instead of five.
    ConfigLoadMgr::cof_LevelManager.list[0]->enemy_anger = "0.5;x";
    ConfigLoadMgr::cof_LevelManager.list[1]->proportion = "5;5";
    rc.Clear();
    rc.Read_Level_ReadConfigs();
    ASSERT_EQ(InstallFault::List().size(), 2u);
    EXPECT_EQ(InstallFault::List()[0].record, "id=1");
    EXPECT_EQ(InstallFault::List()[1].record, "id=2");
    EXPECT_TRUE(rc.cof_Level.empty());
}

// A goal list needs a kind and a number before its first ';': a row that lacks them stops the
// start with a fault naming the level and the list, instead of failing when the level is played.
TEST_F(ReadConfigsTest, GoalListsWithoutAKindAndANumberAreInstallFaults) {
    struct Case {
        const char* basic;
        const char* special;
        const char* field;  // named in the fault; nullptr: no fault
    };
    // "3;2" fails because its first group has a kind but no number. "3,5022;2" passes, as later
    // groups may be a single number, and so does "-1" as a special list.
    const Case cases[] = {
        {"1,20", "3;2", "sp_task"},      {"1", "-1", "basic_task"},      {"5;1", "-1", "basic_task"},
        {"1,20", "3,5022;2", nullptr},   {"1,20", "-1", nullptr},        {"9,1003;4", "4,4001", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.basic) + " / " + c.special);
        rc.Clear();
        InstallFault::Clear();
        // Loads the tables in the first round only, so the row keeps the previous case's texts
        // until both fields are overwritten below.
        ConfigLoadMgr::LoadLocalConfig();
        auto& row = *ConfigLoadMgr::cof_LevelManager.list[1];
        row.basic_task = c.basic;
        row.sp_task = c.special;
        rc.Read_Level_ReadConfigs();
        if (!c.field) {
            EXPECT_FALSE(InstallFault::Any()) << InstallFault::Summary();
            EXPECT_TRUE(rc.cof_Level.contains(row.id));
            continue;
        }
        ASSERT_EQ(InstallFault::List().size(), 1u);
        const std::string described = InstallFault::Describe(InstallFault::List()[0]);
        EXPECT_NE(described.find("id=" + std::to_string(row.id)), std::string::npos) << described;
        EXPECT_NE(described.find(c.field), std::string::npos) << described;
        EXPECT_FALSE(rc.cof_Level.contains(row.id));
    }
    InstallFault::Clear();
}

TEST_F(ReadConfigsTest, WordsComeFromTheTextTable) {
    ConfigLoadMgr::LoadLocalConfig();
    EXPECT_EQ(WordStork::GetWord(10178), "Quit");
    LogCapture log;
    EXPECT_EQ(WordStork::GetWord(5), "");
    EXPECT_TRUE(log.Contains("unfind id 5"));

    struct Case {
        int id;
        std::string param;
        std::string shown;
    };
    // The parameter replaces "{0}". An empty one leaves the placeholder visible, an unknown id
    // shows nothing, and a parameter that is itself "{0}" isn't filled in a second time.
    for (const Case& c : {Case{20001, "12", "Level 12"}, Case{20001, "", "Level {0}"}, Case{5, "3", ""},
                          Case{20001, "{0}", "Level {0}"}}) {
        GameObject* go = GameObject::Create("label");
        Text* text = go->AddComponent<Text>();
        // Switched off while the component is added, so that id and paramText are set before it
        // wakes up and writes into the Text.
        go->SetActive(false);
        WordStork* word = go->AddComponent<WordStork>();
        word->id = c.id;
        word->paramText = c.param;
        go->SetActive(true);
        EXPECT_EQ(text->text(), c.shown) << c.id << " " << c.param;
    }
}
}  // namespace
