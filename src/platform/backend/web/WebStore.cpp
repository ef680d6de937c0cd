/*
 * Keeps the entries in a map and saves them by writing the whole map out as one text. Getters look
 * only at the map. Setters and deletions change it, mark the change in unsaved_ or clearUnsaved_,
 * then call Save. The marks are cleared only once the page has accepted the text, so a failed
 * write stays counted and goes out with the next Save, from a later change or from Flush.
 */
#include "platform/backend/web/WebStore.h"

#include <chrono>
#include <cstdlib>

#include "platform/backend/BackendLog.h"
#include "platform/backend/web/WebBrowser.h"

namespace rt {
namespace {

constexpr std::string_view kHeader = "store 1";

// Escapes what the format uses as separators, so a raw space or line end in an entry line is never
// part of a key or text. The backslash is escaped too, or a text that itself holds \s would come
// back as a space.
void Escape(std::string_view text, std::string& out) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ' ':
                out += "\\s";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

// Undoes Escape. Gives false for a backslash with nothing after it or with an unknown letter; out
// then holds only the part read so far.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 's':
                out += ' ';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

std::string WebStore::Write(const std::map<std::string, StoreEntry, std::less<>>& entries) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, e] : entries) {
        text += e.isInt ? "i " : "s ";
        Escape(key, text);
        text += ' ';
        if (e.isInt)
            text += std::to_string(e.intValue);
        else
            Escape(e.stringValue, text);
        text += '\n';
    }
    return text;
}

bool WebStore::Read(std::string_view text, std::map<std::string, StoreEntry, std::less<>>& entries) {
    const size_t first = text.find('\n');
    bool whole = text.substr(0, first) == kHeader;
    // With a wrong first line, or no text at all, entries is left untouched.
    if (!whole) return false;
    std::string_view rest = first == std::string_view::npos ? std::string_view{} : text.substr(first + 1);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (end == std::string_view::npos) whole = false;  // cut short: its last line has no end
        // Spaces inside a key are escaped, so the first one from index 2 on ends the key. In "i
        // my\sbest 42" it is at index 10: the key is the 8 characters from index 2, read as "my
        // best", and the value starts at 11.
        const size_t space = line.find(' ', 2);
        StoreEntry e;
        if (line.size() < 3 || (line[0] != 'i' && line[0] != 's') || line[1] != ' ' ||
            space == std::string_view::npos || !Unescape(line.substr(2, space - 2), e.key) || e.key.empty()) {
            // A bad line costs only itself: the lines after it are still read.
            whole = false;
            continue;
        }
        const std::string_view value = line.substr(space + 1);
        if (line[0] == 'i') {
            const std::string digits(value);
            char* stop = nullptr;
            e.intValue = std::strtoll(digits.c_str(), &stop, 10);
            // The number must fill the rest of the line: for "12x" strtoll stops at the x and the
            // line is refused.
            if (digits.empty() || *stop != '\0') {
                whole = false;
                continue;
            }
        } else {
            e.isInt = false;
            if (!Unescape(value, e.stringValue)) {
                whole = false;
                continue;
            }
        }
        std::string key = e.key;
        // A key met twice keeps its last value. The key is copied out beforehand because e is
        // moved in this same call.
        entries.insert_or_assign(std::move(key), std::move(e));
    }
    return whole;
}

std::unique_ptr<Store> WebStore::Open(const std::string& storageKey, const LogSink& log) {
    const LogSink say = log ? log : LogSink([](std::string_view line) { BackendLog::Line(line); });
    int refused = 0;
    char* saved = tw_store_load(storageKey.c_str(), &refused);
    if (refused) {
        say("The browser refuses this page its storage: progress is kept in memory and lost when the page closes");
        tw_storage_notice("refused");
        return CreateMemoryStore();
    }
    auto store = std::make_unique<WebStore>(storageKey, say);
    if (!saved) return store;
    const std::string text(saved);
    std::free(saved);
    // Read fills the map directly even when it returns false, so the steps below already have the
    // readable entries in the store.
    if (Read(text, store->entries_)) return store;

    // Damaged: the text stays aside as it was, what could be read goes into a fresh store.
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string aside = storageKey + ".damaged-" + std::to_string(now);
    // This comes before the Save below, which overwrites the text under the store's own key.
    tw_store_save(aside.c_str(), text.data(), static_cast<int>(text.size()));
    say("Store " + storageKey + " was damaged; kept as " + aside + "; saved " + std::to_string(store->entries_.size()) +
        " entries into a fresh store");
    // Reading marks nothing as unsaved, and Save returns early when nothing is. The flag makes
    // Unsaved() 1, so the text is written.
    store->clearUnsaved_ = true;
    store->Save();
    return store;
}

