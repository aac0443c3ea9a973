/*
 * Plays a battle once, or twice when the skip check is asked for. The check runs the same setup
 * with quiet frames stepped in full and then skipped, and compares state hashes, stale-view marks
 * and the JSON reports. What differs becomes text in the second report, so a caller sees it like
 * any other invariant violation.
 */
#include "sim/BattleRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/MemorySaves.h"
#include "sim/Battle.h"

namespace lumora::sim {

namespace {

// Back to a new game in the battle's folder: its files and the records kept in memory for it.
void EmptyFolder(const std::string& dir) {
    // Errors go into ec and are not reported; a folder that cannot be opened yields no entries.
    // The folder itself stays.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
    MemorySaves::Forget(dir);
}

// Both ways from the same new game; the skipping run's report, with any difference written
// into its violations.
BattleReport RunBothWays(const BattleSetup& setup) {
    BattleSetup plain = setup;
    plain.checkSkip = false;
    plain.skipQuietFrames = false;
    BattleSetup::StateTrace plainTrace;
    plain.trace = &plainTrace;
    BattleSetup skipping = plain;
    // Copied from the plain setup, so the two differ in skipping and in where they trace.
    skipping.skipQuietFrames = true;
    BattleSetup::StateTrace skipTrace;
    skipping.trace = &skipTrace;

    const BattleReport a = Battle(plain).Run();
    // The first battle takes the folder as it finds it, so it must already hold a new game for
    // both runs to start alike.
    EmptyFolder(setup.dataDir);
    BattleReport b = Battle(skipping).Run();

    std::vector<std::string> found;
    const size_t n = std::min(plainTrace.hashes.size(), skipTrace.hashes.size());
    for (size_t i = 0; i < n; ++i)
        if (plainTrace.hashes[i] != skipTrace.hashes[i]) {
            found.push_back(fmt::format("skip-check: the game's state differs from frame {} (plain) / {} (skipping)",
                                        plainTrace.hashes[i].first, skipTrace.hashes[i].first));
            // The first difference is enough, as later frames build on it.
            break;
        }
    if (found.empty() && plainTrace.hashes.size() != skipTrace.hashes.size())
        found.push_back(fmt::format("skip-check: {} eventful frames plain, {} skipping", plainTrace.hashes.size(),
                                    skipTrace.hashes.size()));
    for (const BattleSetup::StateTrace* t : {&plainTrace, &skipTrace})
        if (t->staleViewFrame >= 0)
            found.push_back(fmt::format("skip-check: the board view kept over quiet frames is stale at frame {} ({})",
                                        t->staleViewFrame, t == &plainTrace ? "plain" : "skipping"));
    // Compared before the findings are added to b, which would otherwise make the reports differ
    // by themselves.
    if (a.ToJson().dump() != b.ToJson().dump())
        found.push_back("skip-check: the battle's report differs between the plain and the skipping run");
    for (std::string& f : found) b.invariantViolations.push_back(std::move(f));
    return b;
}

}  // namespace

BattleReport RunBattle(const BattleSetup& setup) {
    if (setup.checkSkip) return RunBothWays(setup);
    return Battle(setup).Run();
}

}  // namespace lumora::sim
