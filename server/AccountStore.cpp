/*
 * Keeps accounts and match results behind one SQLite connection, with queries and row writes going
 * through a short-lived Statement. An account's row id is the base of its player id:
 * kFirstPlayerId is added on the way out and taken off again in RecordMatch, while the matches
 * table holds the full player id. StoreSave rewrites the cosmetic columns from a save, and
 * RecordMatch alone moves the ladder columns. Rank and PlaceOf share one ordering and leave out
 * accounts whose save is still empty.
 */
#include "server/AccountStore.h"

#include <stdexcept>

#include "net/PvpLadder.h"

namespace {

// A prepared statement with bound values; finalized when it goes out of scope.
class Statement {
public:
    // When preparing fails SQLite leaves stmt_ null, so the throw leaks nothing even though the
    // destructor does not run for a half-built object.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // Parameters count from 1, whereas the columns read by Int and Text count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound.
    Statement& Bind(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    // True while a row is ready to read. A constraint violation gives false, just as a finished
    // statement does, so false alone does not prove that a write took place.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_CONSTRAINT)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        return rc == SQLITE_ROW;
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string Text(int col) const {
        // A NULL column gives a null pointer, which std::string must not be built from, so it
        // reads as empty text.
        auto* p = sqlite3_column_text(stmt_, col);
        return p ? reinterpret_cast<const char*>(p) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// ReadCard reads these by position: a column added or moved here needs the same change there.
constexpr const char* kCardColumns =
    "id, name, card_bg, path_icon, head, head_box, title, wins, fails, dan, star, hero";

AccountStore::Card ReadCard(const Statement& s) {
    AccountStore::Card c;
    // Row 5 becomes player 100005.
    c.playerId = AccountStore::kFirstPlayerId + s.Int(0);
    c.name = s.Text(1);
    c.cardBg = static_cast<int>(s.Int(2));
    c.pathIcon = static_cast<int>(s.Int(3));
    c.headPortrait = static_cast<int>(s.Int(4));
    c.headPortraitBox = static_cast<int>(s.Int(5));
    c.playerTitle = static_cast<int>(s.Int(6));
    c.wins = static_cast<int>(s.Int(7));
    c.fails = static_cast<int>(s.Int(8));
    c.dan = static_cast<int>(s.Int(9));
    c.star = static_cast<int>(s.Int(10));
    c.heroId = static_cast<int>(s.Int(11));
    return c;
}

// The id comes last so that no two rows tie: on equal results the older account stands first. A
// rankType other than 2 means the order by wins.
const char* RankOrder(int rankType) {
    return rankType == 2 ? "dan DESC, star DESC, wins DESC, id ASC" : "wins DESC, dan DESC, star DESC, id ASC";
}

// The rows ranked before the row (?1..?4 = its keys in the list's order, id last).
const char* RankedBefore(int rankType) {
    // Compares the keys left to right, as the descending sort does. The id sorts upward, so it is
    // negated: with all else equal, row 3 is ahead of row 7 because -3 > -7.
    return rankType == 2 ? "(dan, star, wins, -id) > (?1, ?2, ?3, -?4)" : "(wins, dan, star, -id) > (?1, ?2, ?3, -?4)";
}

// A missing key, a string or a fraction such as 2.0 gives the fallback, so an odd save cannot make
// the conversion throw.
int IntOr(const nlohmann::json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

AccountStore::AccountStore(const std::string& path, bool checkpointsElsewhere) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to it,
        // so it is copied before the handle is closed.
        std::string error = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + error);
    }
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode FULL syncs the log at each commit, so a commit that returned survives a power
    // cut.
    Exec("PRAGMA synchronous=FULL");
    // With this off the log keeps growing until some other connection checkpoints it.
    if (checkpointsElsewhere) Exec("PRAGMA wal_autocheckpoint=0");
    // AUTOINCREMENT never hands out a deleted account's id again, so old match rows cannot come to
    // point at a new player. The column defaults agree with those of Card.
    Exec("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT UNIQUE NOT NULL,"
         " hash TEXT NOT NULL, platform TEXT, tourist INTEGER, save TEXT NOT NULL DEFAULT '',"
         " name TEXT NOT NULL DEFAULT 'player', card_bg INTEGER DEFAULT 1, path_icon INTEGER DEFAULT 1,"
         " head INTEGER DEFAULT 1, head_box INTEGER DEFAULT 1, title INTEGER DEFAULT 1, wins INTEGER DEFAULT 0,"
         " fails INTEGER DEFAULT 0, dan INTEGER DEFAULT 1, star INTEGER DEFAULT 0, hero INTEGER DEFAULT 3001)");
    Exec("CREATE TABLE IF NOT EXISTS matches (id INTEGER PRIMARY KEY AUTOINCREMENT, map INTEGER NOT NULL,"
         " player_1 INTEGER NOT NULL, player_2 INTEGER NOT NULL, turns INTEGER NOT NULL, hp_1 INTEGER NOT NULL,"
         " hp_2 INTEGER NOT NULL, winner INTEGER NOT NULL, reason TEXT NOT NULL,"
         " ended INTEGER NOT NULL DEFAULT (strftime('%s', 'now')))");
    Exec("CREATE INDEX IF NOT EXISTS matches_1 ON matches (player_1)");
    Exec("CREATE INDEX IF NOT EXISTS matches_2 ON matches (player_2)");
    // Both rank indexes repeat the orders of RankOrder, so a ranking can be read from an index
    // without sorting; change them together.
    Exec("CREATE INDEX IF NOT EXISTS rank_wins ON accounts (wins DESC, dan DESC, star DESC, id ASC)");
    Exec("CREATE INDEX IF NOT EXISTS rank_dan ON accounts (dan DESC, star DESC, wins DESC, id ASC)");
}

AccountStore::~AccountStore() { sqlite3_close(db_); }

void AccountStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is SQLite's own allocation: copied first, then freed, since the throw leaves
        // the function.
        std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + text);
    }
}

