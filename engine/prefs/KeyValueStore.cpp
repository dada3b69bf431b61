/*
 * Stores string pairs in one SQLite table, with integers and floats kept as text on top of the
 * string calls. Open must succeed before anything is stored; on a closed store reads give the
 * caller's default and writes return false. Each statement is prepared, bound, stepped and
 * finalized within one call. A shared default store is opened on first use in the application's
 * data folder.
 */
#include "engine/prefs/KeyValueStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace {
// Finalizes its statement on scope exit. s stays null when the database is closed or the SQL fails
// to prepare, so callers test it before binding.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) {
        if (db) sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    }
    ~Stmt() { sqlite3_finalize(s); }
    // Parameters count from 1. Passing the byte length keeps embedded zeros, and SQLITE_TRANSIENT
    // makes SQLite take its own copy.
    void Text(int i, const std::string& v) { sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
};
}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::Open(const std::string& path) {
    Close();
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; the message is read from it
        // before it is closed.
        error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Log::Error(Str("cannot open the store ", path, ": ", error_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Set ahead of the first statements so that they too wait up to 2 seconds for another
    // connection's lock.
    sqlite3_busy_timeout(db_, 2000);
    // Stops at the first failure. WAL with FULL syncs the log at each commit, so a finished write
    // survives a power loss.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")) {
        Log::Error(Str("the store ", path, " is unusable: ", error_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    path_ = path;
    return true;
}

void KeyValueStore::Close() {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool KeyValueStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        error_ = err ? err : "unknown error";
        // The message was allocated by SQLite and has to be released by it, after being copied to
        // error_.
        sqlite3_free(err);
        return false;
    }
    return true;
}

std::optional<std::string> KeyValueStore::TryGetString(const std::string& key) const {
    Stmt st(db_, "SELECT value FROM kv WHERE key = ?1");
    // A closed store, a failed read and a missing key all look the same to the caller.
    if (!st.s) return std::nullopt;
    st.Text(1, key);
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    int n = sqlite3_column_bytes(st.s, 0);
    // Copied here because the text belongs to the statement, which ends with this function.
    return std::string(p ? p : "", static_cast<size_t>(n));
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    auto v = TryGetString(key);
    return v ? *v : def;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    // One statement inserts or overwrites, so no separate lookup is needed and the change is
    // applied whole.
    Stmt st(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!st.s) {
        error_ = db_ ? sqlite3_errmsg(db_) : "store not open";
        Log::Error(Str("cannot write key ", key, ": ", error_));
        return false;
    }
    st.Text(1, key);
    st.Text(2, value);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
        error_ = sqlite3_errmsg(db_);
        Log::Error(Str("cannot write key ", key, ": ", error_));
        return false;
    }
    return true;
}

int KeyValueStore::GetInt(const std::string& key, int def) const {
    auto v = TryGetString(key);
    if (!v) return def;
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12x" and an empty value give def.
    return end && *end == '\0' && !v->empty() ? static_cast<int>(n) : def;
}

bool KeyValueStore::SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    auto v = TryGetString(key);
    if (!v) return def;
    char* end = nullptr;
    float f = std::strtof(v->c_str(), &end);
    return end && *end == '\0' && !v->empty() ? f : def;
}

bool KeyValueStore::SetFloat(const std::string& key, float value) {
    char buf[64];
    // Nine significant digits are enough to read the same float back: 0.1f is stored as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    return SetString(key, buf);
}

bool KeyValueStore::HasKey(const std::string& key) const { return TryGetString(key).has_value(); }

bool KeyValueStore::DeleteKey(const std::string& key) {
    Stmt st(db_, "DELETE FROM kv WHERE key = ?1");
    if (!st.s) return false;
    st.Text(1, key);
    // Deleting a key that does not exist also counts as success.
    return sqlite3_step(st.s) == SQLITE_DONE;
}

bool KeyValueStore::DeleteAll() { return db_ && Exec("DELETE FROM kv"); }

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> out;
    Stmt st(db_, "SELECT key FROM kv ORDER BY key");
    while (st.s && sqlite3_step(st.s) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)));
    return out;
}

// Writes are already committed by then; this moves what it can from the log into the main file
// without waiting for other users.
bool KeyValueStore::Save() { return db_ && Exec("PRAGMA wal_checkpoint(PASSIVE)"); }

namespace {
std::unique_ptr<KeyValueStore>& DefaultStore() {
    static std::unique_ptr<KeyValueStore> s;
    return s;
}
}  // namespace

KeyValueStore& KeyValueStore::Default() {
    auto& s = DefaultStore();
    if (!s) {
        s = std::make_unique<KeyValueStore>();
        // A failed open is not retried by later calls, since the object then exists; it just acts
        // as a closed store.
        s->Open((std::filesystem::path(Application::persistentDataPath()) / "prefs.db").string());
    }
    return *s;
}

// The next Default() opens a new store, using the data folder in force at that time.
void KeyValueStore::CloseDefault() { DefaultStore().reset(); }
