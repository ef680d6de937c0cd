#include "platform/backend/sqlite/SqliteSalvage.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/backend/sqlite/SqliteStatement.h"

namespace rt {
namespace {

// Bounds on the work spent stepping over damage: the table of a real store holds a few hundred rows, and
// a file damaged into a maze must not keep the game from starting.
constexpr long long kLargestSkip = 1 << 20;  // rowids jumped over at most, from one damaged stretch
constexpr long long kLookupsPerGap = 1 << 12;
// A damaged record can claim a payload of gigabytes; each read of it makes SQLite set out room for its
// chain of pages, so even a bounded number of reads took most of a minute: the salvage stops after this
// long and keeps what it read.
constexpr std::chrono::seconds kLongestSalvage{2};
constexpr long long kSteps = 20000;          // rows read, in all (a damaged tree can lead round in circles)
constexpr int kInstructionsPerCheck = 1000;  // SQLite's own work, counted in its virtual machine's steps
constexpr long long kChecks = 5000;          // ... so at most 5 million of them

long long Plus(long long a, long long b) {
    return a > std::numeric_limits<long long>::max() - b ? std::numeric_limits<long long>::max() : a + b;
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// A read-only connection that trusts the file not to change (no locks, no journal): the damaged file
// is only read, and its journal is not ours to replay.
Connection OpenUnchanging(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* raw = nullptr;
    sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Reads on past a header that promises more pages than the file holds (a file cut short).
    if (raw) sqlite3_exec(raw, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    return Connection(raw);
}

// Whether the file shows the store's table with its three columns (another shape is not ours).
bool HasStoreTable(sqlite3* db) {
    std::string error;
    SqliteStatement info = SqliteStatement::Prepare(db, "PRAGMA table_info(entries)", error);
    if (!info.valid()) return false;
    const char* expected[] = {"key", "type", "value"};
    size_t count = 0;
    while (info.Step() == SQLITE_ROW) {
        if (count >= std::size(expected) || info.ColumnText(1) != expected[count]) return false;
        ++count;
    }
    return count == std::size(expected);
}

struct Row {
    long long rowid;
    StoreEntry entry;
};

class Reader {
  public:
    Reader(sqlite3* db, SalvagedRows& out, std::chrono::steady_clock::time_point deadline)
        : out_(out), deadline_(deadline) {
        std::string error;
        scan_ = SqliteStatement::Prepare(
            db, "SELECT rowid, key, type, value FROM entries NOT INDEXED WHERE rowid > ?1 ORDER BY rowid", error);
        lookup_ = SqliteStatement::Prepare(
            db, "SELECT rowid, key, type, value FROM entries NOT INDEXED WHERE rowid = ?1", error);
    }

    void ReadAll() {
        if (!scan_.valid() || !lookup_.valid()) {
            ++out_.unreadableParts;
            return;
        }
        long long after = std::numeric_limits<long long>::min();
        for (;;) {
            const std::optional<long long> stopped = Scan(after);
            if (!stopped) return;  // the table read to its end
            ++out_.unreadableParts;
            // Find where the table can be read again: jump further each time, then look up the rowids of
            // the stretch jumped over one by one (rows on sound pages within it are still reachable).
            const long long from = *stopped;
            long long skip = 1;
            std::optional<long long> resumed;
            while (skip <= kLargestSkip && !resumed && steps_ > 0) {
                if (Scannable(Plus(from, skip))) resumed = Plus(from, skip);
                skip *= 2;
            }
            const long long gapEnd = resumed ? *resumed : Plus(from, kLargestSkip);
            for (long long id = from, n = 0; id < gapEnd && n < kLookupsPerGap && steps_ > 0; ++n)
                LookUp(id = Plus(id, 1));
            if (!resumed || steps_ <= 0 || *resumed == std::numeric_limits<long long>::max()) return;
            after = *resumed;
        }
    }

    // Keeps the last row read of each key (the highest rowid: the later write).
    std::map<std::string, Row> rows;

  private:
    // Reads rows after `after` until the end (nothing) or an error (the last rowid read before it).
    std::optional<long long> Scan(long long after) {
        scan_.BindInt(1, after);
        long long last = after;
        int step = SQLITE_DONE;
        while (Spend() && (step = scan_.Step()) == SQLITE_ROW) last = Take(scan_);
        scan_.Reset();
        if (steps_ < 0) return last;
        if (step == SQLITE_DONE) return std::nullopt;
        return last == std::numeric_limits<long long>::min() ? 0 : last;
    }

    // Whether a read starting after `after` gets at least one step without an error.
    bool Scannable(long long after) {
        Spend();
        scan_.BindInt(1, after);
        const int step = scan_.Step();
        scan_.Reset();
        return step == SQLITE_ROW || step == SQLITE_DONE;
    }

    void LookUp(long long rowid) {
        Spend();
        lookup_.BindInt(1, rowid);
        if (lookup_.Step() == SQLITE_ROW) Take(lookup_);
        lookup_.Reset();
    }

    long long Take(SqliteStatement& s) {
        const long long rowid = s.ColumnInt(0);
        const int keyKind = s.ColumnType(1);
        const int valueKind = s.ColumnType(3);
        if (keyKind != SQLITE_TEXT || (valueKind != SQLITE_INTEGER && valueKind != SQLITE_TEXT)) {
            ++out_.badRows;
            return rowid;
        }
        Row row{rowid, {}};
        row.entry.key = s.ColumnText(1);
        if (row.entry.key == kStoreProbeKey) return rowid;
        // The value's own kind decides: a broken type text does not make an integer anything else.
        row.entry.isInt = valueKind == SQLITE_INTEGER;
        if (row.entry.isInt)
            row.entry.intValue = s.ColumnInt(3);
        else
            row.entry.stringValue = s.ColumnText(3);
        const std::string type = s.ColumnText(2);
        const bool typeMatches = type == (row.entry.isInt ? "int" : "string");
        auto [at, fresh] = rows.try_emplace(row.entry.key, row);
        if (!fresh) {
            ++out_.duplicateRows;
            if (at->second.rowid > rowid) return rowid;
            at->second = row;
        }
        if (!typeMatches) ++out_.repairedRows;
        return rowid;
    }

    // One step of the budget; once the time is up the budget is spent.
    bool Spend() {
        if (std::chrono::steady_clock::now() > deadline_) steps_ = 0;
        return --steps_ >= 0;
    }

    SalvagedRows& out_;
    const std::chrono::steady_clock::time_point deadline_;
    long long steps_ = kSteps;
    SqliteStatement scan_;
    SqliteStatement lookup_;
};

SalvagedRows ReadThrough(const std::string& path, std::chrono::steady_clock::time_point deadline) {
    SalvagedRows out;
    Connection db = OpenUnchanging(path);
    if (!db) return out;
    long long checks = kChecks;
    sqlite3_progress_handler(
        db.get(), kInstructionsPerCheck, [](void* left) { return --*static_cast<long long*>(left) < 0 ? 1 : 0; },
        &checks);
    if (!HasStoreTable(db.get())) return out;
    out.tableFound = true;
    Reader reader(db.get(), out, deadline);
    reader.ReadAll();
    for (auto& [key, row] : reader.rows) out.entries.push_back(std::move(row.entry));
    return out;
}

// The header fields that every store file has the same (the magic text, the file format versions of a
// rollback-journal file, the payload fractions) written back, with a page size when the stored one is
// impossible. Returns the copy's bytes, or nothing when the file is too short to hold a page.
std::optional<std::string> WithSoundHeader(std::string bytes, int pageSizeGuess) {
    if (bytes.size() < 512) return std::nullopt;
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::copy(std::begin(kMagic), std::end(kMagic), bytes.begin());
    const int stored = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const bool valid = stored == 1 || (stored >= 512 && (stored & (stored - 1)) == 0);
    if (!valid || pageSizeGuess) {
        const int size = pageSizeGuess ? pageSizeGuess : 4096;
        bytes[16] = static_cast<char>(size == 65536 ? 0 : (size >> 8) & 0xff);
        bytes[17] = static_cast<char>(size == 65536 ? 1 : size & 0xff);
    }
    bytes[18] = 1;
    bytes[19] = 1;
    bytes[20] = 0;  // no reserved space at the end of each page: the store never asks for any
    bytes[21] = 64;
    bytes[22] = 32;
    bytes[23] = 32;
    // A schema format or text encoding SQLite does not know makes the whole file unreadable; the store's
    // files have format 4 and UTF-8.
    auto field = [&bytes](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    auto setField = [&bytes](size_t at, unsigned value) {
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * (3 - i))) & 0xff);
    };
    if (field(44) < 1 || field(44) > 4) setField(44, 4);
    if (field(56) < 1 || field(56) > 3) setField(56, 1);
    return bytes;
}

int PageSizeOf(const std::string& bytes) {
    if (bytes.size() < 100) return 0;
    const int stored = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    if (stored == 1) return 65536;
    return stored >= 512 && (stored & (stored - 1)) == 0 ? stored : 0;
}

// Reading SQLite's page layout by hand, for the pages its tree no longer reaches. Every read is checked
// against the end of what it reads from.
class Bytes {
  public:
    Bytes(std::string_view data) : data_(data) {}
    bool Has(size_t at, size_t count) const { return at <= data_.size() && count <= data_.size() - at; }
    unsigned Byte(size_t at) const { return static_cast<unsigned char>(data_[at]); }
    unsigned Be16(size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    unsigned long Be32(size_t at) const { return static_cast<unsigned long>(Be16(at)) << 16 | Be16(at + 2); }
    // A variable-length integer as SQLite writes them (1 to 9 bytes); false when it runs past `end`.
    bool Varint(size_t& at, size_t end, unsigned long long& value) const {
        value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= end || at >= data_.size()) return false;
            const unsigned b = Byte(at++);
            if (i == 8) {
                value = value << 8 | b;
                return true;
            }
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return true;
        }
        return true;
    }
    std::string_view Slice(size_t at, size_t count) const { return data_.substr(at, count); }

