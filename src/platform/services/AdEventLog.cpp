/*
 * Keeps ad events in a SQLite table and reads the latest ones back. Write is the static entry
 * point: it holds one open log for the current data directory, stamps the record with the world's
 * time and passes it to Record. An opened log keeps two prepared statements, one to insert and one
 * to query, and resets them after each use so they can run again. Failures travel as error text,
 * which Write logs instead of passing on.
 */
#include "platform/services/AdEventLog.h"

#include <sqlite3.h>

#include <cmath>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/SandboxDatabase.h"

namespace wt {
namespace {

// Order comes from id, which grows with each insert. time_ms can't serve for that, as it is world
// time and 0 when there is no world.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ad_events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time_ms INTEGER NOT NULL,"
    " network TEXT NOT NULL, format TEXT NOT NULL, unit TEXT NOT NULL,"
    " event TEXT NOT NULL, npa TEXT NOT NULL, detail TEXT NOT NULL);";

constexpr const char* kInsert =
    "INSERT INTO ad_events (time_ms, network, format, unit, event, npa, detail) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);";
// The inner query takes the newest rows and the outer one turns them oldest first: with ids 1 to 5
// and a limit of 2 it picks 5 and 4, then returns 4 and 5.
constexpr const char* kLast =
    "SELECT time_ms, network, format, unit, event, npa, detail FROM "
    "(SELECT * FROM ad_events ORDER BY id DESC LIMIT ?1) ORDER BY id;";

}  // namespace

std::filesystem::path AdEventLog::DefaultPath() { return DataDirectory() / "ads.db"; }

AdEventLog::AdEventLog(std::filesystem::path path, SqliteConnection connection)
    : path_(std::move(path)),
      connection_(std::move(connection)),
      insert_(connection_.get(), kInsert),
      last_(connection_.get(), kLast) {}

std::unique_ptr<AdEventLog> AdEventLog::Open(const std::filesystem::path& path, bool create, std::string& error) {
    SqliteConnection connection = OpenSandboxDatabase(path, kSchema, create, error);
    if (!connection) return nullptr;
    std::unique_ptr<AdEventLog> log(new AdEventLog(path, std::move(connection)));
    if (log->insert_.valid() && log->last_.valid()) return log;
    error = "could not prepare statements on " + path.string() + ": " + sqlite3_errmsg(log->connection_.get());
    return nullptr;
}

bool AdEventLog::Record(const AdEventRecord& record, std::string& error) {
    // Seconds become whole milliseconds, rounded and not cut off: 1.2346 is stored as 1235.
    insert_.Bind(1, static_cast<std::int64_t>(std::llround(record.time * 1000.0)))
        .Bind(2, record.network)
        .Bind(3, record.format)
        .Bind(4, record.unit)
        .Bind(5, record.event)
        .Bind(6, record.npa)
        .Bind(7, record.detail);
    const int stepped = insert_.Step();
    // Reset before the result is tested, so a failed insert also leaves the statement ready for
    // the next record.
    insert_.Reset();
    if (stepped == SQLITE_DONE) return true;
    error = sqlite3_errmsg(connection_.get());
    return false;
}

std::vector<AdEventRecord> AdEventLog::Last(int count, std::string& error) {
    std::vector<AdEventRecord> records;
    // SQLite reads a negative limit as no limit, so a negative count returns the whole table and 0
    // returns nothing.
    last_.Bind(1, static_cast<std::int64_t>(count < 0 ? -1 : count));
    int stepped = SQLITE_ROW;
    while ((stepped = last_.Step()) == SQLITE_ROW)
        records.push_back({static_cast<double>(last_.ColumnInteger(0)) / 1000.0, last_.ColumnText(1),
                           last_.ColumnText(2), last_.ColumnText(3), last_.ColumnText(4), last_.ColumnText(5),
                           last_.ColumnText(6)});
    // Rows read before a failure are still returned, so the caller has to look at error to tell a
    // partial result.
    if (stepped != SQLITE_DONE) error = sqlite3_errmsg(connection_.get());
    last_.Reset();
    return records;
}

void AdEventLog::Write(AdEventRecord record) {
    // Reopened when the data directory changes (tests give each case its own).
    static std::unique_ptr<AdEventLog> current;
    std::string error;
    const std::filesystem::path path = DefaultPath();
    // A failed open leaves current null, so the next event tries again.
    if (!current || current->path() != path) current = Open(path, true, error);
    const World* world = World::TryCurrent();
    // Replaces any time the caller put in the record.
    record.time = world ? world->time().unscaledTime : 0.0;
    if (current && current->Record(record, error)) return;
    // The error text comes from Open if there is no log, otherwise from Record.
    Log::Error("Ad event '" + record.event + "' of " + record.network + " " + record.format +
               " was not recorded: " + error);
}

}  // namespace wt
