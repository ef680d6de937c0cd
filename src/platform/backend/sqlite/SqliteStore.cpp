#include "platform/backend/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/backend/BackendLog.h"
#include "platform/backend/sqlite/MemoryStore.h"

namespace rt {
namespace {

constexpr std::string_view kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','string')), "
    "value NOT NULL)";

// The first column of the first row, or nothing when the statement fails (whyNot says why).
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql, std::string& whyNot) {
    SqliteStatement statement = SqliteStatement::Prepare(db, sql, whyNot);
    if (!statement.valid()) return std::nullopt;
    const int step = statement.Step();
    if (step == SQLITE_ROW) return statement.ColumnText(0);
    if (step == SQLITE_DONE) return std::string();
    whyNot = sqlite3_errmsg(db);
    return std::nullopt;
}

// Whether the entries table has exactly the columns this store writes. A table of another shape
// (another program's file, an old experiment) cannot be trusted to hold our entries.
bool HasEntriesShape(sqlite3* db, std::string& whyNot) {
    struct Column {
        std::string_view name, type;
        bool primaryKey;
    };
    constexpr Column kExpected[] = {{"key", "TEXT", true}, {"type", "TEXT", false}, {"value", "", false}};
    SqliteStatement info = SqliteStatement::Prepare(db, "PRAGMA table_info(entries)", whyNot);
    if (!info.valid()) return false;
    size_t count = 0;
    while (info.Step() == SQLITE_ROW) {
        // Columns of table_info: cid, name, type, notnull, dflt_value, pk.
        if (count >= std::size(kExpected) || info.ColumnText(1) != kExpected[count].name ||
            info.ColumnText(2) != kExpected[count].type || info.ColumnInt(3) != 1 ||
            (info.ColumnInt(5) != 0) != kExpected[count].primaryKey) {
            whyNot = "the entries table has another shape";
            return false;
        }
        ++count;
    }
    if (count != std::size(kExpected)) {
        whyNot = "the entries table has another shape";
        return false;
    }
    return true;
}

std::string Describe(const std::error_code& error) {
    return error.message();
}

// SQLite's reports (quick_check lists one problem a line) folded into the one log line they go in.
std::string OneLine(std::string text) {
    constexpr size_t kLongest = 160;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Durability durability, std::string& whyNot) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto store = std::make_unique<SqliteStore>(OpenKey{});
    store->db_.reset(raw);  // a failed open still hands back a handle to close
    sqlite3* db = raw;
    if (opened != SQLITE_OK) {
        whyNot = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
        return nullptr;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        whyNot = "the file is read-only";
        return nullptr;
    }
    // Another copy of the game writing the same file holds its lock only for one short write.
    sqlite3_busy_timeout(db, 200);

    const std::optional<std::string> check = QueryText(db, "PRAGMA quick_check", whyNot);
    if (!check) return nullptr;
    if (*check != "ok") {
        whyNot = "quick_check: " + OneLine(*check);
        return nullptr;
    }