  private:
    std::string_view data_;
};

// One column of a record: its value as the store reads it (text, or an integer), or nothing for any
// other kind (null, a real number, a blob).
struct Column {
    bool isText = false, isInt = false;
    std::string text;
    long long number = 0;
};

bool ReadColumn(const Bytes& page, unsigned long long type, size_t& body, size_t end, Column& out) {
    static constexpr int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const int n = kIntBytes[type];
        if (!page.Has(body, static_cast<size_t>(n)) || body + static_cast<size_t>(n) > end) return false;
        unsigned long long v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | page.Byte(body + static_cast<size_t>(i));
        if (n < 8 && (v >> (8 * n - 1)) & 1) v |= ~0ull << (8 * n);  // sign
        out.isInt = true;
        out.number = static_cast<long long>(v);
        body += static_cast<size_t>(n);
        return true;
    }
    if (type == 8 || type == 9) {
        out.isInt = true;
        out.number = type == 9 ? 1 : 0;
        return true;
    }
    if (type >= 13 && type % 2 == 1) {
        const size_t n = static_cast<size_t>((type - 13) / 2);
        if (!page.Has(body, n) || body + n > end) return false;
        out.isText = true;
        out.text = std::string(page.Slice(body, n));
        body += n;
        return true;
    }
    return false;  // null, real, blob: not one of the store's values
}

