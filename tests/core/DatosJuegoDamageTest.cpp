// What a child keeps when the saved progress meets harm: edited values, values and checks swapped or
// copied from another installation, a file cut short, bytes flipped at random, a broken header, a
// folder where the file should be, a read-only file or folder, a full disk, another program's lock.
// For each: the game starts, what it reads is the child's progress or a default (never a value it did
// not save), and it goes on saving when it can.
//
//   TIKO_FLIPS=400 build/debug/tests/tiko_game_tests --gtest_filter='DatosJuegoDamage*'   more random flips

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "support/GameHarness.h"
#include "support/backend/StoreFiles.h"

namespace fs = std::filesystem;

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::DatosJuego;
using namespace rt::testing;

// The progress the tests save, and what a child sees of it.
struct Progress {
    int stars = 0, age = 0, level = -1;
    std::string language;
    int played = 0;  // games finished, of the fifteen
    bool sticker = false;
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << p.stars << " stars, age " << p.age << ", level " << p.level << ", language " << p.language << ", "
               << p.played << " games played" << (p.sticker ? ", the sun sticker" : "");
}

const Progress kSaved{37, 7, 1, "fr", 6, true};

void Save(const std::string& dir, uint64_t seed = 1) {
    Harness h{{.seed = seed, .dataDir = dir, .registerGameScenes = false}};
    DatosJuego::SetEstrellas(kSaved.stars);
    DatosJuego::SetEdad(kSaved.age);
    DatosJuego::SetNivel(kSaved.level);
    DatosJuego::SetIdioma(kSaved.language);
    for (int order = 0; order < kSaved.played; ++order) DatosJuego::SetJugado(order);
    DatosJuego::SetCromo("sun", kSaved.sticker);
}

// What the running game reads of the progress.
Progress Read() {
    Progress p;
    p.language = DatosJuego::Idioma();
    p.stars = DatosJuego::Estrellas();
    p.age = DatosJuego::Edad();
    p.level = DatosJuego::Nivel();
    for (int order = 0; order < 15; ++order) p.played += DatosJuego::GetJugado(order) ? 1 : 0;
    p.sticker = DatosJuego::GetCromo("sun");
    return p;
}

// A start of the game on the directory: what it reads, and whether it said the store was damaged.
Progress Start(const std::string& dir, bool* damaged = nullptr) {
    Harness h{{.dataDir = dir, .registerGameScenes = false}};
    const Progress p = Read();
    if (damaged) {
        *damaged = false;
        for (const std::string& line : h.engine().logLines()) *damaged |= line.find("damaged") != std::string::npos;
    }
    return p;
}

// Each value is either the saved one or its default: a damaged store may lose, never invent.
void ExpectSavedOrDefault(const Progress& p) {
    EXPECT_TRUE(p.stars == kSaved.stars || p.stars == 0) << p;
    EXPECT_TRUE(p.age == kSaved.age || p.age == 0) << p;
    EXPECT_TRUE(p.level == kSaved.level || p.level == -1) << p;
    EXPECT_TRUE(p.language == kSaved.language || p.language == "en" || p.language == "es") << p;
    EXPECT_TRUE(p.played == kSaved.played || p.played < kSaved.played) << p;
}

// After the harm, the game goes on saving: one more star lasts to the next start.
void ExpectSavingGoesOn(const std::string& dir) {
    int before = 0;
    {
        Harness h{{.dataDir = dir, .registerGameScenes = false}};
        before = DatosJuego::Estrellas();
        DatosJuego::SetEstrellas(before + 1);
    }
    bool damaged = true;
    EXPECT_EQ(Start(dir, &damaged).stars, before + 1);
    EXPECT_FALSE(damaged) << "the store saved into after the harm is sound";
}

Progress With(std::function<void(Progress&)> change) {
    Progress p = kSaved;
    change(p);
    return p;
}

struct Damage {
    const char* name;
    std::function<void(const std::string& dir)> harm;
    Progress kept;  // what the child still has after it
};

