/*
 * Exercises the key-value store on real files: values written by one instance and read by another,
 * a path that cannot be opened, and a writer process killed while it works. Each test has its own
 * folder, named by process id and test name, which is removed before and after. The kill test
 * looks at the file twice, first through SQLite itself and then through the store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {
class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string file;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("herolink-kv-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // The folder is not created here, so a successful Open also shows that the store makes it.
        file = (dir / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(KeyValueStoreTest, ValuesRoundTripAndPersist) {
    {
        // The inner scope destroys this store before the second one opens the file, so the later
        // reads come from disk.
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(file));
        EXPECT_EQ(kv.GetString("missing", "fallback"), "fallback");
        EXPECT_TRUE(kv.SetString("GlobalSave", "abc"));
        // The length is given because a string built from the bare literal would end at the null
        // byte and hold just "x".
        EXPECT_TRUE(kv.SetString("GlobalSave", std::string("x\0y", 3)));  // overwrite; binary-safe
        EXPECT_TRUE(kv.SetInt("n", -42));
        EXPECT_TRUE(kv.SetFloat("f", 0.25f));
        EXPECT_TRUE(kv.SetString("gone", "1"));
        EXPECT_TRUE(kv.DeleteKey("gone"));
        EXPECT_FALSE(kv.HasKey("gone"));
        EXPECT_TRUE(kv.Save());
    }
    KeyValueStore kv;
    ASSERT_TRUE(kv.Open(file));
    EXPECT_EQ(kv.GetString("GlobalSave"), std::string("x\0y", 3));
    EXPECT_EQ(kv.GetInt("n"), -42);
    EXPECT_FLOAT_EQ(kv.GetFloat("f"), 0.25f);
    EXPECT_EQ(kv.GetInt("GlobalSave", 7), 7) << "a non-number reads as the default";
    EXPECT_TRUE(kv.DeleteAll());
    EXPECT_TRUE(kv.Keys().empty());
}

TEST_F(KeyValueStoreTest, UnopenableStoreReportsInsteadOfCrashing) {
    fs::create_directories(dir / "prefs.db");  // a folder where the file should be
    KeyValueStore kv;
    EXPECT_FALSE(kv.Open(file));
    EXPECT_FALSE(kv.error().empty());
    EXPECT_FALSE(kv.SetString("a", "b"));
    EXPECT_EQ(kv.GetString("a", "d"), "d");
}

// A writer killed in the middle of its writes leaves a sound store holding the old or the new
// value of every key, never a torn one.
TEST_F(KeyValueStoreTest, SurvivesAWriterKilledMidWrite) {
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipefd[0]);
        KeyValueStore kv;
        // _exit skips the exit handlers and static destructors that the forked child shares with
        // the test program.
        if (!kv.Open(file)) _exit(1);
        std::string big(64 * 1024, 'x');
        for (int i = 0;; ++i) {
            std::string v = "value-" + std::to_string(i) + ":" + big;
            kv.SetString("save", v);
            char c = 1;
            // Signals once, after value 20 has been set, and keeps writing, so the kill arrives
            // during later writes.
            if (i == 20 && write(pipefd[1], &c, 1) != 1) _exit(2);
        }
    }
    // With this end closed, a child that exits early makes the read return 0 and fail the check;
    // otherwise it would block for good.
    close(pipefd[1]);
    char c;
    ASSERT_EQ(read(pipefd[0], &c, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the database is
    // opened.
    waitpid(pid, &status, 0);
    close(pipefd[0]);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);

    KeyValueStore kv;
    ASSERT_TRUE(kv.Open(file));
    std::string v = kv.GetString("save");
    ASSERT_EQ(v.rfind("value-", 0), 0u);
    auto colon = v.find(':');
    // The prefix is 6 characters long: for "value-20:" the colon is at 8, and two characters from
    // 6 give "20".
    int n = std::stoi(v.substr(6, colon - 6));
    EXPECT_GE(n, 20);
    EXPECT_EQ(v.size(), colon + 1 + 64 * 1024) << "the value is whole";
}
}  // namespace
