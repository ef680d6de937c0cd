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
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Store.h"
#include "support/Harness.h"
#include "support/backend/StoreFiles.h"

namespace fs = std::filesystem;

namespace {

using rt::testing::AsOrdinaryUser;
using rt::testing::FileView;
using rt::testing::LockHolder;
using rt::testing::LookAtStoreFile;
using rt::testing::OpenToOrdinaryUser;
using rt::testing::ReadBytes;
using rt::testing::TempDir;
using rt::testing::WriteBytes;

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

// ------------------------------------------------------------ another program holding a lock

// A failed commit (another program reading at that moment) used to leave its transaction open: every
// later write was refused, and closing undid them all. Now the values wait in memory, the next write
// carries them, and closing saves what is still waiting.
TEST_F(FileStore, WritesThatMeetAnotherProgramsReadWaitAndLandLater) {
    auto store = Open();
    store->SetInt("Estrellas", 1);
    {
        LockHolder reader(file(), LockHolder::Kind::Read);
        ASSERT_TRUE(reader.held());
        store->SetEntries({{"Estrellas", true, 5, {}}, {"EstrellasCK", false, 0, "five"}});
        store->SetInt("Jugado_0", 1);
        EXPECT_EQ(store->GetInt("Estrellas"), 5) << "the game reads what it wrote";
        EXPECT_EQ(store->GetString("EstrellasCK"), "five");
        EXPECT_EQ(LookAtStoreFile(file()).Value("Estrellas"), "1");
    }
    store->SetInt("Edad", 7);  // the reader is gone: this commit carries the earlier writes
    FileView seen = LookAtStoreFile(file());
    EXPECT_EQ(seen.Value("Estrellas"), "5");
    EXPECT_EQ(seen.Value("EstrellasCK"), "five");
    EXPECT_EQ(seen.Value("Jugado_0"), "1");
    EXPECT_EQ(seen.Value("Edad"), "7");
    {
        LockHolder reader(file(), LockHolder::Kind::Read);
        ASSERT_TRUE(reader.held());
        store->SetInt("Estrellas", 9);
        store->DeleteKey("Jugado_0");
    }
    store.reset();  // closing saves what still waits
    seen = LookAtStoreFile(file());
    EXPECT_EQ(seen.integrity, "ok");
    EXPECT_EQ(seen.Value("Estrellas"), "9");
    EXPECT_EQ(seen.Value("Jugado_0"), "<absent>");
    EXPECT_EQ(seen.rows.count("Estrellas"), 1u);
}

// The engine tries waiting values again every few seconds: a child who plays on without another write
// still has them saved.
TEST(EngineStore, TriesWaitingValuesAgainWithoutAnotherWrite) {
    TempDir dir;
    rt::testing::Harness h{{.dataDir = dir.path()}};
    rt::Store& store = h.engine().store();
    store.SetInt("Estrellas", 1);
    {
        LockHolder reader(dir.file(), LockHolder::Kind::Read);
        ASSERT_TRUE(reader.held());
        store.SetInt("Estrellas", 2);
        EXPECT_EQ(store.Unsaved(), 1u);
    }
    h.StepSeconds(3);
    EXPECT_EQ(store.Unsaved(), 0u);
    EXPECT_EQ(LookAtStoreFile(dir.file()).Value("Estrellas"), "2");
}

// Another program's lock at start is not damage: the store waits for it, or plays on with what it could
// read and keeps trying to save, and never sets the file aside.
struct LockAtStart {
    const char* name;
    LockHolder::Kind kind;
    double seconds;  // how long the other program holds it
    bool readable;   // whether the values can be read while it does
};

class LockedAtStart : public StoreFixture, public ::testing::WithParamInterface<LockAtStart> {};

TEST_P(LockedAtStart, IsWaitedForOrPlayedThroughWithoutLosingAnything) {
    {
        auto store = Open();
        store->SetInt("Estrellas", 12);
        store->SetString("Idioma", "fr");
    }
    LockHolder other(file(), GetParam().kind, GetParam().seconds);
    ASSERT_TRUE(other.held());
    auto store = Open();
    EXPECT_EQ(store->GetInt("Estrellas", -1), GetParam().readable ? 12 : -1);
    store->SetInt("Estrellas", 13);
    EXPECT_EQ(store->GetInt("Estrellas"), 13);
    other.Release();
    store->SetInt("Edad", 6);
    store.reset();

    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("store.sqlite3.damaged")) << entry.path();
    const FileView seen = LookAtStoreFile(file());
    EXPECT_EQ(seen.integrity, "ok");
    EXPECT_EQ(seen.Value("Idioma"), "fr");
    if (GetParam().readable) {
        EXPECT_EQ(seen.Value("Estrellas"), "13");
        EXPECT_EQ(seen.Value("Edad"), "6");
    } else {
        // Nothing could be read, so nothing this run wrote may go over what is there.
        EXPECT_EQ(seen.Value("Estrellas"), "12");
        EXPECT_EQ(seen.Value("Edad"), "<absent>");
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("locked"), std::string::npos) << log[0];
    }
    for (const std::string& line : log) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedAtStart,
                         ::testing::Values(LockAtStart{"ReaderForASecond", LockHolder::Kind::Read, 1, true},
                                           LockAtStart{"WriterForASecond", LockHolder::Kind::Write, 1, true},
                                           LockAtStart{"CommitForASecond", LockHolder::Kind::Exclusive, 1, true},
                                           LockAtStart{"WriterThatStays", LockHolder::Kind::Write, 30, true},
                                           LockAtStart{"CommitThatStays", LockHolder::Kind::Exclusive, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ read-only stores

// A store that cannot be written (a read-only file, or a folder on read-only media) is read and played
// with; the game says once that progress cannot be saved, and the file stays as it was.
struct ReadOnlyPlace {
    const char* name;
    bool folderWritable;
    bool fileWritable;
};

class ReadOnlyStore : public StoreFixture, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlyStore, IsReadAndPlayedWithAndLeftAsItIs) {
    {
        auto store = Open();
        store->SetInt("Estrellas", 21);
        store->SetString("Idioma", "de");
    }
    const std::string before = ReadBytes(file());
    OpenToOrdinaryUser(dir.path(), GetParam().folderWritable, GetParam().fileWritable);
    const std::string seen = AsOrdinaryUser([this] {
        std::vector<std::string> lines;
        auto store = rt::OpenStore(dir.path(), [&lines](std::string_view line) { lines.emplace_back(line); });
        std::string report =
            "read " + std::to_string(store->GetInt("Estrellas", -1)) + " " + store->GetString("Idioma");
        store->SetInt("Estrellas", 22);
        store->SetInt("Estrellas", 23);
        report += "; then " + std::to_string(store->GetInt("Estrellas", -1));
        store.reset();
        report += "; " + std::to_string(lines.size()) + " line";
        for (const std::string& line : lines) report += ": " + line;
        return report;
    });
    EXPECT_TRUE(seen.starts_with("read 21 de; then 23; 1 line: ")) << seen;
    EXPECT_NE(seen.find("cannot be saved"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("damaged"), std::string::npos) << seen;
    EXPECT_TRUE(ReadBytes(file()) == before) << "the store file is left as it was";
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "store.sqlite3") << "nothing beside the store";
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStore,
                         ::testing::Values(ReadOnlyPlace{"File", true, false}, ReadOnlyPlace{"Folder", false, true},
                                           ReadOnlyPlace{"Media", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ a full disk

TEST_F(FileStore, AFreshInstallationOnAFullDiskSaysSoAndLeavesNothing) {
    for (int start = 0; start < 2; ++start) {
        log.clear();
        rt::testing::FullDisk full(0);
        auto store = Open();
        store->SetInt("Estrellas", 3);
        EXPECT_EQ(store->GetInt("Estrellas"), 3) << "the game plays on in memory";
        store.reset();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("disk is full"), std::string::npos) << log[0];
        EXPECT_TRUE(fs::is_empty(dir.path())) << "start " << start;
    }
}

TEST_F(FileStore, OnAFullDiskOldValuesStayAndWritesResumeWhenThereIsRoom) {
    Open()->SetInt("Estrellas", 30);
    {
        rt::testing::FullDisk full(1 << 20);
        auto store = Open();
        full.Refill(0);
        store->SetInt("Estrellas", 31);
        store->SetString("Idioma", "it");
        EXPECT_EQ(store->GetInt("Estrellas"), 31);
        EXPECT_EQ(LookAtStoreFile(file()).Value("Estrellas"), "30");
        full.Refill(1 << 20);
        EXPECT_TRUE(store->Flush());
    }
    const FileView seen = LookAtStoreFile(file());
    EXPECT_EQ(seen.integrity, "ok");
    EXPECT_EQ(seen.Value("Estrellas"), "31");
    EXPECT_EQ(seen.Value("Idioma"), "it");
}

// ------------------------------------------------------------ damaged files

// A sound store with the kinds of entries the game writes, filling a few pages.
std::map<std::string, std::string> MakeSoundStore(const fs::path& file) {
    std::map<std::string, std::string> values;
    auto store = rt::OpenStore(file.parent_path().string(), {});
    store->SetInt("Estrellas", 37);
    store->SetString("EstrellasCK", "c2Vpcy4uLg==");
    store->SetString("Idioma", "fr");
    store->SetInt("Edad", 7);
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    for (const rt::StoreEntry& e : store->Entries())
        values[e.key] = e.isInt ? std::to_string(e.intValue) : e.stringValue;
    return values;
}

// Replaces the first `from` found inside one page of the file (page 0: anywhere) by `to` (same length).
void Patch(const fs::path& file, int page, const std::string& from, const std::string& to) {
    std::string bytes = ReadBytes(file);
    const size_t size = page ? static_cast<size_t>(rt::testing::PageSize(file)) : bytes.size();
    const size_t start = page ? static_cast<size_t>(page - 1) * size : 0;
    const size_t at = bytes.find(from, start);
    ASSERT_TRUE(at != std::string::npos && at + from.size() <= start + size) << from << " on page " << page;
    bytes.replace(at, to.size(), to);
    WriteBytes(file, bytes);
}

enum class Kept { Everything, SomeOrNone, Nothing };

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    Kept kept;
};

class DamagedStore : public StoreFixture, public ::testing::WithParamInterface<DamagedFile> {};

// A damaged file is kept beside a fresh store, into which every entry that can still be read is saved.
TEST_P(DamagedStore, IsKeptBesideAFreshStoreHoldingWhatCouldBeRead) {
    std::map<std::string, std::string> original = MakeSoundStore(file());
    GetParam().make(file());
    const std::string damagedBytes = fs::is_regular_file(file()) ? ReadBytes(file()) : "";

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
    if (fs::is_regular_file(aside[0])) {
        EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the damaged file is kept as it was";
    }

    // What was saved is exactly what was there: never a changed value, never an invented key.
    std::map<std::string, std::string> saved;
    for (const rt::StoreEntry& e : store->Entries())
        saved[e.key] = e.isInt ? std::to_string(e.intValue) : e.stringValue;
    for (const auto& [key, value] : saved) EXPECT_EQ(original.count(key) ? original[key] : "<invented>", value) << key;
    if (GetParam().kept == Kept::Everything) {
        EXPECT_EQ(saved, original);
    }
    if (GetParam().kept == Kept::Nothing) {
        EXPECT_TRUE(saved.empty());
    }
    EXPECT_NE(log[0].find("saved " + std::to_string(saved.size())), std::string::npos) << log[0];

    // The fresh store is a sound, lasting file that takes new writes of both kinds.
    store->SetInt("Estrellas", 40);
    store->SetString("Idioma", "it");
    store.reset();
    log.clear();
    auto again = Open();
    EXPECT_EQ(again->GetInt("Estrellas"), 40);
    EXPECT_EQ(again->GetString("Idioma"), "it");
    again.reset();
    EXPECT_TRUE(log.empty()) << log.front();
    const FileView seen = LookAtStoreFile(file());
    EXPECT_EQ(seen.integrity, "ok");
    EXPECT_EQ(seen.rows.count("Estrellas"), 1u);
}

// Rows read from the pages themselves never bring back what was deleted. This SQLite wipes the pages it
// frees; one that does not leaves their old rows there, as the test puts them back, and they are passed
// over.
TEST_F(FileStore, RowsDeletedBeforeTheDamageNeverComeBack) {
    std::string before;
    {
        auto store = Open();
        for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        store.reset();
        before = ReadBytes(file());
        store = Open();
        // Most keys deleted here and there, so that half-empty pages merge and leave freed pages behind.
        for (int i = 0; i < 200; ++i)
            if (i % 4 != 0) store->DeleteKey("key" + std::to_string(i));
    }
    std::string bytes = ReadBytes(file());
    const size_t page = static_cast<size_t>(rt::testing::PageSize(file()));
    auto be32 = [&bytes](size_t at) {
        unsigned long v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<size_t>(v);
    };
    int restored = 0;
    for (size_t trunk = be32(32); trunk != 0; trunk = be32((trunk - 1) * page)) {
        for (size_t i = 0; i < be32((trunk - 1) * page + 4); ++i) {
            const size_t leaf = be32((trunk - 1) * page + 8 + 4 * i);
            bytes.replace((leaf - 1) * page, page, before.substr((leaf - 1) * page, page));
            ++restored;
        }
    }
    ASSERT_GT(restored, 0) << "the deletes freed no page";
    const size_t root = static_cast<size_t>(rt::testing::RootPage(file(), "entries"));
    bytes.replace((root - 1) * page, page, std::string(page, '\xff'));
    WriteBytes(file(), bytes);

    auto store = Open();
    ASSERT_EQ(log.size(), 1u);
    std::set<std::string> keys;
    for (const rt::StoreEntry& e : store->Entries()) keys.insert(e.key);
    std::set<std::string> kept;
    for (int i = 0; i < 200; i += 4) kept.insert("key" + std::to_string(i));
    EXPECT_EQ(keys, kept) << log[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(
        DamagedFile{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, 'Z')); }, Kept::Nothing},
        DamagedFile{"DirectoryInItsPlace",
                    [](const fs::path& f) {
                        fs::remove(f);
                        fs::create_directory(f);
                    },
                    Kept::Nothing},
        // The entries table has another column: the schema text is patched in place to the same length,
        // so only the table's shape is wrong, and rows of another shape are not ours to trust.
        DamagedFile{"WrongTable",
                    [](const fs::path& f) {
                        std::string bytes = ReadBytes(f);
                        const size_t at = bytes.find("value NOT NULL)");
                        ASSERT_NE(at, std::string::npos);
                        bytes.replace(at, 5, "worth");
                        WriteBytes(f, bytes);
                    },
                    Kept::Nothing},
        // Page 2, the root of the table, overwritten: the tree reaches none of its leaves any more, but
        // the leaves themselves are whole and are read page by page.
        DamagedFile{"CorruptPage",
                    [](const fs::path& f) {
                        std::string bytes = ReadBytes(f);
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        bytes.replace(4096, 4096, std::string(4096, '\xff'));
                        WriteBytes(f, bytes);
                    },
                    Kept::Everything},
        // One key changed inside the key index only: lookups miss the row, so the key would read as
        // absent, be reset and written twice. Only a full integrity check sees it.
        DamagedFile{"IndexEntryChanged",
                    [](const fs::path& f) {
                        Patch(f, rt::testing::RootPage(f, "sqlite_autoindex_entries_1"), "key150", "key15/");
                    },
                    Kept::Everything},
        // The header's write version says a newer program wrote the file: it reads, but every write fails.
        DamagedFile{"HeaderWriteVersion",
                    [](const fs::path& f) {
                        std::string bytes = ReadBytes(f);
                        bytes[18] = 3;
                        WriteBytes(f, bytes);
                    },
                    Kept::Everything},
        // A schema format no SQLite knows: the file is refused as a whole ("unsupported file format"),
        // which once left the game playing in memory, start after start.
        DamagedFile{"SchemaFormatUnknown",
                    [](const fs::path& f) {
                        std::string bytes = ReadBytes(f);
                        bytes[47] = 9;
                        WriteBytes(f, bytes);
                    },
                    Kept::Everything},
        // The table's rule for the kinds of entry changed in its definition (same length): the int rows
        // pass every check, but each text entry, and every star after it, would be refused.
        DamagedFile{"KindRuleChanged",
                    [](const fs::path& f) {
                        {
                            auto store = rt::OpenStore(f.parent_path().string(), {});
                            for (const rt::StoreEntry& e : store->Entries())
                                if (!e.isInt) store->DeleteKey(e.key);
                        }
                        Patch(f, 1, "'string'))", "'strinG'))");
                    },
                    Kept::SomeOrNone},
        // One row's type text broken: the value itself still says what it is.
        DamagedFile{"RowTypeBroken", [](const fs::path& f) { Patch(f, 0, "Estrellasint", "EstrellasinT"); },
                    Kept::Everything},
        DamagedFile{"TruncatedByOneByte", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); },
                    Kept::SomeOrNone},
        DamagedFile{"TruncatedToHalf", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
                    Kept::SomeOrNone}),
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
