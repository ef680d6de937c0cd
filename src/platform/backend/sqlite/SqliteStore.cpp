#include "platform/backend/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/backend/sqlite/SqliteSalvage.h"

namespace rt {
namespace {

constexpr std::string_view kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','string')), "
    "value NOT NULL)";

using Trouble = SqliteStore::Trouble;

// What an SQLite error met while opening and checking the file says about it. A lock or no room leave
// the file as it is; so does a refusal that is about this program rather than the file (no permission).
// Anything else met while reading and test-writing a store of a few pages is the file's own doing
// (broken, not a database, a format SQLite does not know, a record claiming more memory than there is,
// a damaged constraint that refuses the store's own rows): damage, which is never thrown away.
Trouble TroubleOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return Trouble::Locked;
        case SQLITE_FULL:
            return Trouble::DiskFull;
        default:
            return Trouble::Damaged;
    }
}

// Runs one statement to its end; SQLITE_DONE or SQLITE_ROW when it went well, the error otherwise
// (with SQLite's words in `why`).
int Run(sqlite3* db, std::string_view sql, std::string& why, std::vector<std::string>* firstColumn = nullptr) {
    SqliteStatement statement = SqliteStatement::Prepare(db, sql, why);
    if (!statement.valid()) return sqlite3_errcode(db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(db);
    int step;
    while ((step = statement.Step()) == SQLITE_ROW)
        if (firstColumn) firstColumn->push_back(statement.ColumnText(0));
    if (step != SQLITE_DONE) why = sqlite3_errmsg(db);
    return step;
}

// Whether the entries table has exactly the columns this store writes. A table of another shape
// (another program's file, an old experiment) cannot be trusted to hold our entries.
bool HasEntriesShape(sqlite3* db) {
    struct Column {
        std::string_view name, type;
        bool primaryKey;
    };
    constexpr Column kExpected[] = {{"key", "TEXT", true}, {"type", "TEXT", false}, {"value", "", false}};
    std::string why;
    SqliteStatement info = SqliteStatement::Prepare(db, "PRAGMA table_info(entries)", why);
    if (!info.valid()) return false;
    size_t count = 0;
    while (info.Step() == SQLITE_ROW) {
        // Columns of table_info: cid, name, type, notnull, dflt_value, pk.
        if (count >= std::size(kExpected) || info.ColumnText(1) != kExpected[count].name ||
            info.ColumnText(2) != kExpected[count].type || info.ColumnInt(3) != 1 ||
            (info.ColumnInt(5) != 0) != kExpected[count].primaryKey)
            return false;
        ++count;
    }
    return count == std::size(kExpected);
}

// SQLite's reports (integrity_check lists one problem a row) folded into the one log line they go in.
std::string OneLine(const std::vector<std::string>& rows) {
    constexpr size_t kLongest = 160;
    std::string text;
    for (const std::string& row : rows) text += (text.empty() ? "" : "; ") + row;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// The kill test's trace keeps keys and values on one line each: spaces, tabs, line ends and
// backslashes are escaped.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case ' ':
                out += "\\s";
                break;
            default:
                out += c;
        }
    }
    return out.empty() ? "\\0" : out;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