void WebStore::Changed(std::string_view key) {
    // For a deletion the key is already gone from entries_; its name here is what makes Save write
    // the text without it.
    unsaved_.emplace(key);
    Save();
}

bool WebStore::Save() {
    if (Unsaved() == 0) return true;
    const std::string text = Write(entries_);
    const int trouble = tw_store_save(key_.c_str(), text.data(), static_cast<int>(text.size()));
    if (trouble == 0) {
        unsaved_.clear();
        clearUnsaved_ = false;
        if (lastTrouble_ != 0) log_("Store " + key_ + " saved again");
        lastTrouble_ = 0;
        return true;
    }
    // Told only when the kind of trouble changes: results 2, 2, 1 give two messages, and a success
    // resets it so that the next failure is told again.
    if (trouble != lastTrouble_) {
        log_(trouble == 2 ? "The browser's storage is full: " + std::to_string(Unsaved()) +
                                " entries wait in memory and are tried again"
                          : "The browser refused to save progress: " + std::to_string(Unsaved()) +
                                " entries wait in memory and are tried again");
        tw_storage_notice(trouble == 2 ? "full" : "refused");
    }
    lastTrouble_ = trouble;
    return false;
}

bool WebStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

int WebStore::GetInt(std::string_view key, int fallback) {
    const auto found = entries_.find(key);
    // An entry of the other kind counts as absent and gives the fallback, though HasKey says true
    // for it.
    return found != entries_.end() && found->second.isInt ? static_cast<int>(found->second.intValue) : fallback;
}

std::string WebStore::GetString(std::string_view key, std::string_view fallback) {
    const auto found = entries_.find(key);
    return found != entries_.end() && !found->second.isInt ? found->second.stringValue : std::string(fallback);
}

void WebStore::SetInt(std::string_view key, int value) {
    SetEntries({StoreEntry{std::string(key), true, value, {}}});
}

void WebStore::SetString(std::string_view key, std::string_view value) {
    SetEntries({StoreEntry{std::string(key), false, 0, std::string(value)}});
}

void WebStore::SetEntries(const std::vector<StoreEntry>& entries) {
    for (const StoreEntry& e : entries) {
        StoreEntry kept = e;
        // A larger number is cut to its low 32 bits before it is kept: 4294967301 becomes 5.
        if (kept.isInt) kept.intValue = static_cast<int>(kept.intValue);  // an int entry, as SetInt keeps it
        entries_.insert_or_assign(e.key, std::move(kept));
        unsaved_.insert(e.key);
    }
    // One Save after the loop, so the entries of a call reach the storage together, in one text.
    Save();
}

void WebStore::DeleteKey(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    Changed(key);
}

void WebStore::DeleteAll() {
    entries_.clear();
    // Names still waiting no longer matter once everything is deleted: three waiting changes
    // become the single one that clearUnsaved_ counts.
    unsaved_.clear();
    clearUnsaved_ = true;
    Save();
}

std::vector<StoreEntry> WebStore::Entries() {
    std::vector<StoreEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, e] : entries_) out.push_back(e);
    return out;
}

bool WebStore::Flush() {
    return Save();
}

std::unique_ptr<Store> OpenStore(const std::string& dataDirectory, const LogSink& log, const std::string& commitTrace) {
    if (!commitTrace.empty()) BackendLog::Line("The browser's store keeps no commit trace");
    // One store per data directory, as on the desktop.
    return WebStore::Open("store:" + dataDirectory, log);
}

}  // namespace rt
