/*
 * Checks how LocalSaveMgr loads, chooses, ages and writes the player's account. A login remembers
 * an account name, SetServerDat then picks between the server's text and the copy in the key-value
 * store, and Save encodes accountDat once for both the store and the savePlayerData hook. The
 * tests share static state: accountDat, globalDat, the default store and ServerState::server_time.
 * So each one plants its copies and its clock before the call it checks, and uses Reset to stand
 * for a new process.
 */
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/ConstData.h"
#include "core/ZIP.h"
#include "tests/core2/Core2Fixture.h"

namespace {
using Ostframework::ConfigLoadMgr;
using SaveMgrTest = Core2Test;

// Noon is the default hour, so a test that only cares about the date stays well away from
// midnight.
DateTime At(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime::From(y, mo, d, h, mi, 0, DateTime::Kind::Local); }

// Builds the text a server reply would carry, with the two fields that decide the choice of copy
// and a coin count that shows which copy won.
std::string ServerCopy(const std::string& deviceId, bool updateLocalData, int coins) {
    AccountSave s(true);
    s.deviceId = deviceId;
    s.updateLocalData = updateLocalData;
    s.goodsCount.Set(ConstData::coinId, coins);
    return s.ToCompressDat();
}

// Writes the device copy straight into the store under p1's key, so no login or Save has to come
// first.
void StoreDeviceCopy(int coins) {
    AccountSave d(true);
    d.goodsCount.Set(ConstData::coinId, coins);
    KeyValueStore::Default().SetString(LocalSaveMgr::AccountKey("p1"), d.ToCompressDat());
}

// Decodes a save text with the system's own base64 and bzip2 tools.
nlohmann::json DecodeIndependently(const std::string& text, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::filesystem::path in = dir / "save.txt";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the shell command reads it.
    std::ofstream(in) << text;
    FILE* pipe = popen(("base64 -d '" + in.string() + "' | bzip2 -dc").c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    // The loop is skipped when the pipe did not open. The output is then empty, and parsing it
    // throws, so a tool that does not run cannot pass for a good save.
    for (size_t n; pipe && (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
    if (pipe) pclose(pipe);
    return nlohmann::json::parse(out);
}

// The device copy is kept only when it exists, the server's copy names this device and the server
// has not flagged its own copy. The rows after the first break one of these conditions each.
TEST_F(SaveMgrTest, CopyChoiceTable) {
    const std::string here = LocalSaveMgr::DeviceIdentity();
    struct Case {
        const char* what;
        bool deviceCopy;
        std::string serverDevice;
        bool updateLocalData;
        int expectedCoins;  // server 200, device 100
    } cases[] = {
        {"same device, not flagged: device copy", true, here, false, 100},
        {"no device copy: server copy", false, here, false, 200},
        {"other device: server copy", true, "other_phone", false, 200},
        {"flagged by the server: server copy", true, here, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiped for each row, or the device copy of an earlier row would still be there for the
        // row that needs none.
        KeyValueStore::Default().DeleteAll();
        if (c.deviceCopy) StoreDeviceCopy(100);
        LogIn();
        LocalSaveMgr::SetServerDat("p1", ServerCopy(c.serverDevice, c.updateLocalData, 200));
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), c.expectedCoins);
        // The flag does not stay on the account in play, even when the server's copy arrived with
        // it set.
        EXPECT_FALSE(LocalSaveMgr::accountDat->updateLocalData);
        if (c.expectedCoins == 200) {
            // A server copy that is taken gets this device's identity. Had it kept "other_phone",
            // it would go on counting as another device's copy after the next Save.
            EXPECT_EQ(LocalSaveMgr::accountDat->deviceId, here);
        }
    }
}

// The device copy kept, the player id and the match ladder still come from the server's copy:
// both are the server's record, and the own card shows what the rank list shows.
TEST_F(SaveMgrTest, TheKeptDeviceCopyTakesThePlayerIdAndTheLadderFromTheServer) {
    KeyValueStore::Default().DeleteAll();
    AccountSave device(true);
    device.goodsCount.Set(ConstData::coinId, 100);
    // The server sends 100077, so the id checked below cannot have come from this copy. The
    // counters differ in all four values for the same reason.
    device.playerId = 0;
    for (auto [counter, value] : {std::pair{ConstData::pvp_1v1_level, 5}, std::pair{ConstData::pvp_1v1_star, 3},
                                  std::pair{ConstData::pvp_1v1_success, 10}, std::pair{ConstData::pvp_1v1_fail, 2}})
        device.numberOfStatistics.Set(counter, value);
    KeyValueStore::Default().SetString(LocalSaveMgr::AccountKey("p1"), device.ToCompressDat());
    LogIn();
    AccountSave server(true);
    // Naming this device makes the device copy the one chosen. Without it the whole server copy
    // would win and the test would show nothing about merging.
    server.deviceId = LocalSaveMgr::DeviceIdentity();
    server.goodsCount.Set(ConstData::coinId, 200);
    server.playerId = 100077;
    for (auto [counter, value] : {std::pair{ConstData::pvp_1v1_level, 2}, std::pair{ConstData::pvp_1v1_star, 1},
                                  std::pair{ConstData::pvp_1v1_success, 4}, std::pair{ConstData::pvp_1v1_fail, 6}})
        server.numberOfStatistics.Set(counter, value);
    ASSERT_TRUE(LocalSaveMgr::SetServerDat("p1", server.ToCompressDat()));
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 100);  // the device copy is the one kept
    EXPECT_EQ(LocalSaveMgr::accountDat->playerId, 100077);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level), 2);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star), 1);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success), 4);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_fail), 6);
}

