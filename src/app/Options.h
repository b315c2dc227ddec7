#pragma once
#include <optional>
#include <string>
#include <vector>

namespace washtown {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool development = false;
    std::optional<int> frames;
    std::optional<unsigned> seed;
    std::string dataDirectory;
};

struct ParseResult {
    Options options;
    bool showHelp = false;
    std::string error;  // set when the command line is not understood
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace washtown
