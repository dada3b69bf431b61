#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/AccountMessages.h"
#include "net/SaveMessages.h"
#include "server/SaveText.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/WireClient.h"

// A save text with a player name and a win count, the count also kept as "saveRound", a counter
// of the save's own that a login hands back as stored (the match counters it hands out are the
// server's record of the player's matches).
inline std::string SaveWith(const std::string& name, int wins = 0, int64_t playerId = 0) {
    return SaveText::Encode({{"playerId", playerId},
                             {"playerName", name},
                             {"numberOfStatistics", {{"pvp_1v1_success", wins}, {"saveRound", wins}}}});
}

// A fresh data folder and a running server per test; a suite passes its own server arguments.
class ServerTest : public ::testing::Test {
protected:
    virtual std::vector<std::string> ServerArgs() const { return {}; }

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("herolink-server-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        server.emplace(dir.string(), ServerArgs());
    }
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // A guest account: its account id and password as the server made them.
    std::pair<std::string, std::string> Guest(WireClient& c, const std::string& name = "player") {
        NetworkFrame::ReqCreateAccountMessage create;
        create.Tourist = 1;
        create.Platform = "Android";
        create.Data = SaveWith(name);
        c.Send(create);
        auto reply = c.Expect<NetworkFrame::ResCreateAccountMessage>();
        EXPECT_TRUE(reply && reply->Result == 0);
        return {reply ? reply->Account : "", reply ? reply->Password : ""};
    }
    // Logs in; the save of the player base info, or nullopt when refused.
    std::optional<nlohmann::json> Login(WireClient& c, const std::string& account, const std::string& password,
                                        int* result = nullptr) {
        NetworkFrame::ReqLoginMessage login;
        login.Account = account;
        login.Password = password;
        c.Send(login);
        auto r = c.Expect<ResLoginResultMessage>();
        if (result) *result = r ? r->Result : 99;
        if (!r || r->Result != 0) return std::nullopt;
        auto info = c.Expect<NetworkFrame::ResPlayerBaseInfoMessage>();
        return info ? SaveText::Decode(info->PlayerInfo) : std::nullopt;
    }
    // A new guest, logged in on `c`.
    std::pair<std::string, std::string> LoggedInGuest(WireClient& c, const std::string& name = "player") {
        auto credentials = Guest(c, name);
        EXPECT_TRUE(Login(c, credentials.first, credentials.second));
        return credentials;
    }
    int Save(WireClient& c, const std::string& text) {
        NetworkFrame::ReqSavePlayerMessage save;
        save.Data = text;
        c.Send(save);
        auto r = c.Expect<NetworkFrame::ResSavePlayerResultMessage>();
        return r ? r->Result : 99;
    }

    std::filesystem::path dir;
    std::optional<ServerProcess> server;
};
