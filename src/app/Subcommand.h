#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace washtown {

// A tool mode of the executable (`washtown prefs ...`, `washtown check-assets`).
// Each one registers itself from its own file with WASHTOWN_SUBCOMMAND.
struct Subcommand {
    const char* name;
    const char* usage;  // one line, shown in the help text
    int (*run)(const std::vector<std::string>& arguments);
};

bool RegisterSubcommand(const Subcommand& subcommand);
const Subcommand* FindSubcommand(const std::string& name);
const std::vector<Subcommand>& Subcommands();

// The arguments of the tools that print a log: `[--last N] [--data-dir DIR]`.
// --data-dir takes effect at once; false on anything else.
bool ParseLogArguments(const std::vector<std::string>& arguments, int& last);

// The whole of a tool that prints a recorded log (`washtown NAME [--last N]
// [--data-dir DIR]`): opens the log of type L without creating it and hands
// its last records, oldest first, to `print`. Exit 2 on bad arguments, 1 when
// there is no log or it cannot be read.
template <class L, class Print>
int PrintLog(const std::vector<std::string>& arguments, const char* name, Print print) {
    int last = -1;
    if (!ParseLogArguments(arguments, last)) {
        std::fprintf(stderr, "usage: washtown %s [--last N] [--data-dir DIR]\n", name);
        return 2;
    }
    std::string error;
    const auto log = L::Open(L::DefaultPath(), false, error);
    if (!log) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& record : log->Last(last, error)) print(record);
    if (!error.empty()) {
        std::fprintf(stderr, "could not read %s: %s\n", log->path().c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace washtown

#define WASHTOWN_SUBCOMMAND(id, ...) \
    [[maybe_unused]] static const bool washtownSubcommand##id = ::washtown::RegisterSubcommand(::washtown::Subcommand{__VA_ARGS__})
