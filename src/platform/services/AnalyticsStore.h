#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wt {

struct AnalyticsRecord {
    double time = 0.0;  // seconds since the run started, on the frame loop's real-time clock
    std::string session;
    std::string name;
    int value = 0;
};

// The analytics stand-in's local store: an SQLite file in which every record
// is committed before Record returns, so it survives a crash right after. It
// keeps the last kHistoryEvents events; older ones are dropped as new ones come.
class AnalyticsStore {
public:
    static constexpr int kHistoryEvents = 100000;
    static std::filesystem::path DefaultPath();  // analytics.db in the data directory

    // Opens the store, creating it when `create` is set; null with a reason when
    // it cannot. When creating, a damaged file is moved aside (logged) and replaced.
    static std::unique_ptr<AnalyticsStore> Open(const std::filesystem::path& path, bool create, std::string& error);
    ~AnalyticsStore();
    AnalyticsStore(const AnalyticsStore&) = delete;
    AnalyticsStore& operator=(const AnalyticsStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool Record(const AnalyticsRecord& record, std::string& error);
    // The last `count` records (all of them when count is negative), oldest first.
    std::vector<AnalyticsRecord> Last(int count, std::string& error) const;

private:
    AnalyticsStore(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}
    static std::unique_ptr<AnalyticsStore> TryOpen(const std::filesystem::path& path, bool create, std::string& error,
                                                   bool& damaged);
    bool Prepare(std::string& error, bool& damaged);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* prune_ = nullptr;
    sqlite3_stmt* last_ = nullptr;
};

}  // namespace wt
