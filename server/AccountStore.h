#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Accounts, their password hashes and save texts, in one SQLite file. Every write commits at once.
class AccountStore {
public:
    // What the server shows of an account to other players (from its last save).
    struct Card {
        int64_t playerId = 0;
        std::string name = "player";
        int cardBg = 1, pathIcon = 1, headPortrait = 1, headPortraitBox = 1, playerTitle = 1;
        int wins = 0, fails = 0, dan = 1, star = 0, heroId = 3001;
    };
    struct Account {
        int64_t playerId = 0;
        std::string passwordHash;
        std::string save;
    };

    // Opens (and makes) the database; throws std::runtime_error with SQLite's message.
    explicit AccountStore(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    static constexpr int64_t kFirstPlayerId = 100000;

    // The new player id, or nullopt when the account exists.
    std::optional<int64_t> Create(const std::string& account, const std::string& passwordHash,
                                  const std::string& platform, bool tourist);
    std::optional<Account> Find(const std::string& account);
    bool Delete(const std::string& account);
    // Stores the save text and the card columns read from its JSON.
    void StoreSave(const std::string& account, const std::string& text, const nlohmann::json& save);
    Card GetCard(const std::string& account);
    // Rank 1 by wins, 2 by dan and stars; `limit` rows, best first.
    std::vector<Card> Rank(int rankType, int limit);
    // 1-based place of the account in that order, or -1 without an account or a save.
    int PlaceOf(const std::string& account, int rankType);

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
};
