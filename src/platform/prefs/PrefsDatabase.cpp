#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/prefs/SqliteStatement.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr std::array<const char*, 4> kJournalSuffixes = {"", "-wal", "-shm", "-journal"};

std::string CreateSchemaSql() {
    return "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
           "INSERT OR IGNORE INTO meta (name, value) VALUES ('schema_version', " +
           std::to_string(kSchemaVersion) +
           ");"
           "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK ("
           "typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)));";
}

// Why a file cannot be used as it is; `inUse` separates another process's
// lock (leave the file alone) from damage (move it aside).
struct Problem {
    std::string reason;
    bool inUse = false;
    bool ok() const { return reason.empty(); }
};

Problem ProblemOf(sqlite3* connection, int code, const std::string& step) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return {};
    const int primary = code & 0xff;
    return {step + ": " + (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code)),
            primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
}

Problem Execute(sqlite3* connection, const std::string& sql, const std::string& step) {
    return ProblemOf(connection, sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), step);
}

// The text of a one-row pragma or query, or the problem reading it.
Problem ReadText(sqlite3* connection, const char* sql, const std::string& step, std::string& text) {
    SqliteStatement statement(connection, sql);
    if (!statement.valid()) return ProblemOf(connection, sqlite3_errcode(connection), step);
    const int code = statement.Step();
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? Problem{step + ": missing"} : ProblemOf(connection, code, step);
    text = statement.ColumnText(0);
    return {};
}

// An empty file opens as an empty database, so the version row we write at
// creation is what tells our file from anything else.
Problem CheckExistingFile(sqlite3* connection) {
    std::string verdict;
    if (Problem problem = ReadText(connection, "PRAGMA quick_check(1)", "integrity check", verdict); !problem.ok())
        return problem;
    if (verdict != "ok") return {"integrity check: " + verdict};
    std::string version;
    const char* versionSql = "SELECT value FROM meta WHERE name = 'schema_version'"
                             " AND EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs')";
    if (Problem problem = ReadText(connection, versionSql, "schema version row", version); !problem.ok())
        return problem;
    if (version != std::to_string(kSchemaVersion)) return {"schema version row: unknown version " + version};
    return {};
}

Problem EnableDurableWrites(sqlite3* connection) {
    std::string mode;
    if (Problem problem = ReadText(connection, "PRAGMA journal_mode = WAL", "journal mode", mode); !problem.ok())
        return problem;
    if (mode != "wal") return {"journal mode: stays " + mode};
    return Execute(connection, "PRAGMA synchronous = FULL", "synchronous mode");
}

struct Attempt {
    SqliteConnection connection;
    Problem problem;
};

// The check runs under the write lock, so a second copy starting at the same
// moment waits for the first one's creation instead of judging a half-made file.
Attempt TryOpen(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    std::error_code ignored;
    const bool existed = fs::exists(path, ignored);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK) return {nullptr, ProblemOf(raw, opened, "open")};
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    // Until the file passes, closing must not fold its journal into it or
    // delete it: a rejected file is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Problem problem = Execute(raw, "BEGIN IMMEDIATE", "open");
    if (problem.ok()) problem = existed ? CheckExistingFile(raw) : Execute(raw, CreateSchemaSql(), "create");
    if (problem.ok()) problem = Execute(raw, "COMMIT", "commit");
    if (problem.ok()) problem = EnableDurableWrites(raw);
    if (!problem.ok()) return {nullptr, problem};
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(connection), {}};
}

fs::path AsideName(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    const fs::path base = fs::path(path) += std::string(".damaged-") + stamp.data();
    fs::path candidate = base;
    std::error_code ignored;
    for (int copy = 2; fs::exists(candidate, ignored); ++copy) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(copy);
    }
    return candidate;
}

// Moves the file and whatever journals it has; empty with `error` set on failure.
fs::path MoveAside(const fs::path& path, std::string& error) {
    const fs::path aside = AsideName(path);
    for (const char* suffix : kJournalSuffixes) {
        const fs::path from = fs::path(path) += suffix;
        std::error_code code;
        if (!fs::exists(from, code)) continue;
        fs::rename(from, fs::path(aside) += suffix, code);
        if (code) {
            error = from.string() + ": " + code.message();
            return {};
        }
    }
    return aside;
}

SqliteConnection OpenFresh(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    Attempt fresh = TryOpen(path, busyTimeout);
    if (!fresh.problem.ok()) Log::Error("Could not create the saved progress file " + path.string() + " (" +
                                        fresh.problem.reason + ")");
    return std::move(fresh.connection);
}

}  // namespace

void SqliteCloser::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

SqliteConnection OpenPrefsDatabase(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return OpenFresh(path, busyTimeout);
    Attempt attempt = TryOpen(path, busyTimeout);
    if (attempt.problem.ok()) return std::move(attempt.connection);
    if (attempt.problem.inUse) {
        Log::Error("The saved progress file " + path.string() + " is held by another running copy of the game (" +
                   attempt.problem.reason + ")");
        return nullptr;
    }
    std::string moveError;
    const fs::path aside = MoveAside(path, moveError);
    if (aside.empty()) {
        Log::Error("The saved progress file " + path.string() + " is damaged (" + attempt.problem.reason +
                   ") and could not be moved aside (" + moveError + ")");
        return nullptr;
    }
    Log::Error("The saved progress file " + path.string() + " is damaged (" + attempt.problem.reason +
               "); moved it to " + aside.string() + " and started with fresh saved progress");
    return OpenFresh(path, busyTimeout);
}

SqliteConnection OpenPrefsMemoryDatabase() {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK || !Execute(raw, CreateSchemaSql(), "create").ok()) return nullptr;
    return connection;
}

}  // namespace wt
