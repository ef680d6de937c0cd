#pragma once
// The persistent key-value store: integer and string entries by key, kept across runs in the file
// store.sqlite3 of the data directory, in one table
//   entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','string')), value NOT NULL).
// Every write is committed before it returns: a process killed at any moment keeps every write it was
// told had been made. A write that cannot be committed (another program holds a lock, the disk is full)
// waits in memory and goes with the next write. A file that is locked or read-only is not damage: the
// game plays with what it read and leaves the file alone. A damaged file (integrity_check, a file cut
// inside a page, a write probe that must read back) is renamed aside (store.sqlite3.damaged-<time>) and
// everything that can still be read from it is saved into a fresh store; one log line says what happened.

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
    // Tries again to save what an earlier write could not (the file was locked, the disk full); true
    // when nothing is left waiting. A store that keeps nothing on disk has nothing waiting.
    virtual bool Flush() { return true; }
    // How many changes wait in memory for a commit (0 when everything is on the disk).
    virtual size_t Unsaved() const { return 0; }
};

using LogSink = std::function<void(std::string_view line)>;

// Opens (or creates) store.sqlite3 in the directory, creating the directory when missing. Never fails:
// when the file cannot be read or written, or even a fresh file cannot be made, the store keeps its
// entries in memory and says so in the log.
// Implemented by the backend (src/platform/backend/sqlite).
// A commit trace file, when named, gets every commit appended as it is made: "begin", one line per
// entry ("set KEY i VALUE", "set KEY s TEXT", "del KEY", "clear"; spaces, tabs, line ends and
// backslashes escaped as \s \t \n \\), then "commit" once it is on the disk or "rollback". A test that
// kills the program reads it to know which values were promised.
std::unique_ptr<Store> OpenStore(const std::string& dataDirectory, const LogSink& log,
                                 const std::string& commitTrace = {});

// A store that lives in memory only (tools, benchmarks of game logic).
std::unique_ptr<Store> CreateMemoryStore();

}  // namespace rt
