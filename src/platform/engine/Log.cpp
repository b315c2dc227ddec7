/*
 * Sends each log line to stderr, to an optional file and to the registered captures. Info, Warning
 * and Error all go through Write, which holds the one mutex that also guards changes to the file,
 * the echo flag and the list of captures. A LogCapture registers itself when built and leaves the
 * list when destroyed.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace wt {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The length is passed along because a string_view need not end in a null character.
    if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (state.file.is_open()) {
        state.file << '[' << Prefix(level) << "] " << text << '\n';
        // Flushed line by line, so lines already logged are not left in the stream's buffer if the
        // process dies.
        state.file.flush();
    }
    for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    {
        // The lock ends with this block: Warning below takes the same mutex through Write, and
        // locking it twice on one thread is not allowed.
        std::lock_guard lock(state.mutex);
        if (state.file.is_open()) state.file.close();
        state.file.open(path, std::ios::app);
        if (state.file.is_open()) return;
    }
    Warning("Could not open the log file " + path.string());
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, which may be appending to this capture.
    std::lock_guard lock(State().mutex);
    std::erase(State().captures, this);
}

// Compares the whole line, where ContainsText accepts a part of it at any level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::ContainsText(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace wt
