// One running game per data directory: the first start holds it, a second one finds out who does, asks
// it to come to the front and leaves without writing. Three copies winning at once used to write their
// totals over each other's (360 of 1,080 stars kept).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "app/DataDirectoryLock.h"
#include "app/Program.h"

namespace fs = std::filesystem;

namespace {

using tiko::DataDirectoryLock;
using Outcome = DataDirectoryLock::Outcome;

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "tiko-lock-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
        return names;
    }
};

// The signal of a second start arrives soon after it is sent; the test waits for it a moment.
bool ComeForwardArrives() {
    for (int i = 0; i < 100; ++i) {
        if (DataDirectoryLock::ComeForwardRequested()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(DataDirectoryLock, ASecondStartFindsTheHolderAndAsksItToComeForward) {
    Folder data;
    DataDirectoryLock::ComeForwardRequested();  // nothing left over from another test
    {
        DataDirectoryLock first = DataDirectoryLock::Take(data.path.string(), true);
        ASSERT_EQ(first.outcome(), Outcome::Taken) << first.why();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Another process, as a second start is.
            const DataDirectoryLock second = DataDirectoryLock::Take(data.path.string(), true);
            const bool right = second.outcome() == Outcome::Held && second.holder() == getppid();
            _exit(right && second.AskHolderToComeForward() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(ComeForwardArrives());
    }
    // Let go when the first one ends: the next start takes it.
    EXPECT_EQ(DataDirectoryLock::Take(data.path.string(), false).outcome(), Outcome::Taken);
}

TEST(DataDirectoryLock, NothingIsMadeUntilTheStartMeansToRun) {
    Folder data;
    const fs::path missing = data.path / "tiko";
    EXPECT_EQ(DataDirectoryLock::Take(missing.string(), false).outcome(), Outcome::NotYet);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(DataDirectoryLock::Take(data.path.string(), false).outcome(), Outcome::NotYet);
    EXPECT_TRUE(data.Names().empty());
    EXPECT_EQ(DataDirectoryLock::Take(missing.string(), true).outcome(), Outcome::Taken);
    EXPECT_TRUE(fs::exists(missing / DataDirectoryLock::kFile));
}

// The program itself, started while the directory is held: it says so, asks the holder to come forward
// and leaves with its own exit code, writing nothing (no store, no analytics).
TEST(DataDirectoryLock, TheProgramStartedTwiceLeavesWithoutWriting) {
    Folder data;
    DataDirectoryLock::ComeForwardRequested();
    const DataDirectoryLock first = DataDirectoryLock::Take(data.path.string(), true);
    ASSERT_EQ(first.outcome(), Outcome::Taken) << first.why();
    const std::string output = (data.path / "second.txt").string();
    const std::string command = std::string(TIKO_PROGRAM) + " --headless --seconds 2 --scene Menu --data-dir " +
                                data.path.string() + " > " + output + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), tiko::kExitAlreadyRunning);
    EXPECT_TRUE(ComeForwardArrives());
    EXPECT_EQ(data.Names(), (std::set<std::string>{DataDirectoryLock::kFile, "second.txt"}));
    std::FILE* said = std::fopen(output.c_str(), "r");
    ASSERT_NE(said, nullptr);
    char line[512] = {};
    EXPECT_NE(std::fgets(line, sizeof line, said), nullptr);
    std::fclose(said);
    EXPECT_NE(std::string(line).find("already running"), std::string::npos) << line;
}

}  // namespace
