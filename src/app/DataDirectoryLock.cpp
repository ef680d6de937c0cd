#include "app/DataDirectoryLock.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tiko {
namespace {

// Set by the signal a second start sends; read by the holder's loop.
volatile std::sig_atomic_t g_comeForward = 0;

void OnComeForward(int) {
    g_comeForward = 1;
}

// Installed before the lock is taken: a second start that finds the lock held may signal at once, and
// the signal's default would end the game.
void ListenForComeForward() {
    struct sigaction action {};
    action.sa_handler = OnComeForward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

}  // namespace

DataDirectoryLock DataDirectoryLock::Take(const std::string& dataDirectory, bool create) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(dataDirectory, error)) {
        if (!create) return DataDirectoryLock(Outcome::NotYet);
        fs::create_directories(dataDirectory, error);
        if (error) {
            DataDirectoryLock lock(Outcome::Unlockable);
            lock.why_ = error.message();
            return lock;
        }
    }
    const std::string path = (fs::path(dataDirectory) / kFile).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
    if (fd < 0) {
        // No lock file yet: no game that locks has run here; the caller takes it once it means to run.
        DataDirectoryLock lock(!create && errno == ENOENT ? Outcome::NotYet : Outcome::Unlockable);
        lock.why_ = std::strerror(errno);
        return lock;
    }
    ListenForComeForward();
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock mine = WholeFile(F_WRLCK);
        if (::fcntl(fd, F_SETLK, &mine) == 0) {
            DataDirectoryLock lock(Outcome::Taken);
            lock.fd_ = fd;
            return lock;
        }
        if (errno != EACCES && errno != EAGAIN) break;
        struct flock theirs = WholeFile(F_WRLCK);
        if (::fcntl(fd, F_GETLK, &theirs) == 0 && theirs.l_type != F_UNLCK) {
            ::close(fd);
            DataDirectoryLock lock(Outcome::Held);
            lock.holder_ = theirs.l_pid;
            return lock;
        }
        // Let go between the two questions: ask again.
    }
    DataDirectoryLock lock(Outcome::Unlockable);
    lock.why_ = std::strerror(errno);
    ::close(fd);
    return lock;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(other.fd_), outcome_(other.outcome_), holder_(other.holder_), why_(std::move(other.why_)) {
    other.fd_ = -1;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        outcome_ = other.outcome_;
        holder_ = other.holder_;
        why_ = std::move(other.why_);
        other.fd_ = -1;
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing lets the lock go; the file stays (removing it could race with a start that opened it).
    if (fd_ >= 0) ::close(fd_);
}

bool DataDirectoryLock::AskHolderToComeForward() const {
    return outcome_ == Outcome::Held && holder_ > 0 && ::kill(holder_, SIGUSR1) == 0;
}

bool DataDirectoryLock::ComeForwardRequested() {
    if (!g_comeForward) return false;
    g_comeForward = 0;
    return true;
}

}  // namespace tiko