    const bool wal = durability != Durability::DeleteFull;
    const std::optional<std::string> journal =
        QueryText(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", whyNot);
    if (!journal) return nullptr;
    if (*journal != (wal ? "wal" : "delete")) {
        // Some file systems cannot hold the WAL index; the rollback journal is still durable.
        BackendLog::Line("Store journal is " + *journal + " (" + path + ")");
    }
    const char* synchronous =
        durability == Durability::WalNormal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (!QueryText(db, synchronous, whyNot)) return nullptr;

    const std::optional<std::string> table =
        QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'", whyNot);
    if (!table) return nullptr;
    if (*table == "0") {
        if (!QueryText(db, kCreateTable, whyNot)) return nullptr;
    } else if (!HasEntriesShape(db, whyNot)) {
        return nullptr;
    }

    struct {
        SqliteStatement& statement;
        std::string_view sql;
    } const statements[] = {
        {store->select_, "SELECT type, value FROM entries WHERE key = ?1"},
        {store->upsert_,
         "INSERT INTO entries(key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {store->delete_, "DELETE FROM entries WHERE key = ?1"},
        {store->deleteAll_, "DELETE FROM entries"},
        {store->entries_, "SELECT key, type, value FROM entries ORDER BY key"},
        {store->begin_, "BEGIN IMMEDIATE"},
        {store->commit_, "COMMIT"},
        {store->rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        statement = SqliteStatement::Prepare(db, sql, whyNot);
        if (!statement.valid()) return nullptr;
    }
    return store;
}

bool SqliteStore::HasKey(std::string_view key) {
    select_.BindText(1, key);
    const bool found = select_.Step() == SQLITE_ROW;
    select_.Reset();
    return found;
}

int SqliteStore::GetInt(std::string_view key, int fallback) {
    select_.BindText(1, key);
    int result = fallback;
    if (select_.Step() == SQLITE_ROW && select_.ColumnText(0) == "int") {
        const long long value = select_.ColumnInt(1);
        // Only this store writes the file, and it writes ints; anything wider was not ours.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            result = static_cast<int>(value);
    }
    select_.Reset();
    return result;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) {
    select_.BindText(1, key);
    std::string result(fallback);
    if (select_.Step() == SQLITE_ROW && select_.ColumnText(0) == "string") result = select_.ColumnText(1);
    select_.Reset();
    return result;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    upsert_.BindText(1, key);
    upsert_.BindText(2, "int");
    upsert_.BindInt(3, value);
    Finish(upsert_, upsert_.Step());
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    upsert_.BindText(1, key);
    upsert_.BindText(2, "string");
    upsert_.BindText(3, value);
    Finish(upsert_, upsert_.Step());
}

void SqliteStore::SetEntries(const std::vector<StoreEntry>& entries) {
    const int began = begin_.Step();
    begin_.Reset();
    if (began != SQLITE_DONE) {
        Finish(begin_, began);
        return;
    }
    bool ok = true;
    for (const StoreEntry& e : entries) {
        upsert_.BindText(1, e.key);
        upsert_.BindText(2, e.isInt ? "int" : "string");
        if (e.isInt)
            upsert_.BindInt(3, e.intValue);
        else
            upsert_.BindText(3, e.stringValue);
        const int r = upsert_.Step();
        upsert_.Reset();
        if (r != SQLITE_DONE) {
            Finish(upsert_, r);
            ok = false;
            break;
        }
    }
    SqliteStatement& end = ok ? commit_ : rollback_;
    Finish(end, end.Step());
}

void SqliteStore::DeleteKey(std::string_view key) {
    delete_.BindText(1, key);
    Finish(delete_, delete_.Step());
}

void SqliteStore::DeleteAll() {
    Finish(deleteAll_, deleteAll_.Step());
}

std::vector<StoreEntry> SqliteStore::Entries() {
    std::vector<StoreEntry> out;
    while (entries_.Step() == SQLITE_ROW) {
        StoreEntry entry;
        entry.key = entries_.ColumnText(0);
        entry.isInt = entries_.ColumnText(1) == "int";
        if (entry.isInt)
            entry.intValue = entries_.ColumnInt(2);
        else
            entry.stringValue = entries_.ColumnText(2);
        out.push_back(std::move(entry));
    }
    entries_.Reset();
    return out;
}

void SqliteStore::Finish(SqliteStatement& statement, int stepResult) {
    statement.Reset();
    if (stepResult == SQLITE_DONE || writeFailureLogged_) return;
    writeFailureLogged_ = true;
    BackendLog::Line(std::string("Store write failed: ") + sqlite3_errmsg(db_.get()));
}

std::unique_ptr<Store> OpenStore(const std::string& dataDirectory, const LogSink& log) {
    namespace fs = std::filesystem;
    auto say = [&log](const std::string& line) {
        if (log)
            log(line);
        else
            BackendLog::Line(line);
    };
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    if (error) {
        say("Cannot create the data directory " + dataDirectory + " (" + Describe(error) +
            "); progress is kept in memory");
        return CreateMemoryStore();
    }
    const fs::path file = fs::path(dataDirectory) / "store.sqlite3";
    std::string whyNot;
    if (auto store = SqliteStore::Open(file.string(), SqliteStore::kDefaultDurability, whyNot)) return store;

    // Set the damaged file aside (with its journals, which belong to it and would otherwise be
    // replayed into the fresh file) and start again.
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path damaged = file;
    damaged += ".damaged-" + std::to_string(now);
    for (int n = 1; fs::exists(damaged, error); ++n) {
        damaged = file;
        damaged += ".damaged-" + std::to_string(now) + "." + std::to_string(n);
    }
    fs::rename(file, damaged, error);
    if (error) {
        say("Store " + file.string() + " is damaged (" + whyNot + ") and cannot be moved aside (" + Describe(error) +
            "); progress is kept in memory");
        return CreateMemoryStore();
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path journal = file;
        journal += suffix;
        if (!fs::exists(journal, error)) continue;
        fs::path aside = damaged;
        aside += suffix;
        fs::rename(journal, aside, error);
    }
    fs::path index = file;
    index += "-shm";
    fs::remove(index, error);  // the WAL index is rebuilt from the WAL; stale, it is only harmful

    std::string whyNotFresh;
    if (auto store = SqliteStore::Open(file.string(), SqliteStore::kDefaultDurability, whyNotFresh)) {
        say("Store " + file.string() + " was damaged (" + whyNot + "); moved to " + damaged.string() +
            " and started a fresh store");
        return store;
    }
    say("Store " + file.string() + " was damaged (" + whyNot + "); moved to " + damaged.string() +
        " but a fresh store cannot be made (" + whyNotFresh + "); progress is kept in memory");
    return CreateMemoryStore();
}

}  // namespace rt
