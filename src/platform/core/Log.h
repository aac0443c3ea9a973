#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace lumora {

enum class LogLevel { Info, Warning, Error };

// The game's debug log. Lines go to every registered sink; by default stderr shows warnings
// and errors only, so the game's chatty debug lines do not flood a terminal.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(const std::string& line) { Emit(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Emit(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Emit(LogLevel::Error, line); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warn(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Err(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Emit(LogLevel level, const std::string& line);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Minimum level written to stderr (LUMORA_LOG=info shows everything).
    static void SetStderrLevel(LogLevel level);
    // No lines on stderr at all (fuzz targets, which read millions of broken files); sinks still
    // receive every line.
    static void SetStderrEnabled(bool enabled);
};

// Collects every line written while it is alive; tests search it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& exactLine) const;
    void Clear() { lines_.clear(); }

private:
    int token_;
    std::vector<std::string> lines_;
};

}  // namespace lumora