TEST_F(SaveMgrTest, ServerCopyThatDoesNotDecodeOrIsTooLargeKeepsTheDeviceCopy) {
    StoreDeviceCopy(100);
    LogIn();
    // Three ways to be unusable: text that is not base64, text one byte over the size limit, and
    // text that decompresses to valid JSON but holds an array instead of an account object.
    for (const std::string& bad : {std::string("not base64 !!"), std::string(LocalSaveMgr::kMaxServerSaveBytes + 1, 'A'),
                                   ZIP::CompressStringToString("[1, 2]")}) {
        LocalSaveMgr::SetServerDat("p1", bad);
        ASSERT_TRUE(LocalSaveMgr::accountDat);
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 100);
    }
}

// With no device copy either, the login is refused: no account is loaded, and no Save can reach
// the server's copy.
TEST_F(SaveMgrTest, ServerCopyThatDoesNotDecodeWithNoDeviceCopyRefusesTheLoginAndSendsNoSave) {
    int sent = 0;
    LocalSaveMgr::savePlayerData = [&](const std::string&) { ++sent; };
    LogIn();
    // Drops the account the login left in memory, so neither memory nor store has anything to fall
    // back on.
    LocalSaveMgr::accountDat.reset();
    EXPECT_FALSE(LocalSaveMgr::SetServerDat("p1", "garbage"));
    EXPECT_FALSE(LocalSaveMgr::accountDat);
    // The login name is still remembered, so it is the absent account alone that stops this Save.
    EXPECT_FALSE(LocalSaveMgr::Save());
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(KeyValueStore::Default().TryGetString(LocalSaveMgr::AccountKey("p1")));
    // A reconnect that meets the same keeps the account in play.
    LocalSaveMgr::accountDat.emplace(true);
    // These 7 coins are only in memory. Finding them afterwards shows that a refused reply leaves
    // accountDat untouched, although SetServerDat answers false.
    LocalSaveMgr::SetGoodsCount(ConstData::coinId, 7);
    EXPECT_FALSE(LocalSaveMgr::SetServerDat("p1", "garbage"));
    ASSERT_TRUE(LocalSaveMgr::accountDat);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 7);
}

TEST_F(SaveMgrTest, AccountKeysNeverReachReservedEntries) {
    // An account may carry the very name of the device-wide entry. With the bare name as its key,
    // the Save below would overwrite the login list and settings.
    EXPECT_NE(LocalSaveMgr::AccountKey("GlobalSave"), LocalSaveMgr::kGlobalKey);
    LocalSaveMgr::globalDat.musicSwitch = 0;
    LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
    LocalSaveMgr::LoginAccountAdd("GlobalSave", "pw");
    LocalSaveMgr::accountDat.emplace(true);
    ASSERT_TRUE(LocalSaveMgr::Save());
    // Makes LoadGlobalDat read the store again, so the checks below see what was written there.
    LocalSaveMgr::loaded = false;
    LocalSaveMgr::LoadGlobalDat();
    EXPECT_EQ(LocalSaveMgr::globalDat.musicSwitch, 0);
    EXPECT_EQ(LocalSaveMgr::lastLoginAccount()->account, "GlobalSave");
}