SqliteStore::Opening SqliteStore::Open(const std::string& path, Durability durability, LogSink log,
                                       const std::string& commitTrace) {
    namespace fs = std::filesystem;
    Opening result;
    auto fail = [&result](Trouble trouble, std::string why) {
        result.store.reset();
        result.trouble = trouble;
        result.why = std::move(why);
        return std::move(result);
    };

    std::error_code error;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const bool existed = fs::exists(fs::symlink_status(file, error));
    if (existed && fs::is_directory(file, error)) return fail(Trouble::Damaged, "a folder is in its place");
    // Read-only is a place, not damage: it is known before SQLite is asked (which would quietly open the
    // file read-only, or fail later when its journal cannot be made).
    if (existed && ::access(path.c_str(), R_OK) != 0) return fail(Trouble::Locked, "the file may not be read");
    if (existed && ::access(path.c_str(), W_OK) != 0) return fail(Trouble::ReadOnly, "the file is read-only");
    if (::access(folder.c_str(), W_OK) != 0) return fail(Trouble::ReadOnly, "its folder is read-only");

    auto store = std::make_unique<SqliteStore>(OpenKey{});
    store->log_ = std::move(log);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(raw);  // a failed open still hands back a handle to close
    sqlite3* db = raw;
    if (opened != SQLITE_OK) return fail(TroubleOf(opened), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    // Another program (a backup, a second look at the file) holds a lock only for a moment.
    sqlite3_busy_timeout(db, kWaitToOpen);

    std::string why;
    std::vector<std::string> rows;
    const bool wal = durability != Durability::DeleteFull;
    int rc = Run(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", why, &rows);
    if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);
    if (rows.empty() || rows[0] != (wal ? "wal" : "delete")) {
        // Some file systems cannot hold the WAL index; the rollback journal is still durable.
        if (store->log_) store->log_("Store journal is " + (rows.empty() ? "unknown" : rows[0]) + " (" + path + ")");
    }
    rc = Run(db, durability == Durability::WalNormal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", why);
    if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);

    // The full check: the quick one passes files whose key index no longer matches their rows.
    rows.clear();
    rc = Run(db, "PRAGMA integrity_check(8)", why, &rows);
    if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);
    if (rows.size() != 1 || rows[0] != "ok") return fail(Trouble::Damaged, "integrity_check: " + OneLine(rows));
    // SQLite writes whole pages. A file that ends inside one was cut short, and SQLite reads the missing
    // end as zeros: a changed value that no check of the file's structure sees.
    rows.clear();
    rc = Run(db, "PRAGMA page_size", why, &rows);
    if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);
    const long long pageSize = rows.empty() ? 0 : std::atoll(rows[0].c_str());
    const auto fileSize = fs::file_size(file, error);
    if (!error && pageSize > 0 && fileSize % static_cast<unsigned long long>(pageSize) != 0)
        return fail(Trouble::Damaged, "the file ends inside a page");

    rows.clear();
    rc = Run(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'", why, &rows);
    if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);
    if (rows.size() == 1 && rows[0] == "0") {
        rc = Run(db, kCreateTable, why);
        if (rc != SQLITE_DONE) return fail(TroubleOf(rc), why);
    } else if (!HasEntriesShape(db)) {
        return fail(Trouble::Damaged, "the entries table has another shape");
    }

    // The write probe: a value written, committed and read back, by key and by a plain scan. A file whose
    // header refuses writes, whose key index has lost its rows or whose table refuses a kind of entry
    // passes every read-only check.
    // Any value other than the last one serves; the clock gives one without opening a device.
    const std::string probe = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() & 0x3fffffff);
    const std::string key = std::string("'") + kStoreProbeKey + "'";
    rc = Run(db, "BEGIN IMMEDIATE", why);
    if (rc == SQLITE_DONE) {
        // Both kinds of entry, so that a table that would refuse either is found now, not at the first star.
        rc = Run(db,
                 "INSERT INTO entries(key, type, value) VALUES (" + key +
                     ", 'int', 0) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 why);
        if (rc == SQLITE_DONE)
            rc = Run(db, "UPDATE entries SET type = 'string', value = '" + probe + "' WHERE key = " + key, why);
        if (rc == SQLITE_DONE) rc = Run(db, "COMMIT", why);
        if (!sqlite3_get_autocommit(db)) {
            std::string ignored;
            Run(db, "ROLLBACK", ignored);
        }
    }
    const Trouble probeTrouble = rc == SQLITE_DONE ? Trouble::None : TroubleOf(rc);
    // Locked or full: the writes will wait and be tried again, as any other write.
    if (probeTrouble == Trouble::Damaged) return fail(Trouble::Damaged, "a test write failed: " + why);
    if (probeTrouble == Trouble::None) {
        std::vector<std::string> byKey, byScan;
        if (Run(db, "SELECT value FROM entries WHERE key = " + key, why, &byKey) != SQLITE_DONE ||
            Run(db, "SELECT value FROM entries NOT INDEXED WHERE key = " + key, why, &byScan) != SQLITE_DONE ||
            byKey != std::vector<std::string>{probe} || byScan != std::vector<std::string>{probe})
            return fail(Trouble::Damaged, "a test write does not read back");
        // The probe row goes with the first real commit (a commit less at each start); until then it is
        // only in the file, where every reader of the store steps over it.
        store->pending_.insert_or_assign(kStoreProbeKey, std::nullopt);
    }

    // Every entry, once: from now on the game reads from memory.
    {
        SqliteStatement all = SqliteStatement::Prepare(db, "SELECT key, type, value FROM entries", why);
        if (!all.valid()) return fail(Trouble::Damaged, why);
        int step;
        while ((step = all.Step()) == SQLITE_ROW) {
            StoreEntry entry;
            entry.key = all.ColumnText(0);
            if (entry.key == kStoreProbeKey) continue;
            entry.isInt = all.ColumnText(1) == "int";
            if (entry.isInt)
                entry.intValue = all.ColumnInt(2);
            else
                entry.stringValue = all.ColumnText(2);
            std::string k = entry.key;
            store->entries_.insert_or_assign(std::move(k), std::move(entry));
        }
        if (step != SQLITE_DONE) return fail(TroubleOf(step), sqlite3_errmsg(db));
    }

    struct {
        SqliteStatement& statement;
        std::string_view sql;
    } const statements[] = {
        {store->upsert_,
         "INSERT INTO entries(key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {store->delete_, "DELETE FROM entries WHERE key = ?1"},
        {store->deleteAll_, "DELETE FROM entries"},
        {store->begin_, "BEGIN IMMEDIATE"},
        {store->commit_, "COMMIT"},
        {store->rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        statement = SqliteStatement::Prepare(db, sql, why);
        if (!statement.valid()) return fail(Trouble::Damaged, why);
    }
    if (!commitTrace.empty())
        store->traceFd_ = ::open(commitTrace.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    result.store = std::move(store);
    return result;
}

SqliteStore::~SqliteStore() {
    if (Unsaved() > 0 && !Commit(kWaitToClose) && log_)
        log_("Store closed with " + std::to_string(Unsaved()) + " entries that could not be saved");
    if (traceFd_ >= 0) ::close(traceFd_);
}

bool SqliteStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

int SqliteStore::GetInt(std::string_view key, int fallback) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || !found->second.isInt) return fallback;
    const long long value = found->second.intValue;
    // Only this store writes the file, and it writes ints; anything wider was not ours.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.isInt) return std::string(fallback);
    return found->second.stringValue;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    SetEntries({StoreEntry{std::string(key), true, value, {}}});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    SetEntries({StoreEntry{std::string(key), false, 0, std::string(value)}});
}

void SqliteStore::SetEntries(const std::vector<StoreEntry>& entries) {
    for (const StoreEntry& e : entries) {
        entries_.insert_or_assign(e.key, e);
        pending_.insert_or_assign(e.key, e);
    }
    Commit(failedCommits_ ? kWaitWhileBehind : kWaitToWrite);
}

void SqliteStore::DeleteKey(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
    Commit(failedCommits_ ? kWaitWhileBehind : kWaitToWrite);
}

void SqliteStore::DeleteAll() {
    entries_.clear();
    pending_.clear();
    clearPending_ = true;
    Commit(failedCommits_ ? kWaitWhileBehind : kWaitToWrite);
}

std::vector<StoreEntry> SqliteStore::Entries() {
    std::vector<StoreEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(entry);
    return out;
}

bool SqliteStore::Flush() {
    return Commit(kWaitWhileBehind);
}

bool SqliteStore::Commit(int waitMs) {
    if (Unsaved() == 0) return true;
    sqlite3* db = db_.get();
    sqlite3_busy_timeout(db, waitMs);
    std::string why;
    auto step = [&](SqliteStatement& statement) {
        const int rc = statement.Step();
        if (rc != SQLITE_DONE && why.empty()) why = sqlite3_errmsg(db);
        statement.Reset();
        return rc == SQLITE_DONE;
    };

    std::string trace = traceFd_ >= 0 ? "begin\n" : "";
    bool ok = step(begin_);
    if (ok && clearPending_) {
        ok = step(deleteAll_);
        if (traceFd_ >= 0) trace += "clear\n";
    }
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, entry] = *it;
        if (!entry) {
            delete_.BindText(1, key);
            ok = step(delete_);
            if (traceFd_ >= 0) trace += "del " + Escaped(key) + "\n";
            continue;
        }
        upsert_.BindText(1, key);
        upsert_.BindText(2, entry->isInt ? "int" : "string");
        if (entry->isInt)
            upsert_.BindInt(3, entry->intValue);
        else
            upsert_.BindText(3, entry->stringValue);
        ok = step(upsert_);
        if (traceFd_ >= 0)
            trace += "set " + Escaped(key) +
                     (entry->isInt ? " i " + std::to_string(entry->intValue) : " s " + Escaped(entry->stringValue)) +
                     "\n";
    }
    const bool traced = ok;
    if (ok) {
        Trace(trace);
        ok = step(commit_);
    }
    if (!ok) {
        // Whatever the failure, no transaction stays open: the next write starts afresh and carries
        // everything that waits.
        if (!sqlite3_get_autocommit(db)) step(rollback_);
        if (traced) Trace("rollback\n");
        if (failedCommits_++ == 0 && log_)
            log_("Store write failed (" + why + "); " + std::to_string(Unsaved()) +
                 " entries wait in memory and are tried again");
        return false;
    }
    Trace("commit\n");
    if (failedCommits_ > 0 && log_)
        log_("Store saved the waiting entries after " + std::to_string(failedCommits_) + " failed tries");
    failedCommits_ = 0;
    pending_.clear();
    clearPending_ = false;
    return true;
}

void SqliteStore::Trace(std::string_view line) const {
    if (traceFd_ < 0 || line.empty()) return;
    // One write per block: a process killed mid-way leaves whole lines or none.
    [[maybe_unused]] const ssize_t written = ::write(traceFd_, line.data(), line.size());
}

}  // namespace rt
