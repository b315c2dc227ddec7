#include "app/Subcommand.h"

namespace washtown {
namespace {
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

}  // namespace washtown
