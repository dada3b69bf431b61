#pragma once
#include <sqlite3.h>

#include <array>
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
    // One match as the server saw it. Side 0 is the player with PlayerIndex 1.
    struct MatchRecord {
        int64_t playerId[2] = {0, 0};
        int mapId = 0;
        int turns = 0;          // paths relayed
        int hp[2] = {-1, -1};   // the hit points each side last reported, -1 for none
        int winner = 0;         // the side that won
        std::string reason;     // "fall" (a hero fell), "quit" (the loser left), "away" (did not come back)
    };
    // A player's place on the match ladder, as counted from the server's own match records.
    struct Ladder {
        int wins = 0, fails = 0, dan = 1, star = 0;
    };
    // What the server shows of an account to other players: name, cosmetics and hero from its
    // last save, the ladder from the matches the server itself saw.
    struct Card {
        int64_t playerId = 0;
        std::string name = "player";
        int cardBg = 1, pathIcon = 1, headPortrait = 1, headPortraitBox = 1, playerTitle = 1;
        int wins = 0, fails = 0, dan = 1, star = 0, heroId = 3001;
        Ladder GetLadder() const { return {wins, fails, dan, star}; }
        void SetLadder(const Ladder& l) { wins = l.wins, fails = l.fails, dan = l.dan, star = l.star; }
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
    // The card columns of a save's JSON (the player id is the account's own, not the save's; the
    // save's own match counters are not read: a client cannot write its rank).
    static Card CardOf(const nlohmann::json& save);
    // Stores the save text and its card columns, the ladder left as it is; false when the account
    // does not exist.
    bool StoreSave(const std::string& account, const std::string& text, const Card& card);
    // Keeps the record and moves both players one match along the ladder; the players' ladders
    // after it (an account deleted meanwhile keeps nothing and reads as a new one).
    std::array<Ladder, 2> RecordMatch(const MatchRecord& match);
    // The matches a player took part in, oldest first.
    std::vector<MatchRecord> MatchesOf(int64_t playerId);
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
