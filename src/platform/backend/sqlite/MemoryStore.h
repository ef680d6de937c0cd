#pragma once
// A store that lives in memory only: for tools and benchmarks of game logic, and the last resort
// when no store file can be made. Same rules as the file store (an entry has one type; Entries
// ordered by key bytes, as SQLite's BINARY collation orders them).

#include <map>
#include <string>
#include <variant>

#include "platform/Store.h"

namespace rt {

class MemoryStore : public Store {
  public:
    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetEntries(const std::vector<StoreEntry>& entries) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<StoreEntry> Entries() override;

  private:
    std::map<std::string, std::variant<long long, std::string>, std::less<>> entries_;
};

}  // namespace rt
