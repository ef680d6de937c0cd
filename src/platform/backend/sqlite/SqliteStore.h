#pragma once
// The store in an SQLite file (see Store.h for the contract). Every entry is read once, when the file
// is opened, and kept in memory: reads never touch the file, so a file that another program has locked
// for a moment can never make a saved value look absent. Every write is committed before it returns.
// A commit that fails (another program holds a lock, the disk is full) is rolled back and its values
// wait in memory: the next write carries them, the engine tries again every few seconds, and closing
// tries once more.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Store.h"
#include "platform/backend/sqlite/SqliteStatement.h"

struct sqlite3;

namespace rt {

class SqliteStore : public Store {
  public:
    // How commits reach the disk. Only the benchmark (bench/StoreBench.cpp) picks anything but the
    // default.
    enum class Durability { WalNormal, WalFull, DeleteFull };
    // Rollback journal with full sync: a commit is on the disk before the write returns, even across
    // a power cut, and the store stays one self-contained file. Measured with bench/StoreBench.cpp
    // on the development machine (ext4 on a virtual disk, several runs of 1000-3000 writes):
    //   DELETE+FULL  median 0.52-0.62 ms, worst 0.7-2.7 ms
    //   WAL+FULL     median 0.08-0.11 ms, worst 0.5-1.3 ms
    //   WAL+NORMAL   median 0.008 ms, but 8-11 ms at each checkpoint, and a power cut can undo commits
    // DELETE+FULL is the safest of the three and meets the 1 ms median that keeps a write inside a
    // frame; WAL+FULL is the next choice should a device's disk be slower.
    static constexpr Durability kDefaultDurability = Durability::DeleteFull;

    // How long the store waits for another program's lock, in milliseconds: when it opens (the start
    // can afford it), for a write, for a write while earlier ones still wait (the game must not stall
    // at each one), and when it closes.
    static constexpr int kWaitToOpen = 3000;
    static constexpr int kWaitToWrite = 500;
    static constexpr int kWaitWhileBehind = 20;
    static constexpr int kWaitToClose = 2000;

    // Why a file could not be opened as a writable store.
    enum class Trouble {
        None,
        Locked,    // another program holds it so that not even a read gets through
        ReadOnly,  // it (or its folder) may not be written: read it and play without saving
        DiskFull,  // a new store file cannot be made for lack of room
        Damaged,   // it fails the integrity check, is not a database, or refuses a write it should take
    };
    struct Opening {
        std::unique_ptr<SqliteStore> store;  // set when the file is a sound store that takes writes
        Trouble trouble = Trouble::None;
        std::string why;  // SQLite's words for the trouble
    };

    // Opens or creates the file and checks it: integrity_check, the entries table in exactly its shape
    // (or no such table yet), and a write probe that must read back. `log` takes the lines the store
    // says later (a write that must wait); `commitTrace` names the commit trace file (see OpenStore).
    static Opening Open(const std::string& path, Durability durability, LogSink log,
                        const std::string& commitTrace = {});

  private:
    // Only Open makes a store, so that every store in use has its connection and statements.
    struct OpenKey {
        explicit OpenKey() = default;
    };

  public:
    explicit SqliteStore(OpenKey) {}
    ~SqliteStore() override;

    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetEntries(const std::vector<StoreEntry>& entries) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<StoreEntry> Entries() override;
    bool Flush() override;
    size_t Unsaved() const override { return pending_.size() + (clearPending_ ? 1 : 0); }

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    // Writes every waiting change in one transaction, waiting at most `waitMs` for a lock.
    bool Commit(int waitMs);
    // Appends to the commit trace, when there is one.
    void Trace(std::string_view line) const;

    // Declared first so that it is closed after every statement below is finalized.
    std::unique_ptr<sqlite3, Closer> db_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    LogSink log_;
    int traceFd_ = -1;

    // What the game sees: the file's entries with every write applied.
    std::map<std::string, StoreEntry, std::less<>> entries_;
    // Writes not yet committed (no value: deleted), and whether everything was deleted before them.
    std::map<std::string, std::optional<StoreEntry>, std::less<>> pending_;
    bool clearPending_ = false;
    int failedCommits_ = 0;  // since the last commit that went through
};

}  // namespace rt
