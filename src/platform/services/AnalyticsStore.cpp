/*
 * Keeps analytics events in an SQLite table with a bounded history. Open goes through TryOpen,
 * which opens the file, creates the table if needed and prepares three statements that are reused
 * until the destructor; if SQLite reports damage and creating is allowed, the file is moved aside
 * and TryOpen runs once more. Record inserts and prunes in one transaction, and Last reads the
 * newest rows back. The statements keep their position between calls, so each use leaves them
 * reset for the next.
 */
#include "platform/services/AnalyticsStore.h"

#include <sqlite3.h>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/prefs/SqliteFile.h"

namespace wt {
namespace {

// With WAL, FULL syncs the log at each commit, so a recorded event does not wait for a later
// checkpoint to be durable. AUTOINCREMENT keeps ids rising and never reused, which pruning by id
// relies on.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time REAL NOT NULL,"
    " session TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " value INTEGER NOT NULL);";

constexpr const char* kInsert = "INSERT INTO events (time, session, name, value) VALUES (?1, ?2, ?3, ?4);";
constexpr const char* kPrune = "DELETE FROM events WHERE id <= ?1;";
// The inner query takes the newest rows and the outer one restores ascending order: of ids 1 to 5,
// a limit of 2 picks 5 and 4 and returns 4, 5.
constexpr const char* kLast =
    "SELECT time, session, name, value FROM "
    "(SELECT id, time, session, name, value FROM events ORDER BY id DESC LIMIT ?1) ORDER BY id;";

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::filesystem::path AnalyticsStore::DefaultPath() { return DataDirectory() / "analytics.db"; }

std::unique_ptr<AnalyticsStore> AnalyticsStore::Open(const std::filesystem::path& path, bool create, std::string& error) {
    bool damaged = false;
    std::unique_ptr<AnalyticsStore> store = TryOpen(path, create, error, damaged);
    if (store || !create || !damaged) return store;
    // Only a file SQLite calls damaged is replaced; it is kept beside the new one.
    std::string moveError;
    const std::filesystem::path aside = MoveAside(path, moveError);
    if (aside.empty()) {
        error += "; could not move it aside (" + moveError + ")";
        return nullptr;
    }
    const std::string reason = error;
    store = TryOpen(path, create, error, damaged);
    if (store) Log::Error("The analytics store " + path.string() + " is damaged (" + reason + "); moved it to " +
                          aside.string() + " and started a fresh one");
    return store;
}

std::unique_ptr<AnalyticsStore> AnalyticsStore::TryOpen(const std::filesystem::path& path, bool create,
                                                         std::string& error, bool& damaged) {
    if (!create && !std::filesystem::exists(path)) {
        error = "no analytics store at " + path.string();
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Owned before the result is checked: SQLite usually hands back a handle even when opening
    // fails, and the destructor then closes it on every early return below.
    std::unique_ptr<AnalyticsStore> store(new AnalyticsStore(path, db));
    if (opened != SQLITE_OK) {
        error = "could not open " + path.string() + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    const int prepared = sqlite3_exec(db, kSchema, nullptr, nullptr, &message);
    if (prepared != SQLITE_OK) {
        damaged = IsDamage(prepared);
        error = "could not prepare " + path.string() + ": " + (message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        return nullptr;
    }
    if (!store->Prepare(error, damaged)) return nullptr;
    return store;
}

bool AnalyticsStore::Prepare(std::string& error, bool& damaged) {
    // Stops at the first failure, so the error code read below belongs to that statement. Those
    // not reached stay null, which sqlite3_finalize accepts.
    if (sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, kPrune, -1, &prune_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, kLast, -1, &last_, nullptr) == SQLITE_OK)
        return true;
    damaged = IsDamage(sqlite3_errcode(db_));
    error = "could not prepare statements on " + path_.string() + ": " + sqlite3_errmsg(db_);
    return false;
}

AnalyticsStore::~AnalyticsStore() {
    // Statements go before the connection, since sqlite3_close refuses to close while one is
    // unfinalized.
    sqlite3_finalize(insert_);
    sqlite3_finalize(prune_);
    sqlite3_finalize(last_);
    sqlite3_close(db_);
}

bool AnalyticsStore::Record(const AnalyticsRecord& record, std::string& error) {
    // The event and the trim of the oldest ones commit together.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // IMMEDIATE asks for the write lock up front, so a locked database ends the call here with
        // nothing written.
        error = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_reset(insert_);
    sqlite3_bind_double(insert_, 1, record.time);
    sqlite3_bind_text(insert_, 2, record.session.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 3, record.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert_, 4, record.value);
    bool done = sqlite3_step(insert_) == SQLITE_DONE;
    sqlite3_reset(insert_);
    if (done) {
        // Counts back from the id just inserted: 100001 - 100000 deletes up to id 1 and keeps 2 to
        // 100001. Up to id 100000 the bound is zero or negative and nothing matches.
        sqlite3_bind_int64(prune_, 1, sqlite3_last_insert_rowid(db_) - kHistoryEvents);
        done = sqlite3_step(prune_) == SQLITE_DONE;
        sqlite3_reset(prune_);
    }
    if (done && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // Read before ROLLBACK, which would replace the message with its own outcome.
    error = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

std::vector<AnalyticsRecord> AnalyticsStore::Last(int count, std::string& error) const {
    std::vector<AnalyticsRecord> records;
    sqlite3_reset(last_);
    // SQLite takes a negative LIMIT as no limit; 0 gives no rows.
    sqlite3_bind_int(last_, 1, count < 0 ? -1 : count);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(last_)) == SQLITE_ROW)
        records.push_back(AnalyticsRecord{sqlite3_column_double(last_, 0), Text(last_, 1), Text(last_, 2),
                                          sqlite3_column_int(last_, 3)});
    // Rows read before a failure are still returned, so a caller must look at error, which is left
    // untouched on success.
    if (stepped != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(last_);
    return records;
}

}  // namespace wt
