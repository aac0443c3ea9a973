// The game's entry point: checks the data folder and the save password, then opens the window
// at the splash screen (or a level, for developers), or renders a screenshot and quits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "economy/LocalAdService.h"
#include "economy/LocalTestStore.h"
#include "frontend/LevelButton.h"
#include "frontend/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataDir.h"
#include "platform/io/DataDirLock.h"
#include "platform/io/FileRead.h"
#include "scenes/BackgroundPause.h"
#include "scenes/Scenes.h"
#include "sim/ScreenJson.h"

#ifdef LUMORA_HAVE_SDL
#include "platform/sdl/SdlApp.h"
#endif

namespace {

using namespace lumora;

// What Parse made of the command line. A non-empty error means parsing stopped at that argument,
// so the other fields hold only what came before it. main looks at help first: "--help --bogus"
// prints the usage and exits with 0, while "--bogus --help" stops at the first word and exits with
// 2.
struct Args {
    int level = 0;  // 0 = start at the splash screen
    std::string screenshot;
    // Read only together with a screenshot path; at the fixed 1/60 s step, 180 frames make 3
    // seconds of game time.
    int frames = 180;
    std::string dataDir;
    bool fullscreen = false;
    bool help = false;
    std::string error;
};

const char* kUsage =
    "usage: lumora [--level N] [--screenshot FILE [--frames N]] [--data-dir DIR] [--fullscreen]\n"
    "  --level N          open level N directly (developer switch)\n"
    "  --screenshot FILE  render N frames (default 180) without waiting for the display, write a PNG, quit\n"
    "  --data-dir DIR     keep saves and settings in DIR (default $LUMORA_DATA_DIR or ~/.local/share/lumora)\n"
    "  --fullscreen       start in full screen (F11 toggles)\n"
    "Without a display, run under xvfb-run, or set SDL_VIDEODRIVER=offscreen with --screenshot.\n";

// Accepts a whole decimal number from 0 to 1,000,000 and leaves out untouched on failure.
bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // strtol leaves end at the first character it did not use, so "12x" is refused at the x. An
    // empty string also leaves *end at zero, hence the separate s[0] test. A number too big for
    // long comes back as LONG_MAX and fails the upper bound, which also keeps the cast to int
    // exact.
    if (!s[0] || *end || v < 0 || v > 1'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option. Gives null when
        // the option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--fullscreen") {
            a.fullscreen = true;
        } else if (arg == "--level" || arg == "--frames") {
            const char* v = value();
            int n = 0;
            // ParseInt lets 0 through, but level 0 already means "start at the splash screen", so
            // the lower bound is 1 here.
            if (!v || !ParseInt(v, n) || n < 1) {
                a.error = arg + " needs a whole number of at least 1";
                return a;
            }
            (arg == "--level" ? a.level : a.frames) = n;
        } else if (arg == "--screenshot" || arg == "--data-dir") {
            const char* v = value();
            if (!v || !*v) {
                a.error = arg + " needs a path";
                return a;
            }
            (arg == "--screenshot" ? a.screenshot : a.dataDir) = v;
        } else {
            a.error = "unknown option '" + arg + "'";
            return a;
        }
    }
    return a;
}