// The pages on the file's list of free pages: their bytes are what they held before they were freed,
// old rows that must not come back. Nothing when the list cannot be followed to its end.
std::optional<std::vector<bool>> FreePages(const Bytes& file, size_t pageSize, size_t pages) {
    std::vector<bool> free(pages + 1, false);
    unsigned long trunk = file.Be32(32);
    const unsigned long count = file.Be32(36);
    unsigned long seen = 0;
    while (trunk != 0) {
        if (trunk > pages || free[trunk]) return std::nullopt;
        free[trunk] = true;
        ++seen;
        const size_t at = (trunk - 1) * pageSize;
        const unsigned long leaves = file.Be32(at + 4);
        if (leaves > (pageSize - 8) / 4) return std::nullopt;
        for (unsigned long i = 0; i < leaves; ++i) {
            const unsigned long leaf = file.Be32(at + 8 + 4 * i);
            if (leaf == 0 || leaf > pages || free[leaf]) return std::nullopt;
            free[leaf] = true;
            ++seen;
        }
        trunk = file.Be32(at);
    }
    if (seen != count) return std::nullopt;
    return free;
}

// Rows on table pages that the tree no longer reaches (an interior page or the root itself destroyed):
// every page in use is looked at as SQLite lays out a table's leaf, and its cells of three columns (a text
// key, a text type, an integer or text value) are read as the store's rows. Keys already read through
// the tree are left as they were read; a key found twice here with two values is left out (which of
// them is the later one cannot be told).
void ReadLoosePages(const std::string& bytes, int pageSizeGuess, SalvagedRows& out) {
    const size_t pageSize = static_cast<size_t>(PageSizeOf(bytes) ? PageSizeOf(bytes) : pageSizeGuess);
    if (pageSize == 0 || bytes.size() < pageSize) return;
    const Bytes file(bytes);
    const size_t pages = bytes.size() / pageSize;
    const size_t usable = pageSize - file.Byte(20);
    if (usable < 480) return;
    const std::optional<std::vector<bool>> free = FreePages(file, pageSize, pages);
    if (!free) return;

    std::map<std::string, StoreEntry> known;
    for (const StoreEntry& e : out.entries) known.emplace(e.key, e);
    std::map<std::string, std::optional<StoreEntry>> found;  // no value: found twice, differently
    for (size_t page = 1; page <= pages; ++page) {
        if ((*free)[page]) continue;
        const size_t start = (page - 1) * pageSize;
        const size_t header = start + (page == 1 ? 100 : 0);
        if (file.Byte(header) != 0x0d) continue;  // not a table's leaf
        const unsigned cells = file.Be16(header + 3);
        if (header + 8 + 2 * static_cast<size_t>(cells) > start + usable) continue;
        for (unsigned c = 0; c < cells; ++c) {
            size_t at = start + file.Be16(header + 8 + 2 * c);
            const size_t end = start + usable;
            unsigned long long payload = 0, rowid = 0, headerSize = 0;
            if (at >= end || !file.Varint(at, end, payload) || !file.Varint(at, end, rowid)) continue;
            // A row too long for its page goes on in overflow pages: not one of the store's small rows.
            if (payload > usable - 35 || at + payload > end) continue;
            const size_t record = at, recordEnd = at + static_cast<size_t>(payload);
            if (!file.Varint(at, recordEnd, headerSize) || headerSize > payload) continue;
            size_t body = record + static_cast<size_t>(headerSize);
            std::vector<unsigned long long> types;
            while (at < record + headerSize && types.size() < 4) {
                unsigned long long type = 0;
                if (!file.Varint(at, record + static_cast<size_t>(headerSize), type)) break;
                types.push_back(type);
            }
            Column key, type, value;
            if (types.size() != 3 || !ReadColumn(file, types[0], body, recordEnd, key) ||
                !ReadColumn(file, types[1], body, recordEnd, type) ||
                !ReadColumn(file, types[2], body, recordEnd, value))
                continue;
            if (!key.isText || key.text.empty() || !type.isText || key.text == kStoreProbeKey) continue;
            if (known.count(key.text)) continue;
            StoreEntry entry{key.text, value.isInt, value.number, value.text};
            auto [it, fresh] = found.try_emplace(key.text, entry);
            if (!fresh && it->second &&
                (it->second->isInt != entry.isInt || it->second->intValue != entry.intValue ||
                 it->second->stringValue != entry.stringValue))
                it->second.reset();
        }
    }
    for (auto& [key, entry] : found) {
        if (!entry) {
            ++out.badRows;
            continue;
        }
        out.entries.push_back(*entry);
        ++out.looseRows;
    }
    std::sort(out.entries.begin(), out.entries.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
}

}  // namespace