// One ticket comes back per 8 full minutes, up to 30. After 17 minutes two are due and the
// countdown start moves 16 minutes, leaving the last one to count towards the next ticket. When
// the cap is reached, as with 240 minutes from 0 or 17 minutes from 29, the start stays where it
// was.
TEST_F(SaveMgrTest, TicketRegenerationByServerClock) {
    struct Case {
        int minutes;
        int ticketsBefore;
        int ticketsAfter;
        int clockAdvance;  // minutes lastRefectionTime moves
    } cases[] = {
        {0, 10, 10, 0},  {1, 10, 10, 0},    {8, 10, 11, 8},    {17, 10, 12, 16},
        {239, 0, 29, 232}, {240, 0, 30, 0}, {17, 29, 30, 0},   {7, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        LogIn();
        const DateTime start = At(2026, 3, 4, 9, 0);
        LocalSaveMgr::accountDat->lastRefectionTime = start;
        LocalSaveMgr::SetGoodsCount(ConstData::gameTicketId, c.ticketsBefore);
        // The extra 30 seconds make sure that part of a step is not rounded up: 7 minutes and a
        // half still give no ticket.
        ServerState::server_time = start.AddSeconds(c.minutes * 60.0 + 30.0);
        LocalSaveMgr::OfflineTicketCheck();
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId), c.ticketsAfter);
        EXPECT_EQ(LocalSaveMgr::accountDat->lastRefectionTime, start.AddSeconds(c.clockAdvance * 60.0));
    }
}

TEST_F(SaveMgrTest, TicketsAtTheCapDoNotRegenerateAndPayingRestartsTheCountdown) {
    LogIn();
    LocalSaveMgr::accountDat->lastRefectionTime = At(2026, 1, 1);
    // A new account already holds 30, so a countdown start long past adds nothing.
    LocalSaveMgr::OfflineTicketCheck();
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId), 30);
    // Paying from 30 or above starts the countdown at the present server time; otherwise the time
    // spent at the cap would count and hand the tickets straight back. At 29 a countdown is
    // already running and has to keep its start.
    for (int held : {30, 31, 29}) {
        SCOPED_TRACE(held);
        LocalSaveMgr::SetGoodsCount(ConstData::gameTicketId, held);
        LocalSaveMgr::accountDat->lastRefectionTime = At(2026, 1, 1);
        LocalSaveMgr::RemoveGameTicket(5);
        // A stock above the cap is not cut first: 31 - 5 leaves 26.
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId), held - 5);
        EXPECT_EQ(LocalSaveMgr::accountDat->lastRefectionTime, held >= 30 ? ServerState::server_time : At(2026, 1, 1));
    }
}

// Gives each test one daily task (1) and one weekly task (2), both with progress and a collected
// reward, two used free-pack counters, and a last login on Sunday 1 March 2026. The next day is
// therefore a Monday, the day on which weekly tasks start again.
class DailyResetTest : public SaveMgrTest {
protected:
    void SetUp() override {
        SaveMgrTest::SetUp();
        for (auto [id, list] : {std::pair{1, &ConfigLoadMgr::task_everyday}, std::pair{2, &ConfigLoadMgr::task_week}}) {
            auto row = std::make_shared<Cof_Task>();
            row->id = id;
            list->push_back(row);
        }
        LogIn();
        for (int id : {1, 2}) LocalSaveMgr::accountDat->taskDats.Set(id, TaskDat{5, true});
        LocalSaveMgr::SetNumberOfStatistics("freeCoin", 3);
        LocalSaveMgr::SetNumberOfStatistics("freeTicket", 2);
        LocalSaveMgr::accountDat->lastLoginTime = At(2026, 3, 1);
    }
    // Compares with a default TaskDat, so both the progress and the collected reward have to be
    // gone.
    bool Cleared(int id) { return LocalSaveMgr::accountDat->taskDats[id] == TaskDat(); }
};

