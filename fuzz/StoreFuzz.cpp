// Any bytes as a player's store file: opening it never crashes and never gives up on saving. Whatever
// the file was (sound, damaged, not a database at all), the store that opens takes a checked write
// that reads back after it is closed and opened again, and that second opening finds a sound file.

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("tiko-fuzz-store-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

// The game uses SQLite from one thread only; without its locks the fuzzer runs a good deal faster.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder(), ignored);
    {
        std::ofstream out(Folder() / "store.sqlite3", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> said;
    const rt::LogSink log = [&said](std::string_view line) { said.emplace_back(line); };
    {
        auto store = rt::OpenStore(Folder().string(), log);
        FUZZ_CHECK(store != nullptr);
        store->SetEntries({{"Estrellas", true, 42, {}}, {"EstrellasCK", false, 0, "check"}});
        store->SetString("Idioma", "fr");
        FUZZ_CHECK(store->GetInt("Estrellas", -1) == 42 && store->GetString("Idioma") == "fr");
        FUZZ_CHECK(store->Unsaved() == 0);
    }
    said.clear();
    auto again = rt::OpenStore(Folder().string(), log);
    for (const std::string& line : said) std::fprintf(stderr, "the second opening said: %s\n", line.c_str());
    FUZZ_CHECK(said.empty());
    FUZZ_CHECK(again->GetInt("Estrellas", -1) == 42 && again->GetString("EstrellasCK") == "check" &&
               again->GetString("Idioma") == "fr");
    return 0;
}
