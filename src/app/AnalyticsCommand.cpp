// `washtown analytics [--last N] [--data-dir DIR]`: prints the recorded analytics
// events, oldest first, one per line: time, session, name, value (tab-separated).
#include <charconv>
#include <cstdio>

#include "app/Subcommand.h"
#include "platform/engine/DataDirectory.h"
#include "platform/services/AnalyticsStore.h"

namespace washtown {
namespace {

bool ParseCount(const std::string& text, int& count) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && ptr == end && count >= 0;
}

int AnalyticsCommand(const std::vector<std::string>& arguments) {
    int last = -1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--last" && hasValue && ParseCount(arguments[i + 1], last)) {
            ++i;
        } else if (arguments[i] == "--data-dir" && hasValue) {
            wt::SetDataDirectory(arguments[++i]);
        } else {
            std::fprintf(stderr, "usage: washtown analytics [--last N] [--data-dir DIR]\n");
            return 2;
        }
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
