// Cost of one SaveGameData: read the file, replace the entry, encrypt with a fresh IV and key,
// write a temporary file, fsync, rename, fsync the folder. It runs after every currency change.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchDir.h"
#include "data/GameManager.h"

namespace {

void BM_SaveGameData(benchmark::State& state) {
    const std::string dir = MakeBenchDir();
    if (dir.empty()) {
        state.SkipWithError("cannot create a folder");
        return;
    }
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
