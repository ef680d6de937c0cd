#pragma once
// The saved-data store in the browser's storage (see Store.h for the contract): the whole store is one
// text under one localStorage key, so every write, of one entry or several, replaces it in one step
// and is whole or absent after a reload, a closed tab or a crash. Entries are read once at the start
// and kept in memory; every write is saved before it returns.
//
// The text: a first line "store 1", then one line per entry, "i KEY NUMBER" or "s KEY TEXT", with
// spaces, tabs, line ends and backslashes in keys and texts written \s \t \n \r \\.
//
// A browser that refuses its storage (private mode, storage turned off) leaves the game playing with
// what it has in memory, and the page says that progress will not be kept; a full storage keeps the
// writes waiting and tries again as the desktop store does after a full disk. A text that cannot be
// read whole is kept aside under a key of its own ("...damaged-TIME") and what can be read of it is
// saved afresh.
//
// Cannot do: keep a commit trace (the kill test is the desktop's), or keep a second tab of the same page
// from saving over the first one's progress.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Store.h"

namespace rt {

class WebStore : public Store {
  public:
    // Reads the store saved under `storageKey`.
    static std::unique_ptr<Store> Open(const std::string& storageKey, const LogSink& log);

    // The store's text and back (Read returns false when some line could not be read; what could is
    // in `entries`).
    static std::string Write(const std::map<std::string, StoreEntry, std::less<>>& entries);
    static bool Read(std::string_view text, std::map<std::string, StoreEntry, std::less<>>& entries);

    WebStore(std::string storageKey, LogSink log) : key_(std::move(storageKey)), log_(std::move(log)) {}

    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetEntries(const std::vector<StoreEntry>& entries) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<StoreEntry> Entries() override;
    bool Flush() override;
    size_t Unsaved() const override { return unsaved_.size() + (clearUnsaved_ ? 1 : 0); }

  private:
    void Changed(std::string_view key);
    bool Save();

    std::string key_;
    LogSink log_;
    std::map<std::string, StoreEntry, std::less<>> entries_;
    std::set<std::string, std::less<>> unsaved_;
    bool clearUnsaved_ = false;
    int lastTrouble_ = 0;  // what the last failed save met (1 refused, 2 full), said once each time it starts
};

}  // namespace rt
