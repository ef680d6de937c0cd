// Write latency of the file store under each journal mode and synchronous level: the store commits
// every write before returning, on the frame loop's thread, so a write must not stall a frame.
// Reports the median, 99th percentile and worst single write over a run long enough to include
// WAL checkpoints.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sqlite/SqliteStore.h"

namespace {

using Durability = rt::SqliteStore::Durability;
namespace fs = std::filesystem;

// Preferably in the working directory, on a real disk where a sync costs what it costs (the
// temporary directory may be in memory).
fs::path MakeDirectory() {
    for (const fs::path& base : {fs::current_path(), fs::temp_directory_path()}) {
        std::string pattern = (base / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) return pattern;
    }
    return {};
}

void StoreWrite(benchmark::State& state, Durability durability) {
    const fs::path dir = MakeDirectory();
    if (dir.empty()) {
        state.SkipWithError("cannot make a directory");
        return;
    }
    rt::SqliteStore::Opening opening = rt::SqliteStore::Open((dir / "store.sqlite3").string(), durability, {});
    if (!opening.store) {
        state.SkipWithError(opening.why.c_str());
        return;
    }
    rt::SqliteStore* store = opening.store.get();
    // The game's pattern: a few dozen keys, each value written with its check entry.
    std::vector<std::string> keys;
    for (int i = 0; i < 48; ++i) keys.push_back("Jugado_" + std::to_string(i));
    std::vector<double> millis;
    millis.reserve(static_cast<size_t>(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
        const auto start = std::chrono::steady_clock::now();
        if (i % 2 == 0)
            store->SetInt(key, i);
        else
            store->SetString(key + "_check", "Q2hlY2tFbnRyeVZhbHVlPQ==");
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++i;
    }
    opening.store.reset();
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["worst_ms"] = millis.back();
}

BENCHMARK_CAPTURE(StoreWrite, WalNormal, Durability::WalNormal)
    ->Iterations(3000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreWrite, WalFull, Durability::WalFull)
    ->Iterations(3000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreWrite, DeleteFull, Durability::DeleteFull)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
