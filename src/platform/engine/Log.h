#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: every line goes to stderr, to the log file once one is set,
// and to any capture that is open. Texts are exact; callers format them.
namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Appends to this file from now on; an unopenable file is reported and skipped.
void SetFile(const std::filesystem::path& path);
// Silences stderr (tests keep their output readable; captures still see all).
void SetEcho(bool echo);
}  // namespace Log

// Collects every line written while it lives (nestable). Tests read `lines`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsText(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
};

}  // namespace wt
