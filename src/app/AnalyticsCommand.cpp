// `washtown analytics [--last N] [--data-dir DIR]`: prints the recorded analytics
// events, oldest first, one per line: time, session, name, value (tab-separated).
#include <cstdio>

#include "app/Subcommand.h"
#include "platform/services/AnalyticsStore.h"

namespace washtown {
namespace {

int AnalyticsCommand(const std::vector<std::string>& arguments) {
    return PrintLog<wt::AnalyticsStore>(arguments, "analytics", [](const wt::AnalyticsRecord& record) {
        std::printf("%.3f\t%s\t%s\t%d\n", record.time, record.session.c_str(), record.name.c_str(), record.value);
    });
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(Analytics, "analytics", "analytics [--last N] [--data-dir DIR]   print the recorded analytics events",
                    washtown::AnalyticsCommand);
