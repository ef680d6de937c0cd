/*
 * Works on a store file from outside the store, partly with plain file calls and partly through
 * SQLite. The lock holder and the ordinary-user step fork a child, hear from it over a pipe and
 * wait for it to end. Each look at the file's contents opens a short-lived connection of its own.
 * The full disk instead replaces SQLite's default file layer for the whole process, keeping the
 * real layer and the remaining budget in globals, so it acts on connections opened while it lives.
 */
#include "support/backend/StoreFiles.h"

#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace rt::testing {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tiko-store-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real name. On failure the path
    // stays empty, which tells the destructor that there is nothing to remove.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Folders a test made read-only are opened again so that they can be emptied.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    // The iterator visits only what lies inside the folder, so the folder itself needs its own
    // call. Errors go to an ignored code because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ------------------------------------------------------------------ another program's lock

LockHolder::LockHolder(const fs::path& file, Kind kind, double seconds) {
    // The child reports on ready whether it got the lock; release carries no data, and closing its
    // writing end is the signal to let go. A separate process is needed because POSIX file locks
    // do not conflict within one process.
    int ready[2], release[2];
    if (pipe(ready) != 0) return;
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    child_ = fork();
    if (child_ == 0) {
        close(ready[0]);
        // The child must drop its copy of the writing end, or the parent's close would never show
        // up as end of file on release[0].
        close(release[1]);
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        // A plain BEGIN takes no lock yet; the SELECT takes the shared one, and the open
        // transaction keeps it. IMMEDIATE reserves the right to write while others still read, and
        // EXCLUSIVE shuts readers out too.
        const char* sql = kind == Kind::Read    ? "BEGIN; SELECT count(*) FROM entries;"
                          : kind == Kind::Write ? "BEGIN IMMEDIATE;"
                                                : "BEGIN EXCLUSIVE;";
        ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        const char answer = ok ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) _exit(1);
        // Held until the test lets go (closes its end) or the time is up.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // select overwrites both the set and, on Linux, the timeout, so they are built afresh
            // on each turn. It wakes at least every 20 ms to check the time, and end of file
            // counts as readable.
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(release[0], &fds);
            timeval tick{0, 20000};
            if (select(release[0] + 1, &fds, nullptr, nullptr, &tick) > 0) break;
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char answer = 'n';
    // Blocks until the child answers. A child that dies first gives end of file, which counts as
    // not held; this works because the parent has already closed its own writing end.
    held_ = child_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
}

LockHolder::~LockHolder() {
    Release();
}

// The pipe is closed before the wait, since otherwise the child would sit out its full time. Both
// fields go back to -1, so a second call, such as the destructor's after an explicit release, does
// nothing.
void LockHolder::Release() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (child_ > 0) {
        int status = 0;
        waitpid(child_, &status, 0);
    }
    child_ = -1;
}

// ------------------------------------------------------------------ the file without the store

namespace {
struct Db {
    sqlite3* db = nullptr;
    // Read and write, never create: a journal that a killed writer left is rolled back before the file is
    // read, as any program opening the file would.
    explicit Db(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }
    ~Db() { sqlite3_close(db); }
    // Runs one statement and returns its rows as text, with NULL as an empty string. A failure to
    // prepare gives no rows, while one midway keeps the rows read so far; error is written only on
    // failure.
    std::vector<std::vector<std::string>> Rows(const std::string& sql, std::string* error = nullptr) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            if (error) *error = sqlite3_errmsg(db);
            return rows;
        }
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const unsigned char* t = sqlite3_column_text(s, c);
                // SQLite owns the text only until the next step, so it is copied here.
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return rows;
    }
};
}  // namespace

std::string FileView::Value(const std::string& key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? "<absent>" : found->second;
}

FileView LookAtStoreFile(const fs::path& file) {
    FileView view;
    const Db db(file);
    std::string error;
    // A sound file gives the single row "ok", a damaged one a row for each problem, joined here
    // with "; ". If the check itself fails, the error message takes the place of the verdict.
    for (const auto& row : db.Rows("PRAGMA integrity_check", &error))
        view.integrity += (view.integrity.empty() ? "" : "; ") + row[0];
    if (!error.empty()) view.integrity = error;
    // The multimap keeps rows with the same key side by side, so duplicates in the table stay
    // visible. A missing table leaves rows empty.
    for (const auto& row : db.Rows("SELECT key, value FROM entries")) view.rows.emplace(row[0], row[1]);
    return view;
}

int RootPage(const fs::path& file, const std::string& name) {
    const auto rows = Db(file).Rows("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'");
    return rows.empty() ? 0 : std::atoi(rows[0][0].c_str());
}

int PageSize(const fs::path& file) {
    const auto rows = Db(file).Rows("PRAGMA page_size");
    return rows.empty() ? 0 : std::atoi(rows[0][0].c_str());
}

// ------------------------------------------------------------------ a full disk

// A layer over SQLite's own file layer that lets files grow only by a budget of bytes.
namespace {

sqlite3_vfs* g_real = nullptr;
long long g_room = 0;

// SQLite sees only base, which must come first for the casts to hold; real points to the real
// layer's own file object, placed right behind this struct.
struct LimitedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<LimitedFile*>(f)->real;
}

int LimitedWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    if (Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK) return SQLITE_IOERR_WRITE;
    // Only bytes past the present end count. With 4096 bytes in the file, writing 100 at offset
    // 4050 ends at 4150 and costs 54, while rewriting the first page costs nothing. A refused
    // write leaves both file and budget as they were.
    const long long growth = offset + amount > size ? offset + amount - size : 0;
    if (growth > g_room) return SQLITE_FULL;
    g_room -= growth;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}

sqlite3_io_methods g_methods;

int LimitedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* limited = reinterpret_cast<LimitedFile*>(f);
    limited->real = reinterpret_cast<sqlite3_file*>(limited + 1);
    limited->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, limited->real, flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so ours is
    // set exactly when the real layer's is.
    if (limited->real->pMethods) {
        // Every method but writing passes straight through.
        const sqlite3_io_methods& r = *limited->real->pMethods;
        // All open files share this one table, refilled at each open. That works because each
        // entry finds the real methods through the file it is given.
        g_methods = r;
        g_methods.xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); };
        g_methods.xRead = [](sqlite3_file* file, void* b, int n, sqlite3_int64 o) {
            return Real(file)->pMethods->xRead(Real(file), b, n, o);
        };
        g_methods.xWrite = LimitedWrite;
        g_methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 s) {
            return Real(file)->pMethods->xTruncate(Real(file), s);
        };
        g_methods.xSync = [](sqlite3_file* file, int fl) { return Real(file)->pMethods->xSync(Real(file), fl); };
        g_methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* s) {
            return Real(file)->pMethods->xFileSize(Real(file), s);
        };
        g_methods.xLock = [](sqlite3_file* file, int l) { return Real(file)->pMethods->xLock(Real(file), l); };
        g_methods.xUnlock = [](sqlite3_file* file, int l) { return Real(file)->pMethods->xUnlock(Real(file), l); };
        g_methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
            return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
        };
        g_methods.xFileControl = [](sqlite3_file* file, int op, void* arg) {
            return Real(file)->pMethods->xFileControl(Real(file), op, arg);
        };
        g_methods.xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); };
        g_methods.xDeviceCharacteristics = [](sqlite3_file* file) {
            return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
        };
        // No shared memory (the store keeps a rollback journal) and no memory mapping: writes must pass here.
        g_methods.iVersion = 1;
        g_methods.xShmMap = nullptr;
        g_methods.xShmLock = nullptr;
        g_methods.xShmBarrier = nullptr;
        g_methods.xShmUnmap = nullptr;
        g_methods.xFetch = nullptr;
        g_methods.xUnfetch = nullptr;
        limited->base.pMethods = &g_methods;
    }
    return rc;
}

sqlite3_vfs g_limited;

}  // namespace

FullDisk::FullDisk(long long bytes) {
    g_real = sqlite3_vfs_find(nullptr);
    g_room = bytes;
    g_limited = *g_real;
    g_limited.zName = "tiko-full-disk";
    // SQLite allocates this many bytes for each file, so there must be room for the wrapper and
    // the real file object behind it.
    g_limited.szOsFile = static_cast<int>(sizeof(LimitedFile)) + g_real->szOsFile;
    g_limited.xOpen = LimitedOpen;
    sqlite3_vfs_register(&g_limited, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&g_limited);
    // Registering a layer that is already known just makes it the default again.
    sqlite3_vfs_register(g_real, 1);
}

void FullDisk::Refill(long long bytes) {
    g_room = bytes;
}

// ------------------------------------------------------------------ an ordinary user

namespace {
constexpr uid_t kNobody = 65534;
}

std::string AsOrdinaryUser(const std::function<std::string()>& step) {
    // Without root the step runs in this process. As root it runs in a fork, so only its returned
    // text comes back; changes it makes to variables are lost.
    if (geteuid() != 0) return step();
    int out[2];
    if (pipe(out) != 0) return "failed: pipe";
    const pid_t child = fork();
    if (child < 0) return "failed: fork";
    if (child == 0) {
        close(out[0]);
        // Groups go first, because after setuid the process may no longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        const std::string result = step();
        size_t sent = 0;
        while (sent < result.size()) {
            const ssize_t n = write(out[1], result.data() + sent, result.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    // With this end still open, the reads below would never see end of file. They also come before
    // waitpid, since a child with more text than the pipe holds would block while the parent
    // waited for it.
    close(out[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The number reported is the raw wait status, not the exit code: on Linux, the child's exit
    // code 3 shows as 768.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "failed: the ordinary user's step ended with status " + std::to_string(status);
    return result;
}

void OpenToOrdinaryUser(const fs::path& dir, bool folderWritable, bool filesWritable) {
    std::error_code ignored;
    using fs::perms;
    // These modes replace the old ones: files become 0644 or 0666, and the folder 0755 or 0777, as
    // it needs the execute bits to be entered. Subfolders are left alone. The folder's own write
    // bit matters to SQLite, which creates its journal beside the store file.
    const perms readable = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    const perms writable = readable | perms::group_write | perms::others_write;
    const perms traversable = perms::owner_exec | perms::group_exec | perms::others_exec;
    for (const auto& entry : fs::directory_iterator(dir, ignored))
        if (!entry.is_directory(ignored)) fs::permissions(entry.path(), filesWritable ? writable : readable, ignored);
    fs::permissions(dir, (folderWritable ? writable : readable) | traversable, ignored);
}

}  // namespace rt::testing
