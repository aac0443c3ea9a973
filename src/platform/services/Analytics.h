#pragma once
#include <string>
#include <vector>

namespace lumora {

// Usage statistics: named custom events.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CustomEvent(const std::string& name) = 0;
};

// Appends each event as one JSON line {"event": name, "ticks": local ticks} to a file in the
// data folder; nothing leaves the machine. Only a regular file is written (a FIFO or device in its
// place is refused at once, and said once in the log). Keeps the names of the run's events for tests.
class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(std::string filePath, const class Clock* clock);
    void CustomEvent(const std::string& name) override;
    const std::vector<std::string>& events() const { return events_; }

private:
    std::string path_;
    const Clock* clock_;
    std::vector<std::string> events_;
    bool warned_ = false;
};

}  // namespace lumora
