/*
 * Folds battle reports into running sums for a level, then derives the means from those sums for a
 * JSON object and for a text table. Rates and means are worked out only on output, so reports can
 * be added at any time and an empty summary gives 0 for them.
 */
#include "sim/LevelSummary.h"

#include <fmt/format.h>

#include <cmath>

namespace lumora::sim {

namespace {
// Rounds to three decimals, halves away from zero: 2 wins in 3 battles give 0.667.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

void LevelSummary::Add(const BattleReport& r) {
    ++battles;
    if (r.Won()) ++wins;
    stars += r.stars;
    turns += r.turns;
    gameSeconds += r.gameSeconds;
    ++outcomes[r.outcome];
    if (!r.invariantViolations.empty()) ++battlesWithViolations;
    // A battle without a limit leaves the sums and their divisor alone, so it can't drag the mean
    // limit down. The kind kept is that of the last limited battle added.
    if (r.limitKind != "none") {
        limitKind = r.limitKind;
        limits += r.limit;
        limitsUsed += r.LimitUsed();
        ++battlesWithLimit;
    }
}

nlohmann::ordered_json LevelSummary::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["strategy"] = strategy;
    j["battles"] = battles;
    j["wins"] = wins;
    j["win_rate"] = Round3(WinRate());
    j["mean_stars"] = Round3(MeanStars());
    j["mean_turns"] = Round3(MeanTurns());
    j["mean_game_seconds"] = Round3(MeanGameSeconds());
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    // Writing zeros first gives these keys a fixed order and keeps them present when an outcome
    // never happened. The next loop overwrites the counts in place and appends any other outcome
    // after them.
    for (const char* k : {"win", "lose-hp", "lose-time", "lose-turns", "timeout"}) o[k] = 0;
    for (const auto& [k, n] : outcomes) o[k] = n;
    j["outcomes"] = std::move(o);
    j["battles_with_violations"] = battlesWithViolations;
    j["limit_kind"] = limitKind;
    j["mean_limit"] = Round3(MeanLimit());
    j["mean_limit_used"] = Round3(MeanLimitUsed());
    return j;
}

std::string SummaryTable(const std::vector<LevelSummary>& levels) {
    std::string out = fmt::format("{:>5}  {:<16} {:>7} {:>8} {:>6} {:>7} {:>9} {:>8} {:>10} {:>17}\n", "level",
                                  "strategy", "battles", "win rate", "stars", "turns", "game s", "timeouts",
                                  "violations", "limit used");
    for (const LevelSummary& s : levels) {
        // A level without timeouts has no such entry, and the summary is const, so the entry is
        // looked up rather than created; the row then shows 0.
        auto t = s.outcomes.find("timeout");
        const std::string limit = s.limitKind == "none" ? std::string("-")
                                  : fmt::format("{:.1f} of {:.1f} {}", s.MeanLimitUsed(), s.MeanLimit(),
                                                s.limitKind == "time" ? "s" : "turns");
        // The win rate takes 7 columns plus the percent sign, which together fill the 8 of its
        // heading.
        out += fmt::format("{:>5}  {:<16} {:>7} {:>7.1f}% {:>6.2f} {:>7.1f} {:>9.1f} {:>8} {:>10} {:>17}\n", s.level,
                           s.strategy, s.battles, 100.0 * s.WinRate(), s.MeanStars(), s.MeanTurns(),
                           s.MeanGameSeconds(), t == s.outcomes.end() ? 0 : t->second, s.battlesWithViolations,
                           limit);
    }
    return out;
}

}  // namespace lumora::sim
