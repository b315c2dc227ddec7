/*
 * Splits a whole script into lines up front and hands them out one by one through a cursor.
 */
#include "platform/automation/CommandLines.h"

#include <fstream>
#include <sstream>

namespace wt {

ScriptLines::ScriptLines(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline removes only the \n, so text with \r\n endings would leave a \r on each command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
    }
}

std::unique_ptr<ScriptLines> ScriptLines::FromFile(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    // Opening a folder as a stream can succeed on Linux and then read as an empty script.
    if (std::filesystem::is_directory(file, code)) {
        error = file.string() + " is a folder, not a script";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_unique<ScriptLines>(text.str());
}

std::optional<std::string> ScriptLines::Take() {
    if (exhausted()) return std::nullopt;
    return lines_[next_++];
}

}  // namespace wt
