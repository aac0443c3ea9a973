/*
 * Turns command line arguments into a checked set of options, or into an error text or a help
 * request. Parse walks the arguments once, testing the form and range of each value as it meets
 * it, so a repeated option keeps its last value. Only after the walk does it test rules that span
 * several options and fill in defaults that depend on what was left out. Numbers must pass a
 * strict syntax check before the C library converts them.
 */
#include "sim/SimOptions.h"

#include <sched.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "sim/StrategyFactory.h"

namespace lumora::sim {

namespace {

// Numbers are written plainly: an optional minus, decimal digits, and for a real a fraction and
// an exponent. strtoll and strtod also take leading blanks, a plus and (strtod) hexadecimal, so a
// mistyped value such as " 1" or "0x1" would be read as something the user did not write.
bool Plain(const std::string& text, bool real) {
    // Both callers refuse empty text before coming here.
    size_t i = text[0] == '-' ? 1 : 0;
    // Moves the shared position past a run of digits and tells whether there was at least one. The
    // checks below each go on from where the last one stopped, so their order is the grammar.
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    const bool whole = digits();
    // An integer has to end here: "12" and "-12" pass, "1.5" and "1e3" don't.
    if (!real) return whole && i == text.size();
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    // Digits may be missing on one side of the point but not on both: "5." and ".5" pass, "." and
    // "-." don't.
    if (!whole && !fraction) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // Once the letter is there the exponent needs a digit, so "1e-3" passes and "1e" or "1e-"
        // is refused.
        if (!digits()) return false;
    }
    // Anything left over refuses the text, such as the unit in "30s".
    return i == text.size();
}

// The result is written only on success, so the caller's variable keeps its starting value when
// the text is refused.
bool ParseInt(const std::string& text, int64_t& out) {
    if (text.empty() || !Plain(text, false)) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but never resets it on success, so an error left by
    // some earlier call would make a good number look bad.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // A number beyond 64 bits, such as "9223372036854775808", sets errno and is refused instead of
    // being clamped to the largest value.
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseReal(const std::string& text, double& out) {
    if (text.empty() || !Plain(text, true)) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // nan and inf pass strtod and every comparison against a bound, so they are refused here.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

const char* SimOptions::Usage() {
    // The defaults and accepted names are typed out by hand here, so a change to them elsewhere
    // has to be repeated in this text.
    return "usage: lumora-sim (--level N | --levels A-B | --campaign [--levels A-B]) [--runs K]\n"
           "                  [--seed S] [--strategy NAME] [--memory 0..1] [--jobs N]\n"
           "                  [--attempts K] [--continues none|gems|videos] [--shop cards|all|none]\n"
           "                  [--data-dir DIR] [--save-progress] [--json] [--cap-seconds S] [--verbose]\n"
           "Plays battles in the headless engine with the real play scene and save store.\n"
           "  --strategy  random | perfect | human | greedy-powerups (default perfect)\n"
           "  --memory    human and greedy-powerups: chance a seen card is still remembered\n"
           "              after each turn (default 0.6)\n"
           "  --data-dir  where the saves live (default: a fresh temporary folder); without\n"
           "              --save-progress battles run in DIR/fresh-battle, emptied per battle\n"
           "  --save-progress  every battle on one persistent save in DIR, rewards kept\n"
           "  --json      one JSON object per battle, then {\"summary\": [...]}\n"
           "  --cap-seconds  game seconds after which a battle ends as a timeout (default 1800)\n"
           "  --jobs      worker processes (default: the cores available); the output is the same\n"
           "  --campaign  the road from a new game in order on one save (--runs K: K players);\n"
           "              default levels: the whole road\n"
           "  --attempts  campaign: battles a level may take before the player stalls (default 5)\n"
           "  --continues campaign: none, gems (2 a continue), videos (a video, else gems;\n"
           "              the default)\n"
           "  --shop      campaign: cards (coins on card upgrades and better equipment, the\n"
           "              default), all (that, then gems on the same offers), none\n"
           "  --no-skip   step every frame in full (quiet frames are stepped cheaply by default)\n"
           "  --check-skip  play each battle both ways, compare the game's state after every\n"
           "              event; a difference counts as an invariant violation\n"
           "  --state-digest  add to each battle's JSON a digest of the game's state after\n"
           "              every frame (slow): two builds that differ in it play differently\n";
}

// Counts the cores this process may run on, which an affinity mask can hold below the number in
// the machine. The result is at least 1.
int SimOptions::AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    // Reached when the mask can't be read, for instance on a machine with more cores than the set
    // has room for. The library may answer 0 when it doesn't know the count.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

const char* ShopPolicyName(ShopPolicy policy) {
    switch (policy) {
        case ShopPolicy::None: return "none";
        case ShopPolicy::Cards: return "cards";
        case ShopPolicy::All: return "all";
    }
    // With no default case the compiler can warn when a new policy isn't named above; this line
    // only serves a value outside the enum.
    return "?";
}

const char* ContinuePolicyName(ContinuePolicy policy) {
    switch (policy) {
        case ContinuePolicy::None: return "none";
        case ContinuePolicy::Gems: return "gems";
        case ContinuePolicy::Videos: return "videos";
    }
    return "?";
}

// Expects the arguments without the program name, since the first one is already read as an
// option. An empty result means either that the help flag was set, with the error text untouched,
// or that the error text holds the reason. Both pointers may be null. The help flag is never
// cleared here, so the caller must start it at false.
std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string* error, bool* help) {
    SimOptions o;
    // Zero can't come from the user, as --jobs starts at 1, so it marks the option as absent until
    // the end.
    o.jobs = 0;  // not given yet
    auto fail = [error](std::string why) -> std::optional<SimOptions> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const std::string levelRange = "from 1 to " + std::to_string(kMaxLevel);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, which lets "--seed -5" work but also
        // makes "--data-dir --json" name a folder "--json". Moving the index on keeps the loop
        // from reading the value as an option. At the end of the list the output stays empty, and
        // messages then show ''.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help ends the parse at once, so later mistakes go unreported, while a mistake before it
        // is reported instead of the help.
        if (a == "--help" || a == "-h") {
            if (help) *help = true;
            return std::nullopt;
        } else if (a == "--level") {
            int64_t n = 0;
            // The order of the tests matters: the value must be fetched before it is parsed, and
            // the range is checked in 64 bits so that the narrowing to int below can't change the
            // number.
            if (!value(v) || !ParseInt(v, n) || n < 1 || n > kMaxLevel)
                return fail("--level needs a level number " + levelRange + ", got '" + v + "'");
            o.firstLevel = o.lastLevel = static_cast<int>(n);
            o.levelsGiven = true;
        } else if (a == "--levels") {
            if (!value(v)) return fail("--levels needs a range A-B");
            // The first minus splits the range, so "3-7" gives 3 and 7. "-3-7" leaves an empty
            // left side, which ParseInt refuses, and "3--7" gives an upper end of -7, which fails
            // the order test.
            const size_t dash = v.find('-');
            int64_t lo = 0, hi = 0;
            if (dash == std::string::npos || !ParseInt(v.substr(0, dash), lo) || !ParseInt(v.substr(dash + 1), hi) ||
                lo < 1 || hi < lo || hi > kMaxLevel)
                return fail("--levels needs a range A-B with 1 <= A <= B <= " + std::to_string(kMaxLevel) + ", got '" +
                            v + "'");
            o.firstLevel = static_cast<int>(lo);
            o.lastLevel = static_cast<int>(hi);
            o.levelsGiven = true;
        } else if (a == "--runs") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 1 || n > kMaxRuns)
                return fail("--runs needs a count from 1 to " + std::to_string(kMaxRuns) + ", got '" + v + "'");
            o.runs = static_cast<int>(n);
        } else if (a == "--seed") {
            int64_t n = 0;
            // Within 2^53 of zero, a double can hold every integer exactly.
            if (!value(v) || !ParseInt(v, n) || n < -kMaxSeedMagnitude || n > kMaxSeedMagnitude)
                return fail("--seed needs an integer from -2^53 to 2^53, got '" + v + "'");
            o.seed = n;
        } else if (a == "--strategy") {
            if (!value(v) || !IsStrategyName(v)) return fail("--strategy needs one of: " + StrategyNames());
            o.strategy = v;
        } else if (a == "--memory") {
            double m = 0;
            if (!value(v) || !ParseReal(v, m) || m < 0.0 || m > 1.0)
                return fail("--memory needs a number from 0 to 1, got '" + v + "'");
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
            // Zero is refused here, unlike for --memory, where both ends of the range are valid.
            if (!value(v) || !ParseReal(v, s) || s <= 0.0 || s > kMaxCapSeconds)
                return fail("--cap-seconds needs a number of seconds above 0 and at most 1000000, got '" + v + "'");
            o.gameSecondsCap = s;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--no-skip") {
            o.skipQuietFrames = false;
        } else if (a == "--check-skip") {
            o.checkSkip = true;
        } else if (a == "--state-digest") {
            o.stateDigest = true;
        } else if (a == "--jobs") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 1 || n > kMaxJobs)
                return fail("--jobs needs a count from 1 to " + std::to_string(kMaxJobs) + ", got '" + v + "'");
            o.jobs = static_cast<int>(n);
        } else if (a == "--campaign") {
            o.campaign = true;
        } else if (a == "--attempts") {
            int64_t n = 0;
            if (!value(v) || !ParseInt(v, n) || n < 1 || n > kMaxAttempts)
                return fail("--attempts needs a count from 1 to " + std::to_string(kMaxAttempts) + ", got '" + v + "'");
            o.attempts = static_cast<int>(n);
        } else if (a == "--continues") {
            if (!value(v)) return fail("--continues needs none, gems or videos");
            // The spellings match those of ContinuePolicyName, so a name it returns for a policy
            // can be given back as a value.
            if (v == "none")
                o.continues = ContinuePolicy::None;
            else if (v == "gems")
                o.continues = ContinuePolicy::Gems;
            else if (v == "videos")
                o.continues = ContinuePolicy::Videos;
            else
                return fail("--continues needs none, gems or videos, got '" + v + "'");
        } else if (a == "--shop") {
            if (!value(v)) return fail("--shop needs cards, all or none");
            if (v == "cards")
                o.shop = ShopPolicy::Cards;
            else if (v == "all")
                o.shop = ShopPolicy::All;
            else if (v == "none")
                o.shop = ShopPolicy::None;
            else
                return fail("--shop needs cards, all or none, got '" + v + "'");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Combinations are tested after the loop so that the order in which the options were typed
    // makes no difference.
    if (o.checkSkip && (o.campaign || o.saveProgress))
        return fail("--check-skip plays every battle twice from a new game: leave out --campaign and --save-progress");
    if (o.campaign) {
        if (o.saveProgress) return fail("--campaign keeps its own save: leave out --save-progress");
        // The flag, not the range itself, tells whether the user chose levels: "--campaign
        // --levels 5-9" keeps 5 to 9, and "--campaign" alone gets the whole road.
        if (!o.levelsGiven) {
            o.firstLevel = 1;
            o.lastLevel = kMaxLevel;  // the road ends where the level records end
        }
    } else if (!o.levelsGiven) {
        return fail("give --level N, --levels A-B or --campaign");
    }
    // The cores are counted only when --jobs was left out and the other options have passed.
    if (o.jobs == 0) o.jobs = AvailableCores();
    return o;
}

}  // namespace lumora::sim
