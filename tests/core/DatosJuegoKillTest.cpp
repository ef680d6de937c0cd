// A child's stars survive the game being killed at any moment while they are being saved: a value and
// the check entry that vouches for it are never split by a crash (split, the value would fail its
// check at the next start and fall back to 0).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "core/DatosJuego.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;

TEST(DatosJuegoKillTest, StarsSavedJustBeforeAKillAreReadBackIntact) {
    std::mt19937 pick(7);
    for (int round = 0; round < 12; ++round) {
        const std::string dir = (std::filesystem::temp_directory_path() /
                                 ("tiko-kill-" + std::to_string(getpid()) + "-" + std::to_string(round)))
                                    .string();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Harness h{{.dataDir = dir, .registerGameScenes = false}};
            for (int stars = 1;; ++stars) {
                tiko::DatosJuego::SetEstrellas(stars);
                if (write(fds[1], &stars, sizeof stars) != sizeof stars) _exit(1);
            }
        }
        close(fds[1]);
        // Kill it somewhere in the middle of a save, at a different point each round.
        const int target = 40 + static_cast<int>(pick() % 60);
        int acknowledged = 0, value = 0;
        while (acknowledged < target && read(fds[0], &value, sizeof value) == sizeof value) acknowledged = value;
        usleep(static_cast<useconds_t>(pick() % 700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &value, sizeof value) == sizeof value) acknowledged = value;
        close(fds[0]);
        ASSERT_GE(acknowledged, target);
        {
            Harness h{{.dataDir = dir, .registerGameScenes = false}};
            const int read = tiko::DatosJuego::Estrellas();
            EXPECT_GE(read, acknowledged) << "round " << round;
            EXPECT_LE(read, acknowledged + 1) << "round " << round;
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
