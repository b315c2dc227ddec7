#pragma once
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

}  // namespace washtown

#define WASHTOWN_SUBCOMMAND(id, ...) \
    [[maybe_unused]] static const bool washtownSubcommand##id = ::washtown::RegisterSubcommand(::washtown::Subcommand{__VA_ARGS__})
