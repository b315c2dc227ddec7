// `washtown check-assets [--assets DIR]`: validates the game data; exit 1 on any error.
#include <cstdio>

#include "app/Subcommand.h"
#include "gameplay/TownCheck.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/scene/AssetCheck.h"

namespace washtown {
namespace {

int CheckAssetsCommand(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An --assets with nothing after it fails this test and falls through to the usage text
        // and exit code 2, as does an unknown argument.
        if (arguments[i] == "--assets" && i + 1 < arguments.size()) {
            wt::Assets::SetRoot(arguments[++i]);
        } else {
            std::fprintf(stderr, "usage: washtown check-assets [--assets DIR]\n");
            return 2;
        }
    }
    // Set before the checks so that their log messages are not echoed among the problems printed
    // below.
    wt::Log::SetEcho(false);
    wt::AssetCheckReport report = wt::CheckAssets();
    // Town problems join the asset errors in one list, so either kind alone gives exit code 1; two
    // asset errors and one town problem print three lines and then a count of 3.
    for (std::string& problem : CheckTowns()) report.errors.push_back(std::move(problem));
    for (const std::string& error : report.errors) std::printf("%s\n", error.c_str());
    if (!report.errors.empty()) {
        std::printf("%zu problem(s) in %s\n", report.errors.size(), wt::Assets::Root().c_str());
        return 1;
    }
    std::printf("assets ok: %d files in %s\n", report.filesChecked, wt::Assets::Root().c_str());
    return 0;
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(CheckAssets, "check-assets", "check-assets [--assets DIR]   validate every scene, prefab, mesh, material, texture, sound and resource, and that every town's jobs can be driven to and washed",
                    washtown::CheckAssetsCommand);
