// `washtown analytics [--last N] [--data-dir DIR]`: prints the recorded analytics
// events, oldest first, one per line: time, session, name, value (tab-separated).
#include <cstdio>

#include "app/Subcommand.h"
#include "platform/services/AnalyticsStore.h"

namespace washtown {
namespace {

int AnalyticsCommand(const std::vector<std::string>& arguments) {
    int last = -1;
    if (!ParseLogArguments(arguments, last)) {
        std::fprintf(stderr, "usage: washtown analytics [--last N] [--data-dir DIR]\n");
        return 2;
    }
    std::string error;
    const auto store = wt::AnalyticsStore::Open(wt::AnalyticsStore::DefaultPath(), false, error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::vector<wt::AnalyticsRecord> records = store->Last(last, error);
    for (const wt::AnalyticsRecord& record : records)
        std::printf("%.3f\t%s\t%s\t%d\n", record.time, record.session.c_str(), record.name.c_str(), record.value);
    if (!error.empty()) {
        std::fprintf(stderr, "could not read %s: %s\n", store->path().c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(Analytics, "analytics", "analytics [--last N] [--data-dir DIR]   print the recorded analytics events",
                    washtown::AnalyticsCommand);
