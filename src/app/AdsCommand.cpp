// `washtown ads [--last N] [--data-dir DIR]`: prints what the sandbox ad
// networks and the sandbox store did, oldest first, one per line: time,
// network, format (the product for the store), unit (the transaction for the
// store), event, the "npa" extra and the detail (tab-separated).
#include <cstdio>

#include "app/Subcommand.h"
#include "platform/services/AdEventLog.h"

namespace washtown {
namespace {

int AdsCommand(const std::vector<std::string>& arguments) {
    return PrintLog<wt::AdEventLog>(arguments, "ads", [](const wt::AdEventRecord& r) {
        std::printf("%.3f\t%s\t%s\t%s\t%s\t%s\t%s\n", r.time, r.network.c_str(), r.format.c_str(), r.unit.c_str(),
                    r.event.c_str(), r.npa.c_str(), r.detail.c_str());
    });
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(Ads, "ads", "ads [--last N] [--data-dir DIR]         print what the ad networks and the store did",
                    washtown::AdsCommand);
