/*
 * Writes log lines to stderr, subject to a switch and a minimum level, and passes every line to
 * the registered sinks whatever those settings are. One state, created on first use and reached
 * through State(), holds the settings and the sinks. LogCapture is itself a sink: it registers on
 * construction, stores lines while it lives and unregisters on destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace lumora {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int next = 1;
    LogLevel stderrLevel = LogLevel::Warning;
    bool envRead = false;
    bool stderrEnabled = true;
};

LogState& State() {
    static LogState state;
    if (!state.envRead) {
        state.envRead = true;
        if (const char* v = std::getenv("LUMORA_LOG"); v && std::strcmp(v, "info") == 0) {
            state.stderrLevel = LogLevel::Info;
        }
    }
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Emit(LogLevel level, const std::string& line) {
    LogState& s = State();
    if (s.stderrEnabled && level >= s.stderrLevel) {
        std::fprintf(stderr, "lumora: %s%s\n", Prefix(level), line.c_str());
    }
    // Copy so a sink may remove itself while being called.
    auto sinks = s.sinks;
    // Tokens only grow and the map is ordered by them, so sinks run in the order they were added.
    for (auto& [token, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int token = s.next++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) { State().sinks.erase(token); }

// State() reads LUMORA_LOG on its first call, before this assignment, so a level set here
// overrides the environment.
void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

LogCapture::LogCapture()
    : token_(Log::AddSink([this](LogLevel, const std::string& line) { lines_.push_back(line); })) {}

// The sink captured this object's address, so it must be removed before lines_ goes away.
LogCapture::~LogCapture() { Log::RemoveSink(token_); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& exactLine) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l == exactLine) ++n;
    return n;
}

}  // namespace lumora
