#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SqliteStatement.h"

namespace wt {

// One thing the sandbox ad networks or the sandbox store did: a request, a
// load result, an impression, a close, a reward, a purchase and its outcome.
struct AdEventRecord {
    double time = 0.0;    // seconds since the run started, on the frame loop's real-time clock
    std::string network;  // "direct", "mediation" or "store"
    std::string format;   // "banner", "interstitial", "rewarded", "app open", "mrec"; the product for the store
    std::string unit;     // the ad unit; the transaction for the store
    std::string event;    // "request", "loaded", "load failed", "shown", "closed", "reward", "purchase", ...
    std::string npa;      // the "npa" extra of a direct-network request, else empty
    std::string detail;   // a failure's reason, a reward's amount
};

// The durable log of ad and purchase events (ads.db in the data directory),
// read by `washtown ads`, by tests and by QA instead of guessing.
class AdEventLog {
public:
    static std::filesystem::path DefaultPath();
    // Null with a reason when it cannot be opened; with `create` false a missing file is one.
    static std::unique_ptr<AdEventLog> Open(const std::filesystem::path& path, bool create, std::string& error);

    const std::filesystem::path& path() const { return path_; }
    bool Record(const AdEventRecord& record, std::string& error);
    // The last `count` records (all when negative), oldest first.
    std::vector<AdEventRecord> Last(int count, std::string& error);

    // Records into the log of the current data directory, reporting a failure
    // as a log line. Frame loop only: the networks' threads post their records.
    static void Write(AdEventRecord record);

private:
    AdEventLog(std::filesystem::path path, SqliteConnection connection);

    std::filesystem::path path_;
    SqliteConnection connection_;
    SqliteStatement insert_;
    SqliteStatement last_;
};

}  // namespace wt
