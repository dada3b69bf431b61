/*
 * Feeds small XML tables to the table loader and checks what comes out: the typed records, the log
 * lines, and the faults and notes gathered in InstallFault. Most cases write a table with
 * WriteTable, then load it through ConfigLoadMgr::Load or a manager's LoadData. WriteTable points
 * the resources at the folder again after each write, which clears the cache, the loaded tables
 * and the faults, so one test can try several tables in turn. The last test runs LoadLocalConfig
 * on the shared fixture content instead.
 */
#include <fstream>

#include "core/config/ConfigReader.h"
#include "tests/core/CoreFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

class ConfigLoaderTest : public CoreTest {
protected:
    // Writes one table of a content folder of the test's own.
    void WriteTable(const std::string& name, const std::string& records) {
        std::filesystem::path dir = dataDir / "content" / "Config";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".xml")) << "<?xml version=\"1.0\"?>\n<table>\n" << records << "</table>\n";
        // Has to follow the write: UseContent drops the tables and faults of an earlier round, so
        // a loop over cases starts each one with empty lists.
        UseContent((dataDir / "content").string());
    }
    // The arguments are pasted in unescaped, so they must already be valid inside an XML
    // attribute.
    static std::string Prop(const std::string& id, const std::string& ui, const std::string& extra = "") {
        return "<Cof_Prop id=\"" + id + "\" name=\"n\" picture_id=\"p\" itemId=\"2052\" goodId=\"1001\" goodsize_ui=\"" +
               ui + "\" goodsize_scene=\"1\" " + extra + "/>\n";
    }
};

TEST_F(ConfigLoaderTest, AMissingAttributeDropsOnlyThatRecordWithThreeErrorLines) {
    // Record 1 carries an attribute the loader doesn't know, which does no harm. Record 2 lacks
    // goodsize_scene, and record 3 shows that loading goes on after the drop.
    WriteTable("Cof_Prop", Prop("1", "0.5", "unused=\"x\"") +
                               "<Cof_Prop id=\"2\" name=\"n\" picture_id=\"p\" itemId=\"1\" goodId=\"1\" goodsize_ui=\"1\"/>\n" +
                               Prop("3", "1"));
    LogCapture log;
    auto records = ConfigLoadMgr::Load<Cof_Prop>();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->id, 1);
    EXPECT_EQ(records[1]->id, 3);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "--------------->Cof_Prop error<---------------");
    EXPECT_EQ(log.lines()[1].text, "attribute goodsize_scene is missing");
    EXPECT_EQ(log.lines()[2].text, "");
    ASSERT_EQ(InstallFault::List().size(), 1u);
    // The record number counts from 1 and by place in the table, so the dropped middle record is
    // #2.
    EXPECT_EQ(InstallFault::Describe(InstallFault::List()[0]),
              "Config/Cof_Prop, record #2 (id=2): attribute goodsize_scene is missing");
}

TEST_F(ConfigLoaderTest, NumbersReadTheSameOnEveryDevice) {
    struct Case {
        const char* id;
        const char* ui;
        bool loads;
        int wantId;
        float wantUi;
    };
    // A comma is not a decimal point: "0,5" reads as 5. Blanks around an integer and a leading
    // plus are accepted, but "12.0" is no integer and 99999999999 is too large for a 32-bit int.
    const Case cases[] = {
        {"1", "0.5", true, 1, 0.5f},     {"1", "0,5", true, 1, 5.0f},   {" 12 ", "1", true, 12, 1.0f},
        {"+7", "-1.5e1", true, 7, -15.0f}, {"12.0", "1", false, 0, 0},  {"", "1", false, 0, 0},
        {"1", "", false, 0, 0},          {"99999999999", "1", false, 0, 0}, {"1", "1.2.3", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("id=\"") + c.id + "\" goodsize_ui=\"" + c.ui + "\"");
        WriteTable("Cof_Prop", Prop(c.id, c.ui));
        auto records = ConfigLoadMgr::Load<Cof_Prop>();
        ASSERT_EQ(records.size(), c.loads ? 1u : 0u);
        // One unreadable number drops the whole record, so there is nothing to compare.
        if (!c.loads) continue;
        EXPECT_EQ(records[0]->id, c.wantId);
        EXPECT_FLOAT_EQ(records[0]->goodsize_ui, c.wantUi);
    }
}

