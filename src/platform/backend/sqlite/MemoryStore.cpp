/*
 * Keeps entries in one ordered map from key to either a 64-bit integer or a string, so the last
 * write to a key decides its type as well as its value. The getters give the fallback both for a
 * missing key and for one that holds the other type. Bulk writes go through the single setters.
 */
#include "platform/backend/sqlite/MemoryStore.h"

namespace rt {

bool MemoryStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

int MemoryStore::GetInt(std::string_view key, int fallback) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    const long long* value = std::get_if<long long>(&found->second);
    // Integers get in only through SetInt, which takes an int, so narrowing here loses nothing.
    return value ? static_cast<int>(*value) : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    entries_.insert_or_assign(std::string(key), static_cast<long long>(value));
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
}

// Merges into what is there: keys not listed stay, and a key listed twice keeps its later value.
void MemoryStore::SetEntries(const std::vector<StoreEntry>& entries) {
    for (const StoreEntry& e : entries) {
        if (e.isInt)
            SetInt(e.key, static_cast<int>(e.intValue));
        else
            SetString(e.key, e.stringValue);
    }
}

void MemoryStore::DeleteKey(std::string_view key) {
    const auto found = entries_.find(key);
    // Erased by iterator, since the map's erase by key takes no string_view before C++23.
    if (found != entries_.end()) entries_.erase(found);
}

void MemoryStore::DeleteAll() {
    entries_.clear();
}

std::vector<StoreEntry> MemoryStore::Entries() {
    std::vector<StoreEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, value] : entries_) {
        StoreEntry entry;
        entry.key = key;
        if (const long long* number = std::get_if<long long>(&value)) {
            // isInt is not set here: this relies on a new StoreEntry starting out as an integer.
            entry.intValue = *number;
        } else {
            entry.isInt = false;
            entry.stringValue = std::get<std::string>(value);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::unique_ptr<Store> CreateMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace rt
