#pragma once
// Reads whatever can still be read from a store file that is damaged (or that may not be written):
// every row of the entries table that SQLite can still reach, page by page, stepping over the parts
// that fail. A row whose type text is broken is kept when its value says plainly what it is (an
// integer or a text); when a key appears twice (a damaged key index lets a write add a second row),
// the later row is kept. A file whose header is broken is read through a copy with the header's fixed
// fields written back. Rows on pages the tree no longer reaches (a destroyed interior page) are read
// from the pages themselves. Nothing is ever written to the file itself.

#include <string>
#include <vector>

#include "platform/Store.h"

namespace rt {

struct SalvagedRows {
    std::vector<StoreEntry> entries;  // ordered by key
    bool tableFound = false;          // the file still shows an entries table of the store's shape
    int unreadableParts = 0;          // stretches of the table that could not be read
    int badRows = 0;                  // rows read but unusable (no text key, a value of no known kind)
    int repairedRows = 0;             // rows kept although their type text was broken
    int duplicateRows = 0;            // older rows of a key that appears twice
    int looseRows = 0;                // rows read from pages the table's tree no longer reached
};

SalvagedRows SalvageStoreFile(const std::string& path);

// Keys the store keeps for itself (the write probe), never handed to the game.
inline constexpr const char* kStoreProbeKey = "\x01store-probe";

}  // namespace rt