TEST_F(ConfigLoaderTest, ManagerKeepsDocumentOrderAndSkipsOtherElements) {
    // The ids run 5, 2, 9 so that a sorted list would be noticed. Id 6 sits under a lower-case
    // element name, which doesn't match.
    WriteTable("Cof_TargetTask",
               "<Cof_TargetTask id=\"5\" targetTask=\"\"/><cof_targettask id=\"6\" targetTask=\"\"/><!-- c -->text"
               "<Cof_TargetTask id=\"2\" targetTask=\"two\"/><Other id=\"7\"/><Cof_TargetTask id=\"9\" targetTask=\"\"/>\n");
    Cof_TargetTaskManager mgr;
    mgr.LoadData();
    ASSERT_EQ(mgr.list.size(), 3u);
    EXPECT_EQ(mgr.list[0]->id, 5);
    EXPECT_EQ(mgr.list[1]->id, 2);
    EXPECT_EQ(mgr.list[2]->id, 9);
    EXPECT_TRUE(mgr.JudgeHasData(2));
    EXPECT_EQ(mgr.GetData(2)->targetTask, "two");
    // Captures only from here on, to show that looking up an absent id gives null or false without
    // logging.
    LogCapture log;
    EXPECT_EQ(mgr.GetData(0), nullptr);
    EXPECT_FALSE(mgr.JudgeHasData(6));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ConfigLoaderTest, ARepeatedIdKeepsTheFirstRecordAndIsNoted) {
    WriteTable("Cof_TargetTask", "<Cof_TargetTask id=\"1\" targetTask=\"first\"/><Cof_TargetTask id=\"1\" targetTask=\"second\"/>");
    Cof_TargetTaskManager mgr;
    mgr.LoadData();
    ASSERT_EQ(mgr.list.size(), 1u);
    EXPECT_EQ(mgr.GetData(1)->targetTask, "first");
    // A repeated id goes to the notes, not the faults, so Any() stays false.
    EXPECT_FALSE(InstallFault::Any());
    ASSERT_EQ(InstallFault::Notes().size(), 1u);
}

TEST_F(ConfigLoaderTest, AMissingOrBrokenTableIsAnInstallFault) {
    for (const char* content : {"", "<table><Cof_TargetTask id=\"1\" targetTask=\"x\"></table>"}) {
        SCOPED_TRACE(content);
        // Creates the Config folder and selects it without a Cof_TargetTask table. Empty content
        // leaves it that way (missing file); the other text is then written with an unclosed
        // element.
        WriteTable("Other", "");
        if (*content) {
            std::ofstream(dataDir / "content" / "Config" / "Cof_TargetTask.xml") << content;
        }
        LogCapture log;
        EXPECT_TRUE(ConfigLoadMgr::Load<Cof_TargetTask>().empty());
        EXPECT_TRUE(log.Contains("------读取Cof_TargetTask配置文件错误------>"));
        ASSERT_EQ(InstallFault::List().size(), 1u);
        EXPECT_EQ(InstallFault::List()[0].table, "Config/Cof_TargetTask");
    }
}

TEST_F(ConfigLoaderTest, LoadLocalConfigSortsTheDerivedListsOnce) {
    ConfigLoadMgr::LoadLocalConfig();
    // The second call must change nothing. Sorting the designs again would list 2001 twice among
    // the weapons.
    ConfigLoadMgr::LoadLocalConfig();
    EXPECT_TRUE(ConfigLoadMgr::loaded);
    EXPECT_FALSE(InstallFault::Any());
    // Designs: 2001 weapon / normal pool, 2002 cloth / both pools, 2003 kind 7 / super pool,
    // 2004 shield / no pool.
    ASSERT_EQ(ConfigLoadMgr::weaponConfigList.size(), 1u);
    EXPECT_EQ(ConfigLoadMgr::weaponConfigList[0]->id, 2001);
    ASSERT_EQ(ConfigLoadMgr::clothsConfigList.size(), 1u);
    ASSERT_EQ(ConfigLoadMgr::shieldConfigList.size(), 1u);
    EXPECT_TRUE(ConfigLoadMgr::weapon2ConfigList.empty());
    EXPECT_TRUE(ConfigLoadMgr::propConfigList.empty());
    EXPECT_EQ(ConfigLoadMgr::boxRatio_equip, (std::vector<int>{2001, 2002}));
    EXPECT_EQ(ConfigLoadMgr::superBoxRatio_equip, (std::vector<int>{2002, 2003}));
    EXPECT_EQ(ConfigLoadMgr::boxRatio_material, (std::vector<GoodsDat>{{1101, 2}, {1102, 1}}));
    EXPECT_EQ(ConfigLoadMgr::superBoxRatio_material, (std::vector<GoodsDat>{{1102, 1}, {1103, 1}}));
    EXPECT_EQ(ConfigLoadMgr::task_everyday.size(), 2u);
    EXPECT_EQ(ConfigLoadMgr::task_achievement.size(), 1u);
    EXPECT_EQ(ConfigLoadMgr::task_week.size(), 1u);
}
}  // namespace
