#pragma once
// What the store tests do to a store file from outside the game: read and patch its bytes, hold a lock
// on it from another process, look at it without the store, fill the disk, and run a step as a user
// who may not write where root could.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt::testing {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::filesystem::path file() const { return std::filesystem::path(path_) / "store.sqlite3"; }

  private:
    std::string path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Another program with the store file open, holding one of SQLite's locks until it is released (or
// for at most `seconds`): Read is a reader in the middle of a read, Write a writer that has begun but
// not committed, Exclusive a writer in the middle of its commit (no one may even read).
class LockHolder {
  public:
    enum class Kind { Read, Write, Exclusive };
    LockHolder(const std::filesystem::path& file, Kind kind, double seconds = 30);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // Whether the lock was taken (the constructor waits for it).
    bool held() const { return held_; }
    // Lets go of the lock and waits for the other program to end.
    void Release();

  private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};

// The store file as another SQLite program sees it (after rolling back a journal a killed writer left):
// integrity_check's verdict ("ok" when sound) and every row of the entries table with its value as text
// (ints in decimal), without the store's help.
struct FileView {
    std::string integrity;
    std::multimap<std::string, std::string> rows;
    std::string Value(const std::string& key) const;  // "<absent>" when there is none
};
FileView LookAtStoreFile(const std::filesystem::path& file);

// The root page number of a table or index of the store file (0 when not found).
int RootPage(const std::filesystem::path& file, const std::string& name);
// The page size of the store file.
int PageSize(const std::filesystem::path& file);

// While one lives, every file SQLite writes through its default file layer may grow by at most
// `bytes` more in total: writes past that fail as a full disk does.
class FullDisk {
  public:
    explicit FullDisk(long long bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void Refill(long long bytes);  // room again (someone deleted a film)
};

// Runs `step` as an ordinary user (nobody) in a child process when the tests run as root, who may write
// anywhere, so that read-only files and folders mean what they mean to a player; as itself otherwise.
// Returns what the step returned, or a text starting with "failed:" when it could not run.
std::string AsOrdinaryUser(const std::function<std::string()>& step);
// Lets that user into a folder and read its files, and write the folder and the files when asked. A
// player's own files are writable by the player unless something made them read-only.
void OpenToOrdinaryUser(const std::filesystem::path& dir, bool folderWritable, bool filesWritable);

}  // namespace rt::testing
