// Opening the store of a data directory, whatever state its file is in. A child's progress is never
// thrown away: a locked or read-only file is left exactly as it is, and a damaged one is kept beside a
// fresh store that holds everything that could still be read from it.
#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/Store.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sqlite/MemoryStore.h"
#include "platform/backend/sqlite/SqliteSalvage.h"
#include "platform/backend/sqlite/SqliteStore.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Store> MemoryStoreWith(const std::vector<StoreEntry>& entries) {
    auto store = CreateMemoryStore();
    if (!entries.empty()) store->SetEntries(entries);
    return store;
}

// "saved 212 entries" and what could not be, for the one line that tells what happened.
std::string Told(const SalvagedRows& rows) {
    std::string text = "saved " + std::to_string(rows.entries.size()) + " entries";
    if (!rows.tableFound) return text + " (no table of entries could be read)";
    if (rows.unreadableParts) text += ", " + std::to_string(rows.unreadableParts) + " unreadable parts lost";
    if (rows.badRows) text += ", " + std::to_string(rows.badRows) + " unusable rows left out";
    if (rows.repairedRows)
        text += ", " + std::to_string(rows.repairedRows) + " rows with a broken type kept by their value";
    if (rows.duplicateRows) text += ", " + std::to_string(rows.duplicateRows) + " older copies of a key left out";
    if (rows.looseRows)
        text += ", " + std::to_string(rows.looseRows) + " of them from pages the table no longer reached";
    return text;
}

// Where a damaged file goes: beside the store, named by the time it was found.
fs::path AsideName(const fs::path& file) {
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::error_code error;
    fs::path aside = file;
    aside += ".damaged-" + std::to_string(now);
    for (int n = 1; fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(now) + "." + std::to_string(n);
    }
    return aside;
}

}  // namespace

std::unique_ptr<Store> OpenStore(const std::string& dataDirectory, const LogSink& log, const std::string& commitTrace) {
    // Kept by the store for what it says later, so a copy.
    const LogSink say = log ? log : LogSink([](std::string_view line) { BackendLog::Line(line); });
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    if (error) {
        say("Cannot create the data directory " + dataDirectory + " (" + error.message() +
            "); progress is kept in memory");
        return CreateMemoryStore();
    }
    const fs::path file = fs::path(dataDirectory) / "store.sqlite3";
    const std::string name = file.string();
    const bool existed = fs::exists(fs::symlink_status(file, error));
    SqliteStore::Opening opening = SqliteStore::Open(name, SqliteStore::kDefaultDurability, say, commitTrace);
    using Trouble = SqliteStore::Trouble;
    switch (opening.trouble) {
        case Trouble::None:
            return std::move(opening.store);
        case Trouble::Locked:
            say("Store " + name + " cannot be read now (" + opening.why +
                "): it is left as it is and progress is kept in memory this time");
            return CreateMemoryStore();
        case Trouble::ReadOnly: {
            const SalvagedRows rows =
                existed ? SalvageStoreFile(name) : SalvagedRows{.entries = {}, .tableFound = true};
            say("Store " + name + " cannot be written (" + opening.why + "): progress cannot be saved this time; " +
                "playing with the " + std::to_string(rows.entries.size()) + " entries read from it");
            return MemoryStoreWith(rows.entries);
        }
        case Trouble::DiskFull:
            // Nothing of a store that could not be made is left behind (an empty file would be judged
            // damaged at the next start).
            if (!existed) {
                fs::remove(file, error);
                fs::path journal = file;
                journal += "-journal";
                fs::remove(journal, error);
            }
            say("Store " + name + " cannot be made: the disk is full; progress is kept in memory");
            return CreateMemoryStore();
        case Trouble::Damaged:
            break;
    }

    // Damaged: the file goes aside with its journals (which belong to it and would otherwise be
    // replayed into the fresh file), everything readable in it goes into a fresh store.
    const fs::path aside = AsideName(file);
    fs::rename(file, aside, error);
    if (error) {
        const SalvagedRows rows = SalvageStoreFile(name);
        say("Store " + name + " is damaged (" + opening.why + ") and cannot be moved aside (" + error.message() +
            "); " + Told(rows) + " in memory; progress is kept in memory");
        return MemoryStoreWith(rows.entries);
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path journal = file;
        journal += suffix;
        if (!fs::exists(journal, error)) continue;
        fs::path journalAside = aside;
        journalAside += suffix;
        fs::rename(journal, journalAside, error);
    }
    fs::path index = file;
    index += "-shm";
    fs::remove(index, error);  // the WAL index is rebuilt from the WAL; stale, it is only harmful

    const SalvagedRows rows = SalvageStoreFile(aside.string());
    SqliteStore::Opening fresh = SqliteStore::Open(name, SqliteStore::kDefaultDurability, say, commitTrace);
    if (fresh.store) {
        if (!rows.entries.empty()) fresh.store->SetEntries(rows.entries);
        say("Store " + name + " was damaged (" + opening.why + "); moved to " + aside.string() + "; " + Told(rows) +
            " into a fresh store");
        return std::move(fresh.store);
    }
    say("Store " + name + " was damaged (" + opening.why + "); moved to " + aside.string() +
        " but a fresh store cannot be made (" + fresh.why + "); " + Told(rows) + " in memory");
    return MemoryStoreWith(rows.entries);
}

}  // namespace rt
