// The kill test: the program itself plays sessions (every scene of the catalogue with its built-in
// player at a random age, and every run of the scripted sessions in tests/sessions) on a few
// installations and is killed with SIGKILL at random moments. The
// store writes a trace of its commits (TIKO_STORE_TRACE); after each kill the store file must pass
// integrity_check and hold exactly what the acknowledged commits wrote, or that and the one commit in
// flight when the kill came, never a part of it. Every restart must open the store without finding
// damage.
//
//   N=1000 build/debug/tests/tiko_kill_test     kills (default 12); SEED=... picks other moments;
//                                               TIKO_PROGRAM=... kills another build of the program

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/SceneManager.h"
#include "support/GameHarness.h"
#include "support/backend/StoreFiles.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;  // key -> value as text

struct Op {
    enum class Kind { Set, Del, Clear } kind;
    std::string key, value;
};

std::string Unescaped(const std::string& word) {
    if (word == "\\0") return "";
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '\\' || i + 1 == word.size()) {
            out += word[i];
            continue;
        }
        const char c = word[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 's' ? ' ' : c;
    }
    return out;
}

void Apply(Values& values, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        if (op.kind == Op::Kind::Clear)
            values.clear();
        else if (op.kind == Op::Kind::Del)
            values.erase(op.key);
        else
            values[op.key] = op.value;
    }
}

// One installation: its data directory, the commits its store promised, and how far its trace is read.
struct Installation {
    fs::path dir, trace;
    Values acknowledged;
    std::streamoff traceRead = 0;

    // Reads the trace written since last time: commits are acknowledged, rollbacks forgotten; a
    // transaction begun and not ended is the one in flight (returned).
    std::optional<std::vector<Op>> ReadTrace() {
        std::ifstream in(trace);
        in.seekg(traceRead);
        std::optional<std::vector<Op>> open;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string verb, key, kind, value;
            words >> verb;
            if (verb == "begin") {
                open.emplace();
            } else if (verb == "commit" && open) {
                Apply(acknowledged, *open);
                open.reset();
            } else if (verb == "rollback") {
                open.reset();
            } else if (open && verb == "clear") {
                open->push_back({Op::Kind::Clear, {}, {}});
            } else if (open && verb == "del" && (words >> key)) {
                open->push_back({Op::Kind::Del, Unescaped(key), {}});
            } else if (open && verb == "set" && (words >> key >> kind >> value)) {
                open->push_back({Op::Kind::Set, Unescaped(key), kind == "s" ? Unescaped(value) : value});
            }
        }
        in.clear();
        traceRead = in.tellg() < 0 ? traceRead : static_cast<std::streamoff>(in.tellg());
        return open;
    }
};

Values RowsOf(const rt::testing::FileView& view) {
    Values values;
    for (const auto& [key, value] : view.rows)
        if (key.empty() || key[0] != '\x01') values[key] = value;  // the store's own probe row
    return values;
}

std::string Describe(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + " ";
    return text;
}

struct Started {
    pid_t pid;
    fs::path log;
};

const char* Program() {
    const char* chosen = std::getenv("TIKO_PROGRAM");
    return chosen && *chosen ? chosen : TIKO_PROGRAM;
}

// One way to play: its name and its options beyond the data directory and the seed. A scripted
// session may stop on an expectation that this installation's progress no longer meets (exit 1); the
// built-in players must end well.
struct Way {
    std::string name;
    std::vector<std::string> options;
    bool mustEndWell;
};

// The runs of the scripted sessions that play headless and expect to end well, each as a script file of
// its own (sessions are split into runs at "=== restart"; "#! OPTIONS" lines give a run's options).
std::vector<Way> ScriptedSessions(const fs::path& folder) {
    std::vector<Way> ways;
    for (const auto& entry : fs::directory_iterator(fs::path(TIKO_SOURCE_ROOT) / "tests" / "sessions")) {
        if (entry.path().extension() != ".tiko") continue;
        std::ifstream in(entry.path());
        std::vector<std::string> runs(1);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("=== restart", 0) == 0)
                runs.emplace_back();
            else
                runs.back() += line + "\n";
        }
        for (size_t r = 0; r < runs.size(); ++r) {
            Way way{entry.path().stem().string() + "#" + std::to_string(r + 1), {}, false};
            bool plays = true;
            std::istringstream lines(runs[r]);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("#! ", 0) != 0) continue;
                const std::string option = line.substr(3);
                if (option == "xvfb" || option == "no-data" || option.rfind("exit ", 0) == 0) {
                    plays = plays && option == "exit 0";
                    continue;
                }
                std::istringstream words(option);
                for (std::string word; words >> word;) way.options.push_back(word);
            }
            if (!plays) continue;
            const fs::path script = folder / (way.name + ".tiko");
            std::ofstream(script) << runs[r];
            way.options.insert(way.options.end(), {"--script", script.string()});
            ways.push_back(std::move(way));
        }
    }
    return ways;
}

