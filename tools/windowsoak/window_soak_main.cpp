// lumora-window-soak: the real game in a real window, played by a seeded random player for a
// given time, printing the process's memory as it goes. The player taps buttons that can be
// tapped (shop packs, the test store's Buy, outfits, weapons, card upgrades, level doors, cards
// in battle), keeps the balances high enough for purchases to go through, and leaves out the
// buttons that quit the game or open links. Run it under xvfb-run for a windowed run without a
// display; a line every --every seconds gives the resident memory and what the window keeps.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/GameManager.h"
#include "economy/LocalAdService.h"
#include "economy/LocalTestStore.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataDir.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Button.h"
#include "scenes/Scenes.h"

namespace {

using namespace lumora;

constexpr const char* kUsage =
    "usage: lumora-window-soak --data-dir DIR [--seconds S] [--every S] [--seed N] [--sheet-budget-mb M]\n"
    "  plays the game in a window with random taps for S seconds (default 600) on the saves in DIR,\n"
    "  printing the resident memory every S seconds (default 10); M: the decoded sheets kept\n"
    "  (default the game's own budget)\n";

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

size_t CountObjects(const GameObject& o) {
    size_t n = 1;
    for (const auto& c : o.children()) n += CountObjects(*c);
    return n;
}

bool Excluded(const std::string& name) {
    // Quitting ends the run; the link buttons start other programs.
    for (const char* n : {"QuitButton", "RateUsButton", "StorePageButton", "ShareButton"})
        if (name == n) return true;
    return false;
}

bool ParseNumber(const char* s, long lo, long hi, long& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (!*s || *end || errno || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long seconds = 600, every = 10, seed = 1, budgetMb = -1;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = v != nullptr;
        if (a == "--seconds") ok = ok && ParseNumber(v, 1, 86400, seconds);
        else if (a == "--every") ok = ok && ParseNumber(v, 1, 3600, every);
        else if (a == "--seed") ok = ok && ParseNumber(v, 0, 1L << 30, seed);
        else if (a == "--sheet-budget-mb") ok = ok && ParseNumber(v, 0, 1L << 20, budgetMb);
        else if (a == "--data-dir" && ok) dataDir = v;
        else ok = false;
        if (!ok) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        ++i;
    }
    if (dataDir.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (auto err = PrepareDataDir(dataDir)) {
        std::fprintf(stderr, "lumora-window-soak: %s\n", err->c_str());
        return 1;
    }
    if (auto err = GameManager::PrepareSaves(dataDir)) {
        std::fprintf(stderr, "lumora-window-soak: %s\n", err->c_str());
        return 1;
    }
    SdlApp::Options o;
    o.dataDir = dataDir;
    o.assetsRoot = LUMORA_DEFAULT_ASSETS_DIR;
    SdlApp app(o);
    std::string err;
    if (!app.Open(&err)) {
        std::fprintf(stderr, "lumora-window-soak: %s\n", err.c_str());
        return 2;
    }
    if (budgetMb >= 0) app.renderer().textures().SetBudget(static_cast<size_t>(budgetMb) << 20);
    std::printf("lumora-window-soak: renderer %s, sheet budget %zu MB\n", app.rendererName().c_str(),
                budgetMb >= 0 ? static_cast<size_t>(budgetMb) : TextureCache::kDefaultBudgetBytes >> 20);
    Engine& engine = app.engine();
    InstallLocalAdService(engine);
    InstallLocalTestStore(engine);
    Scenes::RegisterAll(engine);
    engine.LoadSceneNow(Scenes::kMenu);

    std::mt19937 rng(static_cast<unsigned>(seed));
    long taps = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    std::printf("%8s %10s %8s %8s %8s %8s %9s %8s %6s\n", "seconds", "rss_kb", "taps", "objects", "labels", "sheets",
                "sheet_kb", "coins", "gems");
    double nextReport = 0;
    while (elapsed() < static_cast<double>(seconds) && !app.quitRequested()) {
        if (elapsed() >= nextReport) {
            size_t objects = 0;
            for (const auto& r : engine.roots()) objects += CountObjects(*r);
            std::printf("%8.0f %10ld %8ld %8zu %8zu %8zu %9zu %8d %6d\n", elapsed(), ResidentKb(), taps, objects,
                        app.renderer().texts().LabelCount(), app.renderer().textures().TextureCount(),
                        app.renderer().textures().TextureBytes() / 1024, GameManager::gameSaveData.coin,
                        GameManager::gameSaveData.gem);
            std::fflush(stdout);
            nextReport += static_cast<double>(every);
        }
        // Enough to buy anything, so most taps on a price go through.
        if (GameManager::gameSaveData.coin < 100000) GameManager::gameSaveData.coin = 1000000;
        if (GameManager::gameSaveData.gem < 1000) GameManager::gameSaveData.gem = 10000;
        std::vector<Button*> buttons;
        for (const auto& r : engine.roots()) r->GetComponentsInChildren<Button>(buttons);
        std::vector<Button*> live;
        for (Button* b : buttons)
            if (b->interactable && !Excluded(b->gameObject()->name)) live.push_back(b);
        if (!live.empty()) {
            Button* b = live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
            const Rect r = b->gameObject()->WorldRect();
            app.PushMouseTap(app.CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
            ++taps;
        }
        // A player's pace: a tap about every third of a second, frames in real time between.
        for (int f = 0; f < 20 && !app.quitRequested(); ++f) app.Frame();
    }
    std::printf("lumora-window-soak: %ld taps in %.0f s, resident %ld kB at the end\n", taps, elapsed(), ResidentKb());
    return 0;
}
