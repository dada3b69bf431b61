#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// String keys to string values in one SQLite file. Every write is its own transaction with a full
// sync, so a crash leaves either the old or the new value, never a broken store.
class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating when needed) the store at `path`. False, with the reason in error(), on failure.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<std::string> TryGetString(const std::string& key) const;
    // False when the value could not be written (the old one is kept).
    bool SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    std::vector<std::string> Keys() const;
    // Writes are durable when they return; Save only checkpoints the journal.
    bool Save();

    // The store of the game: "prefs.db" in the data folder, opened on first use.
    static KeyValueStore& Default();
    // Closes the default store (the next Default() opens it again, maybe in another folder).
    static void CloseDefault();

private:
    bool Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::string path_;
    mutable std::string error_;
};
