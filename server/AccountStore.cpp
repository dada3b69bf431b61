#include "server/AccountStore.h"

#include <stdexcept>

namespace {

// A prepared statement with bound values; finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_CONSTRAINT)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        return rc == SQLITE_ROW;
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string Text(int col) const {
        auto* p = sqlite3_column_text(stmt_, col);
        return p ? reinterpret_cast<const char*>(p) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kCardColumns =
    "id, name, card_bg, path_icon, head, head_box, title, wins, fails, dan, star, hero";

AccountStore::Card ReadCard(const Statement& s) {
    AccountStore::Card c;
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

const char* RankOrder(int rankType) {
    return rankType == 2 ? "dan DESC, star DESC, wins DESC, id ASC" : "wins DESC, dan DESC, star DESC, id ASC";
}

int IntOr(const nlohmann::json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

AccountStore::AccountStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        std::string error = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + error);
    }
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT UNIQUE NOT NULL,"
         " hash TEXT NOT NULL, platform TEXT, tourist INTEGER, save TEXT NOT NULL DEFAULT '',"
         " name TEXT NOT NULL DEFAULT 'player', card_bg INTEGER DEFAULT 1, path_icon INTEGER DEFAULT 1,"
         " head INTEGER DEFAULT 1, head_box INTEGER DEFAULT 1, title INTEGER DEFAULT 1, wins INTEGER DEFAULT 0,"
         " fails INTEGER DEFAULT 0, dan INTEGER DEFAULT 1, star INTEGER DEFAULT 0, hero INTEGER DEFAULT 3001)");
}

AccountStore::~AccountStore() { sqlite3_close(db_); }

void AccountStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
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

void AccountStore::StoreSave(const std::string& account, const std::string& text, const nlohmann::json& save) {
    const nlohmann::json stats = save.value("numberOfStatistics", nlohmann::json::object());
    auto name = save.find("playerName");
    Statement s(db_,
                "UPDATE accounts SET save = ?, name = ?, card_bg = ?, path_icon = ?, head = ?, head_box = ?, title = ?,"
                " wins = ?, fails = ?, dan = ?, star = ?, hero = ? WHERE account = ?");
    s.Bind(1, text).Bind(2, name != save.end() && name->is_string() ? name->get<std::string>() : "player");
    s.Bind(3, IntOr(save, "cardBg", 1)).Bind(4, IntOr(save, "pathIcon", 1)).Bind(5, IntOr(save, "headPortrait", 1));
    s.Bind(6, IntOr(save, "headPortraitBox", 1)).Bind(7, IntOr(save, "playerTitle", 1));
    s.Bind(8, IntOr(stats, "pvp_1v1_success", 0)).Bind(9, IntOr(stats, "pvp_1v1_fail", 0));
    s.Bind(10, IntOr(stats, "pvp_1v1_level", 1)).Bind(11, IntOr(stats, "pvp_1v1_star", 0));
    s.Bind(12, IntOr(save, "useHeroId", 3001)).Bind(13, account);
    s.Step();
}

AccountStore::Card AccountStore::GetCard(const std::string& account) {
    Statement s(db_, (std::string("SELECT ") + kCardColumns + " FROM accounts WHERE account = ?").c_str());
    s.Bind(1, account);
    return s.Step() ? ReadCard(s) : Card{};
}

std::vector<AccountStore::Card> AccountStore::Rank(int rankType, int limit) {
    std::string sql = std::string("SELECT ") + kCardColumns + " FROM accounts WHERE save != '' ORDER BY " +
                      RankOrder(rankType) + " LIMIT ?";
    Statement s(db_, sql.c_str());
    s.Bind(1, int64_t{limit});
    std::vector<Card> rows;
    while (s.Step()) rows.push_back(ReadCard(s));
    return rows;
}

int AccountStore::PlaceOf(const std::string& account, int rankType) {
    std::string sql = std::string("SELECT account FROM accounts WHERE save != '' ORDER BY ") + RankOrder(rankType);
    Statement s(db_, sql.c_str());
    for (int place = 1; s.Step(); ++place)
        if (s.Text(0) == account) return place;
    return -1;
}
