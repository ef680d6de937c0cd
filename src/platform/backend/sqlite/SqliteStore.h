#pragma once
// The store in an SQLite file (see Store.h for the contract). Every write is its own transaction,
// committed before the call returns. Statements are prepared once per connection.
//
// Cannot do: share a file safely with a second running copy of the game beyond SQLite's own
// locking (a write that meets a lock held for longer than a moment fails and is logged).

#include <memory>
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

    // Opens or creates the file and checks that it is a sound store (opens as a database, passes
    // quick_check, has the entries table in exactly its shape or no such table yet). nullptr with
    // the reason in whyNot otherwise.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Durability durability, std::string& whyNot);

  private:
    // Only Open makes a store, so that every store in use has its connection and statements.
    struct OpenKey {
        explicit OpenKey() = default;
    };

  public:
    explicit SqliteStore(OpenKey) {}

    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetEntries(const std::vector<StoreEntry>& entries) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<StoreEntry> Entries() override;

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    // A finished write statement: says so once when it failed (disk full, file locked).
    void Finish(SqliteStatement& statement, int stepResult);

    // Declared first so that it is closed after every statement below is finalized.
    std::unique_ptr<sqlite3, Closer> db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement entries_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    bool writeFailureLogged_ = false;
};

}  // namespace rt