TEST_F(DailyResetTest, MondayClearsDailyAndWeeklyAnotherDayOnlyDaily) {
    for (auto [day, weekly] : {std::pair{At(2026, 3, 2), true}, std::pair{At(2026, 3, 3), false}}) {
        // The account is built anew for each day, because the first round's reset would leave
        // nothing for the second to clear.
        SetUp();
        ServerState::server_time = day;
        LocalSaveMgr::EveryDayResetDat();
        EXPECT_TRUE(Cleared(1));
        EXPECT_EQ(Cleared(2), weekly);
        EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 0);
        EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeTicket"), 0);
        // This counter was not planted, and the reset must not create an entry for it.
        EXPECT_FALSE(LocalSaveMgr::accountDat->numberOfStatistics.contains("freeDiamond"));
        // The date moves on with the reset, which is what keeps a second call on the same day from
        // clearing again.
        EXPECT_EQ(LocalSaveMgr::accountDat->lastLoginTime, day);
        TearDown();
    }
}

TEST_F(DailyResetTest, SecondLoginOnTheSameDayChangesNothing) {
    // Almost twelve hours after the last login but on the same date: the calendar day decides, not
    // the time passed.
    ServerState::server_time = At(2026, 3, 1, 23, 59);
    LocalSaveMgr::EveryDayResetDat();
    EXPECT_FALSE(Cleared(1));
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeCoin"), 3);
}

TEST_F(SaveMgrTest, SaveNeedsALoginAndALoadedAccount) {
    std::vector<std::string> sent;
    LocalSaveMgr::savePlayerData = [&](const std::string& t) { sent.push_back(t); };
    // The two conditions are broken one at a time: first an account without a login, then a login
    // without an account.
    LocalSaveMgr::accountDat.emplace(true);
    EXPECT_FALSE(LocalSaveMgr::Save());  // no remembered login
    LocalSaveMgr::LoginAccountAdd("p1", "pw");
    LocalSaveMgr::accountDat.reset();
    EXPECT_FALSE(LocalSaveMgr::Save());  // remembered login, no account loaded
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(KeyValueStore::Default().HasKey(LocalSaveMgr::AccountKey("p1")));
}

TEST_F(SaveMgrTest, SaveThatCannotBeEncodedWritesAndSendsNothing) {
    LogIn();
    ASSERT_TRUE(LocalSaveMgr::Save());
    std::string before = KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1"));
    int sends = 0;
    LocalSaveMgr::savePlayerData = [&](const std::string&) { ++sends; };
    // The bytes ff and fe cannot occur in UTF-8, so the name has no valid JSON form. Encoding has
    // to fail before the store is touched, or the last good save would be lost.
    LocalSaveMgr::accountDat->playerName = "bad \xff\xfe utf-8";
    EXPECT_FALSE(LocalSaveMgr::Save());
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1")), before);
}

// A well-filled account for the decoding test and the kill test. Its size gives the write some
// length, and its values are irregular enough to show a field that was swapped or dropped.
AccountSave LateGameAccount() {
    AccountSave s(true);
    s.playerId = 77;
    s.playerName = "Nova";
    // A time of unspecified kind is written without a zone offset, which the decoding test relies
    // on when it compares the plain text.
    s.lastLoginTime = DateTime::From(2026, 3, 4, 8, 30, 0, DateTime::Kind::Unspecified);
    for (int id = 1; id <= 60; ++id) s.levelDats.Set(id, LevelDat{{1, 2, 3}});
    for (int id = 2001; id <= 2012; ++id) {
        s.equipmentCAD.push_back(id);
        s.equipmentLibrary.Set(id, EquipmentDat{id});
        s.equipmentLibrary[id].complete = true;
        // Gives neighbouring ids different durabilities: 2006 % 7 = 4, the value looked up after
        // decoding.
        s.equipmentLibrary[id].durability = id % 7;
    }
    s.equipmentUseList = {2001, 2002, 2011, 2003, 2004};
    s.heroHp.Set(3001, 8);
    s.heroPool = {3001, 3002};
    s.unlockLevelId = 61;
    s.unlockChapter = 7;
    s.taskDats.Set(9, TaskDat{4, false});
    s.numberOfStatistics.Set("freeCoin", 2);
    s.finishedTeach = {-1, 10003};
    return s;
}

