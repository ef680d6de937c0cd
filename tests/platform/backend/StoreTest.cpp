// The persistent store: the same behaviour from the file store and the in-memory store, then what
// only the file store promises (kept across runs and across a killed process, damaged files set
// aside).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tiko-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class StoreFixture : public ::testing::Test {
  protected:
    std::unique_ptr<rt::Store> Open() {
        return rt::OpenStore(dir.path(), [this](std::string_view line) { log.emplace_back(line); });
    }
    fs::path file() const { return fs::path(dir.path()) / "store.sqlite3"; }

    TempDir dir;
    std::vector<std::string> log;
};

// ------------------------------------------------------------ behaviour shared by both stores

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<rt::Store>(const std::string& dir)> make;
};

class StoreBehaviour : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { store = GetParam().make(dir.path()); }
    TempDir dir;
    std::unique_ptr<rt::Store> store;
};

TEST_P(StoreBehaviour, EntryHasOneTypeAndOverwriteReplacesIt) {
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 42), 42);
    EXPECT_EQ(store->GetString("k", "none"), "none");

    store->SetInt("k", -7);
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 0), -7);
    EXPECT_EQ(store->GetString("k", "other type"), "other type");

    store->SetString("k", "12");  // looks like a number, is still a string
    EXPECT_EQ(store->GetInt("k", 99), 99);
    EXPECT_EQ(store->GetString("k"), "12");

    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k"), 3);
    EXPECT_EQ(store->GetString("k", "fb"), "fb");
}

TEST_P(StoreBehaviour, ValuesKeepTheirExactContent) {
    store->SetInt("max", INT_MAX);
    store->SetInt("min", INT_MIN);
    store->SetString("empty", "");
    store->SetString("utf8", "Привет, 你好, 안녕");
    store->SetString("nul", std::string_view("a\0b", 3));
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetString("utf8"), "Привет, 你好, 안녕");
    EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));
}

TEST_P(StoreBehaviour, EntriesAreOrderedByKeyBytes) {
    for (const char* key : {"b", "é", "a1", "B", "a"}) store->SetInt(key, 1);
    store->SetString("a1", "text");
    const std::vector<rt::StoreEntry> entries = store->Entries();
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "a1", "b", "é"}));
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_TRUE(entries[1].isInt);
    EXPECT_EQ(entries[1].intValue, 1);
    EXPECT_FALSE(entries[2].isInt);
    EXPECT_EQ(entries[2].stringValue, "text");
}

TEST_P(StoreBehaviour, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->SetInt("c", 3);
    store->DeleteKey("b");
    store->DeleteKey("missing");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->Entries().size(), 2u);
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("a", 5);  // still usable after clearing
    EXPECT_EQ(store->GetInt("a"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreBehaviour,
    ::testing::Values(StoreKind{"File", [](const std::string& d) { return rt::OpenStore(d, [](std::string_view) {}); }},
                      StoreKind{"Memory", [](const std::string&) { return rt::CreateMemoryStore(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the file store

using FileStore = StoreFixture;

TEST_F(FileStore, KeepsEntriesAcrossReopen) {
    {
        auto store = Open();
        store->SetInt("Estrellas", 17);
        store->SetString("Idioma", "ru");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Estrellas"), 17);
    EXPECT_EQ(store->GetString("Idioma"), "ru");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FileStore, CreatesMissingDirectories) {
    const fs::path nested = fs::path(dir.path()) / "a" / "b";
    {
        auto store = rt::OpenStore(nested.string(), [this](std::string_view line) { log.emplace_back(line); });
        store->SetInt("x", 1);
    }
    EXPECT_TRUE(fs::exists(nested / "store.sqlite3"));
    EXPECT_EQ(rt::OpenStore(nested.string(), {})->GetInt("x"), 1);
    EXPECT_TRUE(log.empty());
}

// A child process writes and reports each write once the store has returned from it; it is
// killed mid-run. Every write it reported must be in the file.
TEST_F(FileStore, KeepsEveryAcknowledgedWriteWhenTheProcessIsKilled) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        auto store = rt::OpenStore(dir.path(), {});
        for (int i = 0;; ++i) {
            store->SetInt("n" + std::to_string(i), i);
            store->SetString("last", std::to_string(i));
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeFds[1]);
    int acknowledged = -1;
    int value = 0;
    while (acknowledged < 300 && read(pipeFds[0], &value, sizeof value) == sizeof value) acknowledged = value;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Writes acknowledged between our last read and the kill.
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) acknowledged = value;
    close(pipeFds[0]);
    ASSERT_GE(acknowledged, 300);

    auto store = Open();
    for (int i = 0; i <= acknowledged; ++i) ASSERT_EQ(store->GetInt("n" + std::to_string(i), -1), i) << "write " << i;
    EXPECT_GE(std::stoi(store->GetString("last", "-1")), acknowledged);
    EXPECT_TRUE(log.empty());
}

// ------------------------------------------------------------ damaged files

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A sound store file with a few pages of entries, written by the store itself.
std::string SoundStoreBytes(const fs::path& file) {
    {
        auto store = rt::OpenStore(file.parent_path().string(), {});
        for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    return ReadBytes(file);
}

class DamagedStore : public StoreFixture, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStore, IsSetAsideAndAFreshStoreStarts) {
    GetParam().make(file());
    const std::string original = ReadBytes(file());

    auto store = Open();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file().string()), std::string::npos) << log[0];

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("store.sqlite3.damaged-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log[0].find(aside[0].string()), std::string::npos) << log[0];
    const std::string seconds = aside[0].filename().string().substr(std::string("store.sqlite3.damaged-").size());
    EXPECT_NEAR(std::stod(seconds), static_cast<double>(time(nullptr)), 5.0);
    EXPECT_EQ(ReadBytes(aside[0]), original);

    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("fresh", 1);
    store.reset();
    log.clear();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);  // the fresh store is a real, lasting file
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamagedFile{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, 'Z')); }},
                      // A sound database whose entries table has another column: the schema text is patched
                      // in place to the same length, so only the table's shape is wrong.
                      DamagedFile{"WrongTable",
                                  [](const fs::path& f) {
                                      std::string bytes = SoundStoreBytes(f);
                                      const size_t at = bytes.find("value NOT NULL)");
                                      ASSERT_NE(at, std::string::npos);
                                      bytes.replace(at, 5, "worth");
                                      WriteBytes(f, bytes);
                                  }},
                      // Page 2 overwritten: the file opens, but its b-trees fail the integrity check.
                      DamagedFile{"CorruptPage",
                                  [](const fs::path& f) {
                                      std::string bytes = SoundStoreBytes(f);
                                      ASSERT_GT(bytes.size(), 3 * 4096u);
                                      bytes.replace(4096, 4096, std::string(4096, '\xff'));
                                      WriteBytes(f, bytes);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStore, KeepsEntriesInMemoryWhenNoFileCanBeMade) {
    const fs::path blocker = fs::path(dir.path()) / "file";
    WriteBytes(blocker, "x");  // a file where the data directory should be
    auto store = rt::OpenStore((blocker / "data").string(), [this](std::string_view line) { log.emplace_back(line); });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("memory"), std::string::npos) << log[0];
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
}

}  // namespace
