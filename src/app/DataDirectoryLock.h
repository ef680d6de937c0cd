#pragma once
// One running game per data directory. The game that runs holds a lock on the file "running.lock" in
// it for as long as it runs (the system lets it go when the process ends, however it ends). A second
// start (a child who clicks the icon twice) finds the lock held: it asks the game that holds it to bring
// its window forward and leaves without writing anything, so two copies never write their totals over
// each other's.

#include <sys/types.h>

#include <optional>
#include <string>

namespace tiko {

class DataDirectoryLock {
  public:
    static constexpr const char* kFile = "running.lock";

    enum class Outcome {
        Taken,      // this program holds the directory now
        Held,       // another running program holds it (its process id in holder)
        NotYet,     // no lock file yet (nor perhaps the directory), and it was not to be made: no game runs there
        Unlockable  // the lock file cannot be made or locked (no lock: play on, as before)
    };

    // Takes the lock, making the directory and the lock file first when `create` allows.
    static DataDirectoryLock Take(const std::string& dataDirectory, bool create);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    Outcome outcome() const { return outcome_; }
    pid_t holder() const { return holder_; }
    const std::string& why() const { return why_; }

    // Asks the program holding the lock to bring its window forward; false when it cannot be asked.
    bool AskHolderToComeForward() const;
    // Whether a second start asked this program to come forward since the last call (the holder's loop
    // asks every frame).
    static bool ComeForwardRequested();

  private:
    explicit DataDirectoryLock(Outcome outcome) : outcome_(outcome) {}
    int fd_ = -1;
    Outcome outcome_;
    pid_t holder_ = 0;
    std::string why_;
};

}  // namespace tiko