// The stage folder that holds a level's record (levels are numbered across stages).
int StageOfLevel(const std::string& assetsRoot, int level) {
    // Probes the folders upwards and takes the first one holding the level's file; 0 means that no
    // stage from 1 to 99 has it.
    for (int stage = 1; stage <= 99; ++stage) {
        const std::string path = assetsRoot + "/Levels/Stage_" + std::to_string(stage) + "/Level_" +
                                 std::to_string(level) + ".json";
        if (FileExists(path)) return stage;  // a regular file: opening a FIFO would wait
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto startTime = std::chrono::steady_clock::now();
    Args args = Parse(argc, argv);
    if (args.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.error.empty()) {
        std::fprintf(stderr, "lumora: %s\n%s", args.error.c_str(), kUsage);
        return 2;
    }

    const std::string dataDir = args.dataDir.empty() ? DefaultDataDir() : args.dataDir;
    // A folder that cannot be used is said on screen, not only here (a game started from a
    // launcher has no terminal): the run plays with its saves in memory and ends with status 1.
    std::unique_ptr<DataDirLock> lock;
    std::string unusableFolder;
    if (auto err = PrepareDataDir(dataDir)) {
        std::fprintf(stderr, "lumora: %s\n", err->c_str());
        if (auto perr = GameManager::PrepareSavesInMemory(dataDir, *err)) {
            std::fprintf(stderr, "lumora: %s\n", perr->c_str());
            return 1;
        }
        unusableFolder = *err;
    } else {
        std::string lockError;
        lock = DataDirLock::Acquire(dataDir, &lockError);
        if (!lock) {
            std::fprintf(stderr, "lumora: %s\n", lockError.c_str());
            return 1;
        }
        if (auto perr = GameManager::PrepareSaves(dataDir)) {
            std::fprintf(stderr, "lumora: %s\n", perr->c_str());
            return 1;
        }
    }
    // Writes that never reached the disk (a full disk to the end) make the run a failure; the
    // last try is at the end.
    auto unsaved = [&unusableFolder](int status) {
        if (!unusableFolder.empty()) {
            std::fprintf(stderr, "lumora: nothing of this run was kept: %s\n", unusableFolder.c_str());
            return status == 0 ? 1 : status;
        }
        if (SaveStore::RetryPendingWrites(GameManager::saveSettings) == 0) return status;
        std::fprintf(stderr, "lumora: %d save file(s) could not be written; the last progress is lost\n",
                     SaveStore::PendingWrites());
        return status == 0 ? 1 : status;
    };
    const char* envAssets = std::getenv("LUMORA_ASSETS_DIR");
    const std::string assetsRoot = envAssets && *envAssets ? envAssets : LUMORA_DEFAULT_ASSETS_DIR;

    std::string firstScene = Scenes::kSplash;
    if (args.level > 0) {
        const int stage = StageOfLevel(assetsRoot, args.level);
        if (stage == 0) {
            std::fprintf(stderr, "lumora: level %d has no level record under %s/Levels\n", args.level,
                         assetsRoot.c_str());
            return 1;
        }
        LevelManager::currentStage = stage - 1;
        GameManager::currentLevel = args.level;
        firstScene = Scenes::kPlay;
    }

#ifdef LUMORA_HAVE_SDL
    SdlApp::Options o;
    o.dataDir = dataDir;
    o.assetsRoot = assetsRoot;
    o.startTime = startTime;
    o.fullscreen = args.fullscreen;
    // A player's window fits the screen, comes back at the size it was left and needs a display
    // that shows it (not SDL's fallback that shows nothing); a screenshot keeps the canvas's
    // exact 540x960.
    o.fitToDisplay = o.rememberSize = o.requireDisplay = args.screenshot.empty();
    if (!args.screenshot.empty()) {
        o.vsync = false;
        o.fixedFrameSeconds = 1.0 / 60.0;  // N frames are N/60 s of game time, so shots repeat
    }
    o.onBackground = PauseForBackground;
    o.testQuery = [numbers = sim::CardNumbers{}](Engine& engine, const std::string&) mutable {
        return sim::ScreenJson(engine, numbers);
    };
    SdlApp app(o);
    std::string err;
    if (!app.Open(&err)) {
        std::fprintf(stderr, "lumora: %s\n", err.c_str());
        return 2;
    }
    auto setup = [&](Engine& engine) {
        InstallLocalAdService(engine);
        LocalTestStore& store = InstallLocalTestStore(engine);
#ifdef __EMSCRIPTEN__
        store.SetNotice(LocalTestStore::kBrowserNotice);  // often a phone: not a desktop
#else
        (void)store;
#endif
        Scenes::RegisterAll(engine);
        engine.LoadSceneNow(firstScene);  // its definitions holder loads the save records
        if (args.level > 0) {
            // As the level popup's play button does: use the level's record, or start one.
            if (SaveStore::KeyExists(GameManager::LevelKey(args.level), GameManager::saveSettings))
                GameManager::LoadLevelData(args.level);
            else
                GameManager::SaveLevelCoins(args.level, LevelButton::CoinsAmount(), 1);
        }
    };
    if (!args.screenshot.empty()) {
        const bool ok = app.RunFramesAndScreenshot(args.frames, args.screenshot, setup);
        if (ok) std::printf("lumora: %d frames rendered, first frame after %.0f ms, screenshot %s\n", args.frames,
                            app.firstFrameSeconds() * 1000.0, args.screenshot.c_str());
        return unsaved(ok ? 0 : 1);
    }
    return unsaved(app.Run(setup));
#else
    (void)startTime;
    (void)unsaved;
    std::fprintf(stderr, "lumora: this build has no window backend (SDL2 was not found at configure time)\n");
    return 2;
#endif
}
