// lumora-sim: plays battles in the headless engine with the real play scene and save store, as
// fast as the machine allows, and reports each battle and a summary per level. See docs/sim.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/SaveStore.h"
#include "platform/core/Log.h"
#include "sim/Simulation.h"

// Standard output carries only the report, so JSON can be piped, while errors and the timing line
// go to standard error. The exit code is 0 for a good run or for help, 1 for rule violations or
// unwritten saves, 2 for bad options or a failed preparation, and 3 for an incomplete run.
int main(int argc, char** argv) {
    using namespace lumora;
    using namespace lumora::sim;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    bool help = false;
    auto options = SimOptions::Parse(args, &error, &help);
    if (!options) {
        // Parse comes back empty both for a help request and for bad arguments, and this flag is
        // what tells them apart.
        if (help) {
            std::fputs(SimOptions::Usage(), stdout);
            return 0;
        }
        std::fprintf(stderr, "lumora-sim: %s\n%s", error.c_str(), SimOptions::Usage());
        return 2;
    }
    // The game's debug lines and warnings would drown the report; errors still show.
    Log::SetStderrLevel(options->verbose ? LogLevel::Warning : LogLevel::Error);

    const char* assets = std::getenv("LUMORA_ASSETS_DIR");
    // A variable that is set but empty counts as unset, so the built-in directory is used.
    Simulation simulation(*options, assets && *assets ? assets : LUMORA_DEFAULT_ASSETS_DIR);
    if (!simulation.Prepare(&error)) {
        std::fprintf(stderr, "lumora-sim: %s\n", error.c_str());
        return 2;
    }

    // The clock starts after Prepare, so the rates measure the battles and not the setup.
    const auto started = std::chrono::steady_clock::now();
    const bool json = options->json;
    // In JSON mode each battle becomes one line as its report arrives. In table mode the callback
    // prints nothing and the figures appear only in the summaries.
    const auto summaries = simulation.Run([json](const BattleReport& r) {
        if (json) {
            const std::string line = r.ToJson().dump() + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& s : summaries) list.push_back(s.ToJson());
        nlohmann::ordered_json out;
        out["summary"] = std::move(list);
        std::string line = out.dump() + "\n";
        if (options->campaign) {
            nlohmann::ordered_json players = nlohmann::ordered_json::array();
            for (const auto& c : simulation.campaigns()) players.push_back(c.ToJson());
            nlohmann::ordered_json campaign;
            campaign["campaign"] = std::move(players);
            line += campaign.dump() + "\n";
        }
        std::fwrite(line.data(), 1, line.size(), stdout);
    } else {
        std::fputs(SummaryTable(summaries).c_str(), stdout);
        if (options->campaign) {
            std::fputs("\ncampaign\n", stdout);
            std::fputs(CampaignTable(simulation.campaigns()).c_str(), stdout);
        }
    }
    const int n = simulation.battlesRun();
    // Frames stepped in full are the cost that counts: the quiet ones are skipped cheaply.
    const long quiet = simulation.quietFramesRun();
    const long full = simulation.fullFramesRun();
    // Rates fall back to 0 when no time was measured, which avoids a division by zero. With 50
    // battles in 4 s it prints 12.5 battles/s.
    std::fputs(fmt::format("lumora-sim: {} battle(s), {} frames in {:.2f} s wall clock: {:.1f} battles/s, {:.0f} "
                           "frames/s; {} quiet, {} frames stepped in full\n",
                           n, simulation.framesRun(), wall, wall > 0 ? n / wall : 0.0,
                           wall > 0 ? simulation.framesRun() / wall : 0.0, quiet, full)
                   .c_str(),
               stderr);
    // Tested after the report is printed, so an incomplete run still shows its finished battles.
    // It also comes before the checks below, so code 3 wins over code 1.
    if (!simulation.failure().empty()) {
        std::fprintf(stderr, "lumora-sim: the run is incomplete: %s\n", simulation.failure().c_str());
        return 3;
    }
    int violations = 0;
    for (const auto& s : summaries) violations += s.battlesWithViolations;
    if (const int failed = SaveStore::FailedWrites(); failed > 0) {
        std::fprintf(stderr, "lumora-sim: %d save(s) could not be written (see the errors above)\n", failed);
        return 1;
    }
    return violations > 0 ? 1 : 0;
}