Started Start(const Installation& at, const std::vector<std::string>& options, int number) {
    const fs::path log = at.dir.parent_path() / ("run-" + std::to_string(number) + ".log");
    const pid_t pid = fork();
    if (pid == 0) {
        // Screenshots and dumps that a session writes land beside the installation.
        if (chdir(at.dir.parent_path().c_str()) != 0) _exit(126);
        std::freopen(log.c_str(), "w", stdout);
        std::freopen(log.c_str(), "a", stderr);
        setenv("TIKO_STORE_TRACE", at.trace.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv{const_cast<char*>(Program())};
        for (const std::string& o : options) argv.push_back(const_cast<char*>(o.c_str()));
        argv.push_back(nullptr);
        execv(Program(), argv.data());
        _exit(127);
    }
    return {pid, log};
}

std::string Said(const fs::path& log) {
    std::ifstream in(log);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(KillTest, EveryAcknowledgedValueSurvivesAKillAtAnyMoment) {
    const int kills = std::getenv("N") ? std::atoi(std::getenv("N")) : 12;
    const unsigned seed = std::getenv("SEED") ? static_cast<unsigned>(std::atoi(std::getenv("SEED"))) : 20261225u;
    std::mt19937 random(seed);

    // Every scene of the catalogue and every scripted session, as they stand: new ones join without a
    // change here.
    rt::testing::TempDir root;
    std::vector<Way> ways;
    {
        tiko::testing::GameHarness catalogue;
        for (const std::string& scene : catalogue.engine().scenes().names())
            ways.push_back({scene, {"--autoplay", "--scene", scene, "--seconds", "40"}, true});
    }
    const size_t scenes = ways.size();
    for (Way& way : ScriptedSessions(root.path())) ways.push_back(std::move(way));
    ASSERT_GT(scenes, 0u);
    ASSERT_GT(ways.size(), scenes);

    std::vector<Installation> installations(3);
    for (size_t i = 0; i < installations.size(); ++i) {
        installations[i].dir = fs::path(root.path()) / ("install-" + std::to_string(i)) / "data";
        installations[i].trace = installations[i].dir.parent_path() / "trace.txt";
        fs::create_directories(installations[i].dir.parent_path());
    }

    std::map<std::string, double> lasts;  // how long each way's run takes when it ends by itself (s)
    int killed = 0, ended = 0, inFlight = 0, inFlightLanded = 0, round = 0;
    while (killed < kills) {
        Installation& at = installations[static_cast<size_t>(round) % installations.size()];
        const Way& way = ways[random() % ways.size()];
        const std::string age = std::to_string(3 + random() % 7);
        std::vector<std::string> options{"--headless", "--data-dir", at.dir.string(), "--seed",
                                         std::to_string(random() % 100000 + 1)};
        options.insert(options.end(), way.options.begin(), way.options.end());
        if (way.mustEndWell) options.insert(options.end(), {"--age", age});
        const double expected = lasts.count(way.name) ? lasts[way.name] : 2.0;
        const double wait = std::uniform_real_distribution<double>(0, expected * 1.1)(random);
        const auto started = std::chrono::steady_clock::now();
        const Started run = Start(at, options, round);
        ++round;

        // Kill at the chosen moment, unless the run ends first.
        int status = 0;
        bool wasKilled = false;
        for (;;) {
            if (waitpid(run.pid, &status, WNOHANG) == run.pid) break;
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (elapsed >= wait) {
                kill(run.pid, SIGKILL);
                waitpid(run.pid, &status, 0);
                wasKilled = WIFSIGNALED(status);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::string said = Said(run.log);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + way.name + (way.mustEndWell ? " at age " + age : "") +
                     ", " + (wasKilled ? "killed after " + std::to_string(took) + " s" : "ended") + "\n" + said);
        if (wasKilled) {
            ++killed;
        } else {
            ++ended;
            lasts[way.name] = took;
            EXPECT_TRUE(WIFEXITED(status)) << "the program crashed";
            if (way.mustEndWell) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
            }
        }
        // The run (a restart after the last kill) found no damage and lost no write.
        EXPECT_EQ(said.find("damaged"), std::string::npos);
        EXPECT_EQ(said.find("cannot"), std::string::npos);
        EXPECT_EQ(said.find("Store write failed"), std::string::npos);

        const std::optional<std::vector<Op>> open = at.ReadTrace();
        if (!fs::exists(at.dir / "store.sqlite3")) {
            EXPECT_TRUE(at.acknowledged.empty()) << "acknowledged values but no store file";
            continue;
        }
        const rt::testing::FileView view = rt::testing::LookAtStoreFile(at.dir / "store.sqlite3");
        ASSERT_EQ(view.integrity, "ok");
        for (const auto& [key, value] : view.rows) EXPECT_EQ(view.rows.count(key), 1u) << key;
        const Values found = RowsOf(view);
        if (found == at.acknowledged) {
            if (open) ++inFlight;
            continue;
        }
        ASSERT_TRUE(open) << "the store does not hold what its commits acknowledged\nfound:        " << Describe(found)
                          << "\nacknowledged: " << Describe(at.acknowledged);
        Values landed = at.acknowledged;
        Apply(landed, *open);
        ASSERT_EQ(found, landed) << "the commit in flight landed in part\nfound:        " << Describe(found)
                                 << "\nacknowledged: " << Describe(at.acknowledged);
        ++inFlight;
        ++inFlightLanded;
        at.acknowledged = landed;
    }
    std::printf(
        "kill test: %d kills, %d runs that ended by themselves, %d kills during a commit (%d of them "
        "landed whole, the others not at all), %d scenes and %d scripted runs, seed %u; every acknowledged "
        "value kept, every store sound\n",
        killed, ended, inFlight, inFlightLanded, static_cast<int>(scenes), static_cast<int>(ways.size() - scenes),
        seed);
}

}  // namespace