TEST_F(SaveMgrTest, SavedAccountReadsBackFieldByFieldWithAnIndependentDecoder) {
    LogIn(LateGameAccount());
    std::string sent;
    LocalSaveMgr::savePlayerData = [&](const std::string& t) { sent = t; };
    ASSERT_TRUE(LocalSaveMgr::Save());
    std::string stored = KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1"));
    EXPECT_EQ(sent, stored);
    // Reading the text with outside tools keeps an error shared by the program's own encoder and
    // decoder from cancelling itself out.
    nlohmann::json j = DecodeIndependently(stored, dataDir / "decode");
    EXPECT_EQ(j["playerId"], 77);
    EXPECT_EQ(j["playerName"], "Nova");
    EXPECT_EQ(j["lastLoginTime"], "2026-03-04T08:30:00");
    EXPECT_EQ(j["levelDats"].size(), 60u);
    EXPECT_EQ(j["levelDats"]["60"]["completedTask"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(j["equipmentLibrary"]["2006"], nlohmann::json({{"id", 2006}, {"complete", true}, {"durability", 4}}));
    EXPECT_EQ(j["equipmentUseList"], nlohmann::json({2001, 2002, 2011, 2003, 2004}));
    // Not set by LateGameAccount: these 30 come from the defaults of a new account.
    EXPECT_EQ(j["goodsCount"]["1002"], 30);
    EXPECT_EQ(j["heroHp"]["3001"], 8);
    EXPECT_EQ(j["unlockLevelId"], 61);
    EXPECT_EQ(j["taskDats"]["9"], nlohmann::json({{"prograss", 4}, {"rewardGeted", false}}));
    EXPECT_EQ(j["finishedTeach"], nlohmann::json({-1, 10003}));
    // And the device-wide record beside it remembers the login with the password protected.
    std::string error;
    auto global = GlobalSave::FromCompressDat(KeyValueStore::Default().GetString("GlobalSave"), error);
    ASSERT_TRUE(global) << error;
    EXPECT_EQ(global->loginAccountList[DiruRori::LoginChannel::Tourist].account, "p1");
    EXPECT_NE(global->loginAccountList[DiruRori::LoginChannel::Tourist].password, "secret");
}

// A save in progress killed at a random moment: the entry reads back as the old or the new save.
TEST_F(SaveMgrTest, ProcessKilledInTheMiddleOfSaveLosesAtMostThatSave) {
    LogIn(LateGameAccount());
    ASSERT_TRUE(LocalSaveMgr::Save());
    // Closed before the fork so that parent and child do not share an open store. Each process
    // opens its own at its next call to Default.
    KeyValueStore::CloseDefault();
    for (int round = 0; round < 4; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Changes the child's copy of memory only; the parent's account stays the same for the
            // following rounds.
            LocalSaveMgr::accountDat->playerName = "round" + std::to_string(round);
            for (int i = 0;; ++i) {
                // A new coin count each time makes every save differ from the one before.
                LocalSaveMgr::SetGoodsCount(ConstData::coinId, i);
                // Sent after the first save has finished and just before the second, so the kill
                // falls into a running series of saves. The child never leaves this loop by
                // itself.
                if (i == 1) (void)!write(ready[1], "x", 1);
                LocalSaveMgr::Save();
            }
        }
        // With the parent's writing end closed, the read below returns 0 if the child dies early,
        // instead of blocking forever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing still writes when the parent opens
        // the store.
        waitpid(child, nullptr, 0);
        close(ready[0]);
        std::string error;
        auto back = AccountSave::FromCompressDat(KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1")), error);
        ASSERT_TRUE(back) << error;
        // All 60 levels must be there, so a text that decodes but lost part of its content is
        // caught too.
        EXPECT_EQ(back->levelDats.size(), 60u);
        KeyValueStore::CloseDefault();
    }
}

// Without the server's clock (the year-1 value before its time reply) no step of the save manager
// writes that time into an account's dates; once the clock is known they run as they always do.
TEST_F(SaveMgrTest, AnAccountsDatesNeverTakeTheClockBeforeTheServerGivesIt) {
    const DateTime login = At(2026, 3, 3, 20, 0);
    const DateTime refection = At(2026, 3, 4, 9, 0);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"CheckData", [] { LocalSaveMgr::CheckData(); }},
        {"EveryDayResetDat", [] { LocalSaveMgr::EveryDayResetDat(); }},
        {"OfflineTicketCheck", [] { LocalSaveMgr::OfflineTicketCheck(); }},
        {"RefreshNextRefectionTime", [] { LocalSaveMgr::RefreshNextRefectionTime(); }},
        {"RemoveGameTicket at the cap", [] { LocalSaveMgr::RemoveGameTicket(ConstData::gameTicketExpend_level); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        LogIn();
        LocalSaveMgr::accountDat->lastLoginTime = login;
        LocalSaveMgr::accountDat->lastRefectionTime = refection;
        // The login date lies a day before the countdown date, so a daily reset would be due under
        // a real clock. This counter shows whether one ran.
        LocalSaveMgr::SetNumberOfStatistics("freeDiamond", 3);
        // Set after the login and the planted dates, so only the step itself runs without a clock.
        ServerState::server_time = DateTime::MinValue();
        step();
        EXPECT_EQ(LocalSaveMgr::accountDat->lastLoginTime, login);
        EXPECT_EQ(LocalSaveMgr::accountDat->lastRefectionTime, refection);
        EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeDiamond"), 3);  // no daily reset
    }
    // The clock arrives 20 minutes after the countdown began, on the next day: two tickets back
    // (of the five paid) and the day's free packs again.
    ServerState::server_time = refection.AddSeconds(20 * 60.0);
    // Works on the account left by the last step, which paid 5 of 30 tickets: 25 + 2 = 27. The
    // countdown start moves by two steps of 8 minutes, not by the full 20.
    LocalSaveMgr::CheckData();
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId), ConstData::gameTicketLimit - ConstData::gameTicketExpend_level + 2);
    EXPECT_EQ(LocalSaveMgr::accountDat->lastRefectionTime, refection.AddSeconds(16 * 60.0));
    EXPECT_EQ(LocalSaveMgr::accountDat->lastLoginTime, ServerState::server_time);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("freeDiamond"), 0);
}

