/*
 * Follows the save data through its whole chain, from fields to JSON, BZip2 and Base64 text and
 * back, for the account save and the device's global save. The written form is pinned to an exact
 * text, checked with the system's own tools, so a mistake made alike in writing and reading can't
 * cancel out. Further tests cover round trips, damaged texts, which must give an error instead of
 * an empty save, and passwords, which depend on the app_key file in the data folder and on the
 * copy of the key that AppKeyStore holds in memory.
 */
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "core/AccountSave.h"
#include "core/Base64.h"
#include "core/GlobalSave.h"
#include "core/ZIP.h"
#include "tests/core/CoreFixture.h"

namespace {
using DiruRori::LoginChannel;
using SaveTest = CoreTest;

// Decodes a save text with the system's own tools (base64, then bzip2), not with our codec.
std::string DecodeWithSystemTools(const std::string& text, const std::filesystem::path& dir) {
    std::filesystem::path in = dir / "save.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command reads it.
    std::ofstream(in) << text;
    std::string cmd = "base64 -d '" + in.string() + "' | bzip2 -dc";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    // If the pipe can't be opened the result stays empty and the caller's comparison fails. Only n
    // bytes are appended, since fread adds no terminator.
    for (size_t n; pipe && (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
    if (pipe) pclose(pipe);
    return out;
}

TEST_F(SaveTest, ANewAccountsSaveTextReadsRightWithAnIndependentDecoder) {
    std::string text = AccountSave(true).ToCompressDat();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // "BZh" opens every BZip2 stream, and 9 stands for the largest block size, 900 kB.
    EXPECT_EQ(Base64::Decode(text)->substr(0, 4), "BZh9");
    std::string json = DecodeWithSystemTools(text, dataDir);
    // Compares the exact text, so the member order, the null platform and the date format count
    // too. Adding a field or changing a starting value means changing this text.
    EXPECT_EQ(json,
              "{\"isBind\":0,\"tourist\":false,\"playerId\":0,\"platform\":null,\"updateLocalData\":false,\"deviceId\":\"\","
              "\"newArchive\":true,\"lastLoginTime\":\"0001-01-01T00:00:00\",\"lastRefectionTime\":\"0001-01-01T00:00:00\","
              "\"functionActive\":[],\"finishedTeach\":[],"
              "\"goodsCount\":{\"1002\":30,\"1019\":1,\"1024\":1,\"1035\":1,\"1032\":1,\"1042\":1},"
              "\"equipmentLibrary\":{},\"equipmentCAD\":[],\"equipmentUseList\":[0,0,0,0,0],\"heroHp\":{},"
              "\"useHeroId\":3001,\"heroPool\":[],\"unlockChapter\":1,\"unlockLevelId\":1,\"levelDats\":{},\"taskDats\":{},"
              "\"numberOfStatistics\":{\"pvp_1v1_success\":0,\"pvp_1v1_fail\":0,\"pvp_1v1_level\":1,\"pvp_1v1_star\":0},"
              "\"playerName\":\"player\",\"cardBg\":1032,\"pathIcon\":1035,\"headPortrait\":1019,\"headPortraitBox\":1024,"
              "\"playerTitle\":1042}");
    auto j = nlohmann::json::parse(json);
    EXPECT_EQ(j["goodsCount"]["1002"], 30);
    EXPECT_EQ(j["numberOfStatistics"]["pvp_1v1_level"], 1);
    EXPECT_TRUE(j["platform"].is_null());
}

TEST_F(SaveTest, ANewDevicesRecordAndAnEmptyObject) {
    EXPECT_EQ(GlobalSave().ToJson().dump(),
              "{\"loginAccountList\":{},\"lastLoginChannel\":0,\"musicSwitch\":1,\"soundSwitch\":1,\"vibrationSwitch\":1}");
    // Members absent from the JSON keep the values of AccountSave(false), which owns no goods. The
    // starting goods come only with AccountSave(true).
    AccountSave read = AccountSave::FromJsonText("{}");
    EXPECT_EQ(read, AccountSave(false));
    EXPECT_TRUE(read.goodsCount.empty());
    // Unknown members are skipped, and a null platform reads as unset.
    AccountSave partial = AccountSave::FromJsonText("{\"useHeroId\":3002,\"unknown\":[1],\"platform\":null}");
    EXPECT_EQ(partial.useHeroId, 3002);
    EXPECT_FALSE(partial.platform.has_value());
}

TEST_F(SaveTest, WriteReadWriteGivesTheSameTextAndKeepsEveryField) {
    AccountSave a(true);
    // Above the 32-bit range, so a narrower integer anywhere on the way would change it.
    a.playerId = 9'000'000'001;
    a.platform = "Android";
    // Accents, Chinese characters, quotes and a line break all have to survive JSON escaping and
    // UTF-8.
    a.playerName = "Hélène 勇者 \"q\"\n";
    a.lastLoginTime = DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local).AddTicks(1234);
    a.functionActive = {1, 2, 4};
    a.finishedTeach = {-1, 10001};
    a.equipmentLibrary.Set(2001, EquipmentDat(2001));
    a.equipmentLibrary[2001].complete = true;
    a.equipmentLibrary[2001].durability = 3;
    a.equipmentUseList = {2001, 0, 2002, 0, 0};
    a.heroHp.Set(3001, 4);
    a.levelDats[3].completedTask = {1, 2, 3, 4};
    a.taskDats[7] = TaskDat{5, true};
    std::string text = a.ToCompressDat();
    std::string error;
    auto back = AccountSave::FromCompressDat(text, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, a);
    // Equal objects aren't enough: writing again must give the same text, so the order of map
    // entries and the date format have to be stable as well.
    EXPECT_EQ(back->ToCompressDat(), text);
}

TEST_F(SaveTest, LoginChannelKeysReadFromNameOrNumber) {
    GlobalSave g;
    g.lastLoginChannel = LoginChannel::Tourist;
    g.loginAccountList[LoginChannel::Tourist].account = "guest-1";
    std::string json = g.ToJson().dump();
    EXPECT_NE(json.find("{\"Tourist\":{\"account\":\"guest-1\",\"password\":\"\"}}"), std::string::npos);
    // The writer uses the channel's name, but the reader also takes its number, 1 for Tourist.
    for (const char* key : {"Tourist", "1"}) {
        GlobalSave read = GlobalSave::FromJsonText(std::string("{\"loginAccountList\":{\"") + key +
                                                   "\":{\"account\":\"g\",\"password\":\"p\"}}}");
        ASSERT_TRUE(read.loginAccountList.contains(LoginChannel::Tourist)) << key;
        EXPECT_EQ(read.loginAccountList[LoginChannel::Tourist].GetPassword(), "p");
    }
}

TEST_F(SaveTest, ADamagedSaveTextIsRefusedNeverReadAsEmpty) {
    std::string good = AccountSave(true).ToCompressDat();
    std::string bytes = *Base64::Decode(good);
    // Each text breaks at a different stage: Base64, BZip2 header, BZip2 data, JSON shape, field
    // type, date. The cut stream is encoded again, so its Base64 is valid and the fault lies in
    // the compressed data. The last case must end in an error, not exhaust the stack, although the
    // member is unknown.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "@@@@"},
        {"no BZip2 header", Base64::Encode("hello world")},
        {"cut short", Base64::Encode(bytes.substr(0, bytes.size() / 2))},
        {"not an object", ZIP::CompressStringToString("[1,2]")},
        {"a field of the wrong type", ZIP::CompressStringToString("{\"useHeroId\":\"x\"}")},
        {"a bad date", ZIP::CompressStringToString("{\"lastLoginTime\":\"yesterday\"}")},
        {"nested 100,000 deep in an unknown member",
         ZIP::CompressStringToString("{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}")},
    };
    for (const auto& [what, text] : cases) {
        std::string error;
        EXPECT_FALSE(AccountSave::FromCompressDat(text, error).has_value()) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    LogCapture log;
    // This helper reports failure through the text "-1" and a log line, not through an optional.
    EXPECT_EQ(ZIP::DecompressByteToString("hello"), "-1");
    EXPECT_TRUE(log.Contains("解压失败"));
}

TEST_F(SaveTest, PathHelpers) {
    EXPECT_EQ(ZIP::GetDirectory("a/b/c"), std::optional<std::string>("a/b"));
    // With no slash there is no parent, which is nullopt rather than an empty string.
    EXPECT_EQ(ZIP::GetDirectory("abc"), std::nullopt);
    // Goes by the trailing slash alone; no such folder has to exist.
    EXPECT_TRUE(ZIP::IsDirectory("a/b/"));
    EXPECT_FALSE(ZIP::IsDirectory("a/b"));
    EXPECT_FALSE(ZIP::IsDirectory(""));
}

TEST_F(SaveTest, PasswordsAreStoredProtectedWithAnOwnerOnlyKey) {
    AccountIdPassword login;
    login.account = "hero";
    login.SetPassword("s3cret-pw");
    EXPECT_EQ(login.password.find("s3cret"), std::string::npos);
    EXPECT_EQ(login.GetPassword(), "s3cret-pw");
    GlobalSave g;
    g.loginAccountList[LoginChannel::Zembo] = login;
    std::string error;
    auto back = GlobalSave::FromCompressDat(g.ToCompressDat(), error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->loginAccountList[LoginChannel::Zembo].GetPassword(), "s3cret-pw");

    struct stat st{};
    ASSERT_EQ(stat((dataDir / "app_key").c_str(), &st), 0);
    // The mask drops the file type bits. 0600 lets only the owner read and write the key, which
    // was created when the password was set.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Filling the field directly goes around SetPassword. A value stored in clear is returned
    // unchanged.
    AccountIdPassword plain{"old", "typed-in-clear"};
    EXPECT_EQ(plain.GetPassword(), "typed-in-clear");

    // Another device's key cannot read it.
    std::filesystem::remove(dataDir / "app_key");
    // Removing the file isn't enough, as the key in memory would still decode the password. With a
    // new key the result is an empty string, not garbage.
    AppKeyStore::ForgetKey();
    EXPECT_EQ(login.GetPassword(), "");
}
}  // namespace