std::optional<int64_t> AccountStore::Create(const std::string& account, const std::string& passwordHash,
                                            const std::string& platform, bool tourist) {
    Statement s(db_, "INSERT OR IGNORE INTO accounts (account, hash, platform, tourist) VALUES (?, ?, ?, ?)");
    s.Bind(1, account).Bind(2, passwordHash).Bind(3, platform).Bind(4, int64_t{tourist});
    s.Step();
    // OR IGNORE turns a taken account name into an insert of no rows, which is how a duplicate is
    // told from a new account.
    if (sqlite3_changes(db_) == 0) return std::nullopt;
    return kFirstPlayerId + sqlite3_last_insert_rowid(db_);
}

std::optional<AccountStore::Account> AccountStore::Find(const std::string& account) {
    Statement s(db_, "SELECT id, hash, save FROM accounts WHERE account = ?");
    s.Bind(1, account);
    if (!s.Step()) return std::nullopt;
    return Account{kFirstPlayerId + s.Int(0), s.Text(1), s.Text(2)};
}

bool AccountStore::Delete(const std::string& account) {
    Statement s(db_, "DELETE FROM accounts WHERE account = ?");
    s.Bind(1, account).Step();
    return sqlite3_changes(db_) > 0;
}

// Fields that are missing or of the wrong type keep their defaults. The player id stays 0 and the
// ladder that of a new player, so a caller replacing a live card has to carry both over itself.
AccountStore::Card AccountStore::CardOf(const nlohmann::json& save) {
    Card c;
    if (auto name = save.find("playerName"); name != save.end() && name->is_string()) c.name = name->get<std::string>();
    c.cardBg = IntOr(save, "cardBg", 1), c.pathIcon = IntOr(save, "pathIcon", 1);
    c.headPortrait = IntOr(save, "headPortrait", 1), c.headPortraitBox = IntOr(save, "headPortraitBox", 1);
    c.playerTitle = IntOr(save, "playerTitle", 1);
    c.heroId = IntOr(save, "useHeroId", 3001);
    return c;
}

bool AccountStore::StoreSave(const std::string& account, const std::string& text, const Card& c) {
    Statement s(db_,
                "UPDATE accounts SET save = ?, name = ?, card_bg = ?, path_icon = ?, head = ?, head_box = ?, title = ?,"
                " hero = ? WHERE account = ?");
    s.Bind(1, text).Bind(2, c.name).Bind(3, int64_t{c.cardBg}).Bind(4, int64_t{c.pathIcon});
    s.Bind(5, int64_t{c.headPortrait}).Bind(6, int64_t{c.headPortraitBox}).Bind(7, int64_t{c.playerTitle});
    s.Bind(8, int64_t{c.heroId}).Bind(9, account);
    s.Step();
    // An UPDATE counts the rows it matched, even if their values stay the same, so 0 means there
    // is no such account.
    return sqlite3_changes(db_) > 0;
}

AccountStore::Card AccountStore::GetCard(const std::string& account) {
    Statement s(db_, (std::string("SELECT ") + kCardColumns + " FROM accounts WHERE account = ?").c_str());
    s.Bind(1, account);
    // An unknown account yields a default card, recognizable by its player id of 0.
    return s.Step() ? ReadCard(s) : Card{};
}

std::vector<AccountStore::Card> AccountStore::Rank(int rankType, int limit) {
    std::string sql = std::string("SELECT ") + kCardColumns + " FROM accounts WHERE save != '' ORDER BY " +
                      RankOrder(rankType) + " LIMIT ?";
    Statement s(db_, sql.c_str());
    // SQLite takes a negative limit as no limit at all.
    s.Bind(1, int64_t{limit});
    std::vector<Card> rows;
    while (s.Step()) rows.push_back(ReadCard(s));
    return rows;
}

