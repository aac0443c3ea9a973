/*
 * Records each event's name in memory, then appends it as a JSON line to the in-memory files when
 * those are active, otherwise to disk. An empty path keeps names only; a null clock writes ticks
 * 0.
 */
#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/FileAppend.h"
#include "platform/io/MemoryFiles.h"

namespace lumora {

LocalAnalytics::LocalAnalytics(std::string filePath, const Clock* clock) : path_(std::move(filePath)), clock_(clock) {}

void LocalAnalytics::CustomEvent(const std::string& name) {
    events_.push_back(name);
    if (path_.empty()) return;
    nlohmann::json j{{"event", name}, {"ticks", clock_ ? clock_->LocalTicks() : 0}};
    if (MemoryFiles::Active()) {
        MemoryFiles::Append(path_, j.dump() + "\n");
        return;
    }
    std::string error;
    // The append comes before the warned_ test, so later events are still tried after a failure.
    if (!AppendToRegularFile(path_, j.dump() + "\n", &error) && !warned_) {
        warned_ = true;  // once: the statistics are not worth a line per event
        Log::Warn("usage statistics are not kept: {}", error);
    }
}

}  // namespace lumora