SalvagedRows SalvageStoreFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const fs::path copy = fs::temp_directory_path(error) / ("store-salvage-" + std::to_string(::getpid()) + ".sqlite3");
    const auto deadline = std::chrono::steady_clock::now() + kLongestSalvage;
    auto readCopy = [&copy, deadline](const std::string& content) {
        {
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            if (!out) return SalvagedRows{};
        }
        return ReadThrough(copy.string(), deadline);
    };

    // SQLite writes whole pages: a file that ends inside one was cut short, and what SQLite would read
    // of that last page (the missing end as zeros) may be a changed value. Only whole pages are read.
    SalvagedRows best;
    if (const int page = PageSizeOf(bytes); page && bytes.size() % static_cast<size_t>(page) != 0) {
        bytes.resize(bytes.size() - bytes.size() % static_cast<size_t>(page));
        best = readCopy(bytes);
    } else {
        best = ReadThrough(path, deadline);
    }

    // A broken header can hide a sound table: when no table could be found, try again through copies with
    // the fixed fields restored, with the page size the file says and then with each other one it could
    // have. Only a file that still holds the table's definition (on its first page) is worth it.
    const bool definitionKept =
        std::string_view(bytes).substr(0, 65536).find("CREATE TABLE entries(") != std::string_view::npos;
    for (int guess : {0, 4096, 1024, 512, 2048, 8192, 16384, 32768, 65536}) {
        if (!definitionKept || best.tableFound) break;
        const std::optional<std::string> repaired = WithSoundHeader(bytes, guess);
        if (!repaired || *repaired == bytes) continue;
        SalvagedRows attempt = readCopy(*repaired);
        if (attempt.tableFound) best = std::move(attempt);
    }
    fs::remove(copy, error);
    if (best.tableFound) ReadLoosePages(bytes, 4096, best);
    return best;
}

}  // namespace rt