int AccountStore::PlaceOf(const std::string& account, int rankType) {
    // The columns are selected in the order in which RankedBefore expects ?1 to ?4, so they can be
    // bound straight across below.
    Statement me(db_, rankType == 2 ? "SELECT dan, star, wins, id FROM accounts WHERE account = ? AND save != ''"
                                    : "SELECT wins, dan, star, id FROM accounts WHERE account = ? AND save != ''");
    me.Bind(1, account);
    if (!me.Step()) return -1;
    std::string sql = std::string("SELECT COUNT(*) FROM accounts WHERE save != '' AND ") + RankedBefore(rankType);
    Statement before(db_, sql.c_str());
    before.Bind(1, me.Int(0)).Bind(2, me.Int(1)).Bind(3, me.Int(2)).Bind(4, me.Int(3));
    before.Step();
    // The place is the number of better rows plus one: with none ahead it is 1, with 41 ahead it
    // is 42.
    return static_cast<int>(before.Int(0)) + 1;
}

// The match row and the two ladder updates are separate statements; only an enclosing transaction
// or step makes them stand or fall together.
std::array<AccountStore::Ladder, 2> AccountStore::RecordMatch(const MatchRecord& m) {
    Statement record(db_,
                     "INSERT INTO matches (map, player_1, player_2, turns, hp_1, hp_2, winner, reason)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    record.Bind(1, int64_t{m.mapId}).Bind(2, m.playerId[0]).Bind(3, m.playerId[1]).Bind(4, int64_t{m.turns});
    record.Bind(5, int64_t{m.hp[0]}).Bind(6, int64_t{m.hp[1]}).Bind(7, int64_t{m.winner}).Bind(8, m.reason);
    record.Step();
    std::array<Ladder, 2> after;
    for (int side = 0; side < 2; ++side) {
        // With winner 1, side 0 gains a fail and side 1 a win; there is no draw.
        bool won = side == m.winner;
        int64_t row = m.playerId[side] - kFirstPlayerId;
        Statement read(db_, "SELECT wins, fails, dan, star FROM accounts WHERE id = ?");
        read.Bind(1, row);
        if (!read.Step()) continue;
        Ladder& l = after[side];
        l.wins = static_cast<int>(read.Int(0)) + (won ? 1 : 0);
        l.fails = static_cast<int>(read.Int(1)) + (won ? 0 : 1);
        // The new rank is worked out from the stored dan and star, not from a card held in memory,
        // so matches recorded one after another add up.
        PvpLadder::Rank rank = PvpLadder::After({static_cast<int>(read.Int(2)), static_cast<int>(read.Int(3))}, won);
        l.dan = rank.dan, l.star = rank.star;
        Statement write(db_, "UPDATE accounts SET wins = ?, fails = ?, dan = ?, star = ? WHERE id = ?");
        write.Bind(1, int64_t{l.wins}).Bind(2, int64_t{l.fails}).Bind(3, int64_t{l.dan}).Bind(4, int64_t{l.star});
        write.Bind(5, row).Step();
    }
    return after;
}

// Takes the full player id, as stored in matches, without subtracting kFirstPlayerId. The single
// bound ?1 serves both sides of the OR.
std::vector<AccountStore::MatchRecord> AccountStore::MatchesOf(int64_t playerId) {
    Statement s(db_,
                "SELECT map, player_1, player_2, turns, hp_1, hp_2, winner, reason FROM matches"
                " WHERE player_1 = ?1 OR player_2 = ?1 ORDER BY id");
    s.Bind(1, playerId);
    std::vector<MatchRecord> rows;
    while (s.Step()) {
        MatchRecord m;
        m.mapId = static_cast<int>(s.Int(0));
        m.playerId[0] = s.Int(1), m.playerId[1] = s.Int(2);
        m.turns = static_cast<int>(s.Int(3));
        m.hp[0] = static_cast<int>(s.Int(4)), m.hp[1] = static_cast<int>(s.Int(5));
        m.winner = static_cast<int>(s.Int(6));
        m.reason = s.Text(7);
        rows.push_back(m);
    }
    return rows;
}

// IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway through
// the batch.
void AccountStore::Begin() { Exec("BEGIN IMMEDIATE"); }

bool AccountStore::Commit() {
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // A failed COMMIT can leave the transaction open, and the next Begin would then fail.
    Rollback();
    return false;
}

void AccountStore::Rollback() {
    // SQLite rolls back by itself after some errors; autocommit is then on again and a ROLLBACK
    // would only be an error.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void AccountStore::StepBegin() { Exec("SAVEPOINT step"); }

void AccountStore::StepEnd(bool keep) {
    // ROLLBACK TO undoes the step but leaves its savepoint on the stack, so the RELEASE is needed
    // in both cases.
    if (!keep) Exec("ROLLBACK TO step");
    Exec("RELEASE step");
}
