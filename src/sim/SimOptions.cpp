#include "sim/SimOptions.h"

#include <cerrno>
#include <cstdlib>

#include "sim/StrategyFactory.h"

namespace lumora::sim {

namespace {

bool ParseInt(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

const char* SimOptions::Usage() {
    return "usage: lumora-sim (--level N | --levels A-B) [--runs K] [--seed S] [--strategy NAME]\n"
           "                  [--memory 0..1] [--data-dir DIR] [--save-progress] [--json]\n"
           "                  [--cap-seconds S] [--verbose]\n"
           "Plays battles in the headless engine with the real play scene and save store.\n"
           "  --strategy  random | perfect | human | greedy-powerups (default perfect)\n"
           "  --memory    human and greedy-powerups: chance a seen card is still remembered\n"
           "              after each turn (default 0.6)\n"
           "  --data-dir  where the saves live (default: a fresh temporary folder); without\n"
           "              --save-progress battles run in DIR/fresh-battle, emptied per battle\n"
           "  --save-progress  every battle on one persistent save in DIR, rewards kept\n"
           "  --json      one JSON object per battle, then {\"summary\": [...]}\n"
           "  --cap-seconds  game seconds after which a battle ends as a timeout (default 1800)\n";
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string* error, bool* help) {
    SimOptions o;
    bool haveLevels = false;
    auto fail = [error](std::string why) -> std::optional<SimOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            if (help) *help = true;
            return std::nullopt;
        } else if (a == "--level") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 1) return fail("--level needs a level number from 1");
            o.firstLevel = o.lastLevel = static_cast<int>(n);
            haveLevels = true;
        } else if (a == "--levels") {
            if (!value(v)) return fail("--levels needs a range A-B");
            const size_t dash = v.find('-');
            int64_t lo = 0, hi = 0;
            if (dash == std::string::npos || !ParseInt(v.substr(0, dash), lo) || !ParseInt(v.substr(dash + 1), hi) ||
                lo < 1 || hi < lo)
                return fail("--levels needs a range A-B with 1 <= A <= B, got '" + v + "'");
            o.firstLevel = static_cast<int>(lo);
            o.lastLevel = static_cast<int>(hi);
            haveLevels = true;
        } else if (a == "--runs") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 1) return fail("--runs needs a count from 1");
            o.runs = static_cast<int>(n);
        } else if (a == "--seed") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n)) return fail("--seed needs an integer");
            o.seed = n;
        } else if (a == "--strategy") {
            if (!value(v) || !IsStrategyName(v)) return fail("--strategy needs one of: " + StrategyNames());
            o.strategy = v;
        } else if (a == "--memory") {
            double m = 0;
            if (!value(v) || !ParseReal(v, m) || m < 0.0 || m > 1.0) return fail("--memory needs a number from 0 to 1");
            o.memory = m;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--save-progress") {
            o.saveProgress = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--cap-seconds") {
            double s = 0;
            if (!value(v) || !ParseReal(v, s) || s <= 0.0) return fail("--cap-seconds needs a positive number");
            o.gameSecondsCap = s;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if (!haveLevels) return fail("give --level N or --levels A-B");
    return o;
}

}  // namespace lumora::sim
