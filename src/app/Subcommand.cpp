/*
 * Keeps the list of tools that register themselves during static initialisation, finds them by
 * name, and parses the options shared by the log printers. A pointer from FindSubcommand can
 * dangle after a later registration, as the vector may move.
 */
#include "app/Subcommand.h"

#include <charconv>

#include "platform/engine/DataDirectory.h"

namespace washtown {
namespace {
bool ParseCount(const std::string& text, int& count) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && ptr == end && count >= 0;
}

// Being local, the list is built on first use, so registration works in whatever order files
// initialise.
std::vector<Subcommand>& Registry() {
    static std::vector<Subcommand> subcommands;
    return subcommands;
}
}  // namespace

bool RegisterSubcommand(const Subcommand& subcommand) {
    Registry().push_back(subcommand);
    return true;
}

const Subcommand* FindSubcommand(const std::string& name) {
    for (const Subcommand& subcommand : Registry())
        if (name == subcommand.name) return &subcommand;
    return nullptr;
}

const std::vector<Subcommand>& Subcommands() { return Registry(); }

bool ParseLogArguments(const std::vector<std::string>& arguments, int& last) {
    // Stays -1 when --last is not given.
    last = -1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--last" && hasValue && ParseCount(arguments[i + 1], last)) ++i;
        else if (arguments[i] == "--data-dir" && hasValue) wt::SetDataDirectory(arguments[++i]);
        else return false;
    }
    return true;
}

}  // namespace washtown
