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
    int last = -1;
    if (!ParseLogArguments(arguments, last)) {
        std::fprintf(stderr, "usage: washtown ads [--last N] [--data-dir DIR]\n");
        return 2;
    }
    std::string error;
    const auto log = wt::AdEventLog::Open(wt::AdEventLog::DefaultPath(), false, error);
    if (!log) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const wt::AdEventRecord& r : log->Last(last, error))
        std::printf("%.3f\t%s\t%s\t%s\t%s\t%s\t%s\n", r.time, r.network.c_str(), r.format.c_str(), r.unit.c_str(),
                    r.event.c_str(), r.npa.c_str(), r.detail.c_str());
    if (!error.empty()) {
        std::fprintf(stderr, "could not read %s: %s\n", log->path().c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(Ads, "ads", "ads [--last N] [--data-dir DIR]         print what the ad networks and the store did",
                    washtown::AdsCommand);
