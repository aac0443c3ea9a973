// lumora-save-loop DIR: the game's own save path in a loop, for scripts/kill-test. Loads the
// records from DIR as the game does, then forever: raises the coins by one, saves the game
// record, and every fourth round marks one more outfit owned and saves the (larger) catalog.
// After each save has returned it prints "<coin> <owned outfits>" on its own line, so whoever
// kills it knows which writes were complete.
//
// lumora-save-loop --wins DIR [--kill-after N]: a player winning one new level after another,
// through the game's own win path: enter the next level as level select does (its record, or a
// new one with a coin reward of 100 + its number and 1 gem), credit the first-win reward as the
// battle does (coins, gems, 2 hit points; nothing for a level already complete) and record the
// win (GameManager::RecordWin). It prints "write <file>" after every file write and "won <level>"
// once the win is recorded (the frame the player would see it). With --kill-after N it kills
// itself with SIGKILL right after its N-th write, so a script can aim a kill between any two;
// with --kill-after-win N, right after the N-th write that follows its first win. The writes a
// start-up makes depend on where the last run died, so only the second form lands on a chosen
// position of a round whatever came before.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"
#include "platform/io/AtomicFile.h"

namespace {

using namespace lumora;

// Calls fn on every outfit of the catalog, in its field order.
template <typename Fn>
void ForEachOutfit(Fn fn) {
    struct Visit {
        Fn& fn;
        void operator()(const char*, OutfitData& o) { fn(o); }
    } visit{fn};
    Outfits::Fields(GameManager::outfitData, visit);
}

int SaveLoop() {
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

// Writes since the first win of this run; negative until that win.
long writesSinceFirstWin = -1;

int WinLoop() {
    for (;;) {
        const int level = GameManager::gameSaveData.maxLevel;
        const std::string key = GameManager::LevelKey(level);
        if (SaveStore::KeyExists(key, GameManager::saveSettings))
            GameManager::LoadLevelData(level);
        else
            GameManager::SaveLevelCoins(level, 100 + level, 1);
        const LevelSaveData& record = GameManager::levelSaveData.value();
        if (!record.complete) {
            GameSaveData& s = GameManager::gameSaveData;
            s.coin = SaturatingAdd(s.coin, record.gold);
            s.gem = SaturatingAdd(s.gem, record.gem);
            s.playerHP = SaturatingAdd(s.playerHP, 2);
        }
        GameManager::RecordWin(level, 3);
        if (SaveStore::PendingWrites() != 0) {
            std::fputs("lumora-save-loop: a save was not written\n", stderr);
            return 1;
        }
        std::printf("won %d\n", level);
        if (writesSinceFirstWin < 0) writesSinceFirstWin = 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool wins = false;
    long killAfter = 0;
    long killAfterWin = 0;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--wins") {
            wins = true;
        } else if (a == "--kill-after" && i + 1 < argc) {
            killAfter = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--kill-after-win" && i + 1 < argc) {
            killAfterWin = std::strtol(argv[++i], nullptr, 10);
        } else if (dir.empty() && !a.empty() && a[0] != '-') {
            dir = a;
        } else {
            dir.clear();
            break;
        }
    }
    if (dir.empty() || killAfter < 0 || killAfterWin < 0) {
        std::fputs("usage: lumora-save-loop [--wins [--kill-after N | --kill-after-win N]] DIR\n", stderr);
        return 2;
    }
    Log::SetStderrLevel(LogLevel::Error);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (auto err = GameManager::PrepareSaves(dir)) {
        std::fprintf(stderr, "lumora-save-loop: %s\n", err->c_str());
        return 1;
    }
    if (wins) {
        SetAtomicWriteHook([killAfter, killAfterWin, writes = 0L](const std::string& path) mutable {
            std::printf("write %s\n", std::filesystem::path(path).filename().c_str());
            if (++writes == killAfter) ::raise(SIGKILL);
            if (writesSinceFirstWin >= 0 && ++writesSinceFirstWin == killAfterWin) ::raise(SIGKILL);
        });
    }
    ManualClock clock;
    Engine engine(clock);  // the hero records draw their looks from the engine's generator
    GameManager::LoadAllRecords();
    return wins ? WinLoop() : SaveLoop();
}
