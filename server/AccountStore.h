#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Accounts, their password hashes and save texts, in one SQLite file. A write outside a batch
// commits at once; inside Begin/Commit the batch reaches the disk with one sync at its commit.
// One thread at a time uses a store.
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

    // Opens (and makes) the database; throws std::runtime_error with SQLite's message. With
    // `checkpointsElsewhere` the store never copies its write-ahead log back itself (a
    // WalCheckpointer does).
    explicit AccountStore(const std::string& path, bool checkpointsElsewhere = false);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    static constexpr int64_t kFirstPlayerId = 100000;

    // The new player id, or nullopt when the account exists.
    std::optional<int64_t> Create(const std::string& account, const std::string& passwordHash,
                                  const std::string& platform, bool tourist);
    std::optional<Account> Find(const std::string& account);
    bool Delete(const std::string& account);
    // The card columns of a save's JSON (the player id is the account's own, not the save's).
    static Card CardOf(const nlohmann::json& save);
    // Stores the save text and its card columns; false when the account does not exist.
    bool StoreSave(const std::string& account, const std::string& text, const Card& card);
    Card GetCard(const std::string& account);
    // Rank 1 by wins, 2 by dan and stars; `limit` rows, best first.
    std::vector<Card> Rank(int rankType, int limit);
    // 1-based place of the account in that order, or -1 without an account or a save.
    int PlaceOf(const std::string& account, int rankType);

    // One transaction for a batch of writes, and a savepoint per step inside it, so a step that
    // fails leaves nothing of itself behind. Commit is false when the batch did not reach the disk
    // (it is rolled back).
    void Begin();
    bool Commit();
    void Rollback();
    void StepBegin();
    void StepEnd(bool keep);

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
};
