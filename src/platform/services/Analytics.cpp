/*
 * Keeps each event's name in memory, then appends its line to MemoryFiles when that is active, or
 * else to the file on disk.
 */
#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/MemoryFiles.h"

namespace lumora {

LocalAnalytics::LocalAnalytics(std::string filePath, const Clock* clock) : path_(std::move(filePath)), clock_(clock) {}

void LocalAnalytics::CustomEvent(const std::string& name) {
    // Comes first, so events() lists the name even with an empty path or a failed append.
    events_.push_back(name);
    if (path_.empty()) return;
    nlohmann::json j{{"event", name}, {"ticks", clock_ ? clock_->LocalTicks() : 0}};
    if (MemoryFiles::Active()) {
        MemoryFiles::Append(path_, j.dump() + "\n");
        return;
    }
    // Opened and closed for each event, so earlier lines are already handed over if the game later
    // crashes.
    if (std::FILE* f = std::fopen(path_.c_str(), "a")) {
        const std::string line = j.dump() + "\n";
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    } else {
        Log::Warn("usage statistics: cannot append to '{}'", path_);
    }
}

}  // namespace lumora
