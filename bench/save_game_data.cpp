// Cost of one SaveGameData: read the file, replace the entry, encrypt with a fresh IV and key,
// write a temporary file, fsync, rename, fsync the folder. It runs after every currency change.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameManager.h"

namespace {

void BM_SaveGameData(benchmark::State& state) {
    // LUMORA_BENCH_DIR picks the disk to measure on; the default is the temp folder.
    const char* base = std::getenv("LUMORA_BENCH_DIR");
    std::string tmpl = (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().c_str()) /
                        "lumora-bench-XXXXXX")
                           .string();
    const char* made = ::mkdtemp(tmpl.data());
    if (!made) {
        state.SkipWithError("cannot create a folder");
        return;
    }
    const std::string dir = made;
    lumora::GameManager::ResetForTests(dir);
    lumora::GameManager::LoadGameData();
    int coin = 0;
    for (auto _ : state) {
        lumora::GameManager::gameSaveData.coin = ++coin;
        lumora::GameManager::SaveGameData();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