TEST(DatosJuegoDamage, WhatAChildKeepsAfterEachHarm) {
    const TempDir other;
    Save(other.path(), 99);  // another installation: another seed draws another salt
    auto storeOf = [](const std::string& dir) { return (fs::path(dir) / "store.sqlite3"); };
    std::unique_ptr<LockHolder> holder;
    auto edit = [](const std::string& dir, const std::function<void(rt::Store&)>& change) {
        auto store = rt::OpenStore(dir, [](std::string_view) {});
        change(*store);
    };
    const Damage damages[] = {
        {"a value edited by hand",
         [&](const std::string& d) { edit(d, [](rt::Store& s) { s.SetInt("Estrellas", 99); }); },
         With([](Progress& p) { p.stars = 0; })},
        {"two values swapped with their checks",
         [&](const std::string& d) {
             edit(d, [](rt::Store& s) {
                 const int stars = s.GetInt("Estrellas"), age = s.GetInt("Edad");
                 const std::string starsCheck = s.GetString("EstrellasCK"), ageCheck = s.GetString("EdadCK");
                 s.SetEntries({{"Estrellas", true, age, {}}, {"EstrellasCK", false, 0, ageCheck}});
                 s.SetEntries({{"Edad", true, stars, {}}, {"EdadCK", false, 0, starsCheck}});
             });
         },
         With([](Progress& p) { p.stars = 0, p.age = 0; })},
        {"another installation's entries copied in",
         [&](const std::string& d) {
             const std::vector<rt::StoreEntry> theirs = rt::OpenStore(other.path(), [](std::string_view) {})->Entries();
             edit(d, [&](rt::Store& s) {
                 for (const rt::StoreEntry& e : theirs)
                     if (e.key.starts_with("Estrellas") || e.key.starts_with("Idioma")) s.SetEntries({e});
             });
         },
         With([](Progress& p) { p.stars = 0, p.language = "en"; })},
        {"cut short by one byte",
         [&](const std::string& d) { fs::resize_file(storeOf(d), fs::file_size(storeOf(d)) - 1); }, kSaved},
        {"cut to its first page",
         [&](const std::string& d) { fs::resize_file(storeOf(d), static_cast<uintmax_t>(PageSize(storeOf(d)))); },
         With([](Progress& p) { p = Progress{0, 0, -1, "es", 0, false}; })},
        {"its header's write version too new",
         [&](const std::string& d) {
             std::string bytes = ReadBytes(storeOf(d));
             bytes[18] = 3;
             WriteBytes(storeOf(d), bytes);
         },
         kSaved},
        {"its header's magic text and versions broken",
         [&](const std::string& d) {
             std::string bytes = ReadBytes(storeOf(d));
             bytes.replace(0, 16, "SQLite format 9!");
             bytes[19] = 7;
             WriteBytes(storeOf(d), bytes);
         },
         kSaved},
        {"a folder in the file's place",
         [&](const std::string& d) {
             fs::remove(storeOf(d));
             fs::create_directories(storeOf(d) / "x");
         },
         Progress{0, 0, -1, "es", 0, false}},
        {"held by another program for a second",
         [&](const std::string& d) {
             // Held while the game starts; the other program lets go a second later.
             holder = std::make_unique<LockHolder>(storeOf(d), LockHolder::Kind::Exclusive, 1.0);
         },
         kSaved},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        Save(dir.path());
        damage.harm(dir.path());
        const Progress kept = Start(dir.path());
        holder.reset();
        EXPECT_EQ(kept, damage.kept);
        ExpectSavedOrDefault(kept);
        ExpectSavingGoesOn(dir.path());
        std::printf("damage: %-45s keeps %s\n", damage.name,
                    kept == kSaved ? "everything" : (std::ostringstream() << kept).str().c_str());
    }
}

// Read-only (a file or a folder on media that may not be written): the child plays with all the
// progress, nothing is saved, the file stays as it was.
TEST(DatosJuegoDamage, AReadOnlyStoreKeepsEverythingForPlayAndChangesNothing) {
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "read-only file" : "read-only folder");
        TempDir dir;
        Save(dir.path());
        const std::string before = ReadBytes(dir.file());
        OpenToOrdinaryUser(dir.path(), folderWritable, false);
        const std::string seen = AsOrdinaryUser([&] {
            Harness h{{.dataDir = dir.path(), .registerGameScenes = false}};
            const Progress p = Read();
            DatosJuego::SetEstrellas(p.stars + 4);
            return std::to_string(p == kSaved) + " " + std::to_string(DatosJuego::Estrellas());
        });
        EXPECT_EQ(seen, "1 41") << "everything read, and the game plays on with it";
        EXPECT_TRUE(ReadBytes(dir.file()) == before) << "nothing written";
        OpenToOrdinaryUser(dir.path(), true, true);
        EXPECT_EQ(Start(dir.path()), kSaved);
    }
}

// A full disk: a fresh installation plays in memory and leaves nothing; a saved one keeps everything,
// and what is won meanwhile is saved once there is room again.
TEST(DatosJuegoDamage, AFullDiskLosesNothingSaved) {
    TempDir fresh;
    {
        FullDisk full(0);
        Harness h{{.dataDir = fresh.path(), .registerGameScenes = false}};
        DatosJuego::SetEstrellas(5);
        EXPECT_EQ(DatosJuego::Estrellas(), 5);
    }
    EXPECT_TRUE(fs::is_empty(fresh.path()));

    TempDir dir;
    Save(dir.path());
    {
        FullDisk full(1 << 20);
        Harness h{{.dataDir = dir.path(), .registerGameScenes = false}};
        full.Refill(0);
        EXPECT_EQ(Read(), kSaved);
        DatosJuego::SetEstrellas(kSaved.stars + 6);
        EXPECT_EQ(LookAtStoreFile(dir.file()).Value("Estrellas"), std::to_string(kSaved.stars));
        full.Refill(1 << 20);
        h.StepSeconds(3);  // the engine tries again
    }
    EXPECT_EQ(Start(dir.path()).stars, kSaved.stars + 6);
}

// Bytes flipped at random (TIKO_FLIPS of them, one per copy of the store): nothing crashes, every value
// read is the saved one or a default, and the game goes on saving into a sound store.
TEST(DatosJuegoDamage, RandomByteFlipsNeverInventProgress) {
    const int flips = std::getenv("TIKO_FLIPS") ? std::atoi(std::getenv("TIKO_FLIPS")) : 24;
    TempDir original;
    Save(original.path());
    const std::string bytes = ReadBytes(original.file());
    std::mt19937 random(2026);
    std::map<std::string, int> outcomes;
    for (int flip = 0; flip < flips; ++flip) {
        const size_t at = random() % bytes.size();
        const int bit = static_cast<int>(random() % 8);
        SCOPED_TRACE("byte " + std::to_string(at) + " bit " + std::to_string(bit));
        TempDir dir;
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        WriteBytes(dir.file(), damaged);
        bool judged = false;
        const Progress kept = Start(dir.path(), &judged);
        ExpectSavedOrDefault(kept);
        ExpectSavingGoesOn(dir.path());
        ++outcomes[std::string(kept == kSaved ? "everything kept" : "some values back to their defaults") +
                   (judged ? ", the file set aside" : "")];
    }
    std::printf("random flips: %d;", flips);
    for (const auto& [outcome, count] : outcomes) std::printf(" %s %d;", outcome.c_str(), count);
    std::printf("\n");
}

}  // namespace