// The quick ways in play an account of their own: the player's account, remembered login and
// device-wide record stay byte for byte as they were, nothing is sent, and the local account's
// progress is there at the next quick start. A real login made meanwhile saves its own account
// and still leaves the device-wide record alone.
TEST_F(SaveMgrTest, TheLocalAccountKeepsApartFromThePlayersRecords) {
    KeyValueStore& store = KeyValueStore::Default();
    // 12 tickets instead of the usual 30 make this account easy to tell from a new one.
    AccountSave player(true);
    player.goodsCount.Set(ConstData::gameTicketId, 12);
    player.lastLoginTime = At(2026, 3, 4, 8, 0);
    LogIn(player);
    ASSERT_TRUE(LocalSaveMgr::Save());
    const std::string playerText = store.GetString(LocalSaveMgr::AccountKey("p1"));
    const std::string globalText = store.GetString(LocalSaveMgr::kGlobalKey);
    std::vector<std::string> sent;
    LocalSaveMgr::savePlayerData = [&](const std::string& t) { sent.push_back(t); };

    LocalSaveMgr::Reset();  // the next process, started on a level
    ServerState::server_time = DateTime::MinValue();
    LocalSaveMgr::UseLocalAccount();
    ASSERT_TRUE(LocalSaveMgr::accountDat);
    EXPECT_TRUE(LocalSaveMgr::localAccount);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId), ConstData::gameTicketLimit);  // a new record
    EXPECT_EQ(LocalSaveMgr::lastLoginAccount(), nullptr);  // the player's logins are not this run's
    LocalSaveMgr::PassLevel(3, {1});
    LocalSaveMgr::globalDat.musicSwitch = 0;
    // Succeeds without a server: the local account has an entry of its own, and the checks below
    // show that the player's entries and the hook are left alone.
    EXPECT_TRUE(LocalSaveMgr::Save());
    // A login remembered during local play must not reach the device-wide record either.
    LocalSaveMgr::LoginAccountAdd("other", "pw");
    EXPECT_EQ(store.GetString(LocalSaveMgr::AccountKey("p1")), playerText);
    EXPECT_EQ(store.GetString(LocalSaveMgr::kGlobalKey), globalText);
    EXPECT_FALSE(store.HasKey(LocalSaveMgr::AccountKey("other")));
    EXPECT_TRUE(sent.empty());

    // Memory is emptied, so the passed level can only come from the local account's stored entry.
    LocalSaveMgr::Reset();
    LocalSaveMgr::UseLocalAccount();
    EXPECT_TRUE(LocalSaveMgr::IsPassLevel(3));

    // A guest login on the server in the same run: its own account saved and sent.
    ServerState::server_time = At(2026, 3, 4, 10, 0);
    LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
    LocalSaveMgr::LoginAccountAdd("guest1", "pw");
    // Taking a server reply ends local play. guest1 has no device copy, so the server's 40 coins
    // are used, and level 3, passed in the local account, is not carried over.
    ASSERT_TRUE(LocalSaveMgr::SetServerDat("guest1", ServerCopy(LocalSaveMgr::DeviceIdentity(), false, 40)));
    EXPECT_FALSE(LocalSaveMgr::localAccount);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 40);
    EXPECT_FALSE(LocalSaveMgr::IsPassLevel(3));
    EXPECT_TRUE(LocalSaveMgr::Save());
    EXPECT_TRUE(store.HasKey(LocalSaveMgr::AccountKey("guest1")));
    // Counts the whole run: the local Save sent nothing, so this single text is the guest's.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(store.GetString(LocalSaveMgr::kGlobalKey), globalText);
}

