// lumora-save-loop DIR: the game's own save path in a loop, for scripts/kill-test. Loads the
// records from DIR as the game does, then forever: raises the coins by one, saves the game
// record, and every fourth round marks one more outfit owned and saves the (larger) catalog.
// After each save has returned it prints "<coin> <owned outfits>" on its own line, so whoever
// kills it knows which writes were complete.
#include <cstdio>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

// Calls fn on every outfit of the catalog, in its field order.
template <typename Fn>
void ForEachOutfit(Fn fn) {
    struct Visit {
        Fn& fn;
        void operator()(const char*, lumora::OutfitData& o) { fn(o); }
    } visit{fn};
    lumora::Outfits::Fields(lumora::GameManager::outfitData, visit);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lumora;
    if (argc != 2) {
        std::fputs("usage: lumora-save-loop DIR\n", stderr);
        return 2;
    }
    Log::SetStderrLevel(LogLevel::Error);
    if (auto err = GameManager::PrepareSaves(argv[1])) {
        std::fprintf(stderr, "lumora-save-loop: %s\n", err->c_str());
        return 1;
    }
    ManualClock clock;
    Engine engine(clock);  // the hero records draw their looks from the engine's generator
    GameManager::LoadAllRecords();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    auto owned = [] {
        int n = 0;
        ForEachOutfit([&](OutfitData& o) { n += o.unlocked; });
        return n;
    };
    for (long round = 0;; ++round) {
        GameManager::gameSaveData.coin += 1;
        GameManager::SaveGameData();
        if (round % 4 == 3) {
            bool changed = false;
            ForEachOutfit([&](OutfitData& o) {
                if (!changed && !o.unlocked) o.unlocked = changed = true;
            });
            if (!changed) ForEachOutfit([](OutfitData& o) { o.unlocked = false; });
            GameManager::SaveOutfitData();
        }
        if (SaveStore::PendingWrites() != 0) {
            std::fputs("lumora-save-loop: a save was not written\n", stderr);
            return 1;
        }
        std::printf("%d %d\n", GameManager::gameSaveData.coin, owned());
    }
}
