#pragma once
#include <cstdint>
#include <utility>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "sim/BattleReport.h"
#include "sim/SimOptions.h"
#include "sim/Strategy.h"

namespace lumora {
class Engine;
}

namespace lumora::sim {

// A tap the simulator made: the frame it was made on (frames stepped since the play scene was
// loaded) and the canvas point, so the same taps can be fed to the play scene again.
struct TapRecord {
    long frame = 0;
    Vec2 pos{};
};

struct BattleSetup {
    int level = 1;
    int64_t seed = 1;
    std::string strategy = "perfect";
    double memory = 0.6;
    // The save folder of this battle, as the caller prepared it (empty for a new game, or the
    // persistent save).
    std::string dataDir;
    std::string assetsRoot;
    double gameSecondsCap = 1800.0;
    // The clock's start; by default derived from the seed (StartTicksForSeed).
    std::optional<int64_t> startTicks;
    // Before the battle, spend the save's coins on card upgrades as a player would (the
    // cheapest attack card first, while the coins last).
    bool spendCoins = false;
    // Called once the records are loaded, before the level is entered (a campaign's shopping).
    std::function<void(Engine&)> beforeEntering;
    // Called once the play scene is built, before its first frame (tests set up the scene here).
    std::function<void(Engine&)> afterSceneLoad;
    // How a defeat is continued; unset: as the strategy says (gems when it takes continues).
    // Videos installs the game's local advertising service, so the lose popup's "Watch video"
    // shows the real rewarded video, which the player watches to the end and collects.
    std::optional<ContinuePolicy> continues;
    // When set, every tap is appended here.
    std::vector<TapRecord>* taps = nullptr;
    // When set, the battle is played by the strategy this makes from the strategy seed instead
    // of the named one (tests drive situations no shipped strategy seeks out).
    std::function<std::unique_ptr<Strategy>(int32_t seed)> makeStrategy;
    // Quiet frames (nothing but presentation moves) are stepped cheaply; false: every frame in
    // full. Either way the battle, its report and its save are the same.
    bool skipQuietFrames = true;
    // Play the battle both ways (emptying `dataDir` between them) and compare; a difference is
    // reported in the skipping run's invariant violations.
    bool checkSkip = false;
    // When set, the game's state hash after every frame that was not quiet, and the first frame
    // at which the board view kept over quiet frames differed from a fresh look (-1: none).
    struct StateTrace {
        std::vector<std::pair<long, uint64_t>> hashes;
        long staleViewFrame = -1;
    };
    StateTrace* trace = nullptr;
    // Fold the game's state hash after every frame, quiet or not, into the report's
    // stateDigest: two builds that play a battle the same way, down to every moving picture,
    // give the same digest (slow: for checking a change to the engine or the scene).
    bool stateDigest = false;
};

// Plays one battle in a fresh headless engine with the real play scene: the save records are
// loaded from `dataDir` (new-game defaults where missing) the way the first scene of a run loads
// them, the level is entered the way level select's play button enters it, and the strategy
// plays until the win or lose popup shows (or the game-time cap passes: a timeout).
BattleReport RunBattle(const BattleSetup& setup);

}  // namespace lumora::sim
