#pragma once
// The persistent key-value store: integer and string entries by key, kept across runs in the file
// store.sqlite3 of the data directory, in one table
//   entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','string')), value NOT NULL).
// Every write is committed before it returns: a process killed at any moment keeps every write it was
// told had been made. A file that cannot be opened or fails its integrity check is renamed aside
// (store.sqlite3.damaged-<time>) and a fresh store is started, with one log line.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct StoreEntry {
    std::string key;
    bool isInt = true;
    long long intValue = 0;
    std::string stringValue;
};

class Store {
  public:
    virtual ~Store() = default;
    virtual bool HasKey(std::string_view key) = 0;
    // The entry's value, or the fallback when it is absent or of the other type.
    virtual int GetInt(std::string_view key, int fallback = 0) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) = 0;
    // Replace the entry (whatever its type was) and commit.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Replaces several entries in one commit: after a crash at any moment either all of them are there
    // or none (a value and the entry that vouches for it must never be split).
    virtual void SetEntries(const std::vector<StoreEntry>& entries) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry, ordered by key.
    virtual std::vector<StoreEntry> Entries() = 0;
};

using LogSink = std::function<void(std::string_view line)>;

// Opens (or creates) store.sqlite3 in the directory, creating the directory when missing. Never fails:
// when even a fresh file cannot be made, the store keeps its entries in memory and says so in the log.
// Implemented by the backend (src/platform/backend/sqlite).
std::unique_ptr<Store> OpenStore(const std::string& dataDirectory, const LogSink& log);

// A store that lives in memory only (tools, benchmarks of game logic).
std::unique_ptr<Store> CreateMemoryStore();

}  // namespace rt