// A device-wide record that cannot be read is copied beside the store, named in a warning, before
// anything is written over it; a second one goes to a file of its own. The game starts as on a
// new device.
TEST_F(SaveMgrTest, AnUnreadableDeviceRecordIsKeptAsideBeforeItIsReplaced) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(KeyValueStore::Default().path()).parent_path();
    // The second text holds a zero byte, so its length of 15 is given; otherwise the string would
    // end after 13 characters.
    const std::string damaged[] = {"not a save at all", std::string("QlpoOTFBWSZTW\0\x01", 15)};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(KeyValueStore::Default().SetString(LocalSaveMgr::kGlobalKey, damaged[round]));
        LocalSaveMgr::Reset();
        // Has to be in place before the load, since the warning is written during it.
        LogCapture log;
        LocalSaveMgr::LoadGlobalDat();
        EXPECT_EQ(LocalSaveMgr::globalDat, GlobalSave());
        // The second round finds the first name taken and must move on to ".2".
        const fs::path aside = dir / (round == 0 ? std::string(LocalSaveMgr::kUnreadableGlobalFile)
                                                 : std::string(LocalSaveMgr::kUnreadableGlobalFile) + ".2");
        std::ifstream in(aside, std::ios::binary);
        ASSERT_TRUE(in) << aside;
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged[round]);
        bool named = false;
        for (const auto& line : log.lines())
            named |= line.level == Log::Level::Warning && line.text.find(aside.string()) != std::string::npos;
        EXPECT_TRUE(named);
        LogIn();  // written over now
        std::string error;
        EXPECT_TRUE(GlobalSave::FromCompressDat(KeyValueStore::Default().GetString(LocalSaveMgr::kGlobalKey), error)) << error;
    }
    // Read again after both rounds: the second damaged record must not have replaced the first
    // one's copy.
    std::ifstream first(dir / LocalSaveMgr::kUnreadableGlobalFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), damaged[0]);
}

// A guest login the earlier quick starts made up on this device ("local_" and the device's
// identity: the server never gives such an id) is forgotten at load; a real guest's stays.
TEST_F(SaveMgrTest, AMadeUpGuestLoginIsForgottenARealOneKept) {
    // The third row shows that the prefix alone is not enough. Only the prefix together with this
    // very device's identity marks a made-up login.
    const std::pair<std::string, bool> cases[] = {
        {"local_" + LocalSaveMgr::DeviceIdentity(), false},
        {"guest123456789012", true},
        {"local_someone_else", true},
    };
    for (const auto& [account, kept] : cases) {
        SCOPED_TRACE(account);
        LocalSaveMgr::Reset();
        LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
        LocalSaveMgr::LoginAccountAdd(account, "pw");
        // Drops the list held in memory, so what is seen below went through the store and the
        // load.
        LocalSaveMgr::Reset();
        LocalSaveMgr::LoadGlobalDat();
        EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.contains(DiruRori::LoginChannel::Tourist), kept);
    }
}

}  // namespace
