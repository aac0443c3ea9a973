// Reading a save file of N entries (decrypt, parse, index) grows linearly with N: the reported
// complexity is O(N). Beside it, the JSON library's own parse into the same insertion-ordered
// object, whose every insert searches the keys before it: O(N^2), measured to 16k keys only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchDir.h"
#include "data/GameManager.h"
#include "data/SaveEnvelope.h"
#include "data/SaveStore.h"
#include "platform/io/AtomicFile.h"

namespace {

std::string Entries(int64_t n) {
    std::string text = "{";
    for (int64_t i = 0; i < n; ++i)
        text += (i ? ",\"Level_" : "\"Level_") + std::to_string(n - i) + "\":{\"stars\":3,\"complete\":true}";
    return text + "}";
}

void BM_InspectSaveFile(benchmark::State& state) {
    const std::string dir = MakeBenchDir();
    if (dir.empty()) {
        state.SkipWithError("cannot create a folder");
        return;
    }
    lumora::GameManager::ResetForTests(dir);
    const auto& settings = lumora::GameManager::saveSettings;
    const std::string path = lumora::SaveStore::PathOf("SaveFile", settings);
    lumora::WriteFileAtomic(path, *lumora::SaveEnvelope::Seal(Entries(state.range(0)), settings.password));
    for (auto _ : state) {
        auto c = lumora::SaveStore::Inspect(path, settings.password);
        if (c.entries.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("not every entry read");
        benchmark::DoNotOptimize(c);
    }
    state.SetComplexityN(state.range(0));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_InspectSaveFile)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LibraryOrderedParse(benchmark::State& state) {
    const std::string text = Entries(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryOrderedParse)->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
