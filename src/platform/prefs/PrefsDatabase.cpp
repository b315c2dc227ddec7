#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/prefs/SqliteFile.h"
#include "platform/prefs/SqliteStatement.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;

std::string CreateSchemaSql() {
    return "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
           "INSERT OR IGNORE INTO meta (name, value) VALUES ('schema_version', " +
           std::to_string(kSchemaVersion) +
           ");"
           "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK ("
           "typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)));";
}

// Why a file cannot be used as it is. Only damage to the file itself lets it
// be moved aside; another copy's lock, I/O errors, a full disk and read-only
// files or folders leave it exactly as it is.
enum class Trouble { None, InUse, Damaged, Unavailable };

struct Problem {
    std::string reason;
    Trouble trouble = Trouble::None;
    bool ok() const { return trouble == Trouble::None; }
};

Problem ProblemOf(sqlite3* connection, int code, const std::string& step) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return {};
    const int primary = code & 0xff;
    const Trouble trouble = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? Trouble::InUse
                            : IsDamage(code)                                   ? Trouble::Damaged
                                                                               : Trouble::Unavailable;
    return {step + ": " + (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code)), trouble};
}

Problem Execute(sqlite3* connection, const std::string& sql, const std::string& step) {
    return ProblemOf(connection, sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), step);
}

// The text of a one-row pragma or query, or the problem reading it.
Problem ReadText(sqlite3* connection, const char* sql, const std::string& step, std::string& text) {
    SqliteStatement statement(connection, sql);
    if (!statement.valid()) return ProblemOf(connection, sqlite3_errcode(connection), step);
    const int code = statement.Step();
    if (code != SQLITE_ROW)
        return code == SQLITE_DONE ? Problem{step + ": missing", Trouble::Damaged} : ProblemOf(connection, code, step);
    text = statement.ColumnText(0);
    return {};
}

// An empty file opens as an empty database, so the version row we write at
// creation is what tells our file from anything else.
Problem CheckExistingFile(sqlite3* connection) {
    std::string verdict;
    if (Problem problem = ReadText(connection, "PRAGMA quick_check(1)", "integrity check", verdict); !problem.ok())
        return problem;
    if (verdict != "ok") return {"integrity check: " + verdict, Trouble::Damaged};
    std::string version;
    const char* versionSql = "SELECT value FROM meta WHERE name = 'schema_version'"
                             " AND EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs')";
    if (Problem problem = ReadText(connection, versionSql, "schema version row", version); !problem.ok()) {
        // No such table: the file is readable but not ours.
        if ((sqlite3_errcode(connection) & 0xff) == SQLITE_ERROR) problem.trouble = Trouble::Damaged;
        return problem;
    }
    if (version != std::to_string(kSchemaVersion))
        return {"schema version row: unknown version " + version, Trouble::Damaged};
    return {};
}

Problem EnableDurableWrites(sqlite3* connection) {
    std::string mode;
    if (Problem problem = ReadText(connection, "PRAGMA journal_mode = WAL", "journal mode", mode); !problem.ok())
        return problem;
    if (mode != "wal") return {"journal mode: stays " + mode, Trouble::Unavailable};
    return Execute(connection, "PRAGMA synchronous = FULL", "synchronous mode");
}

struct Attempt {
    SqliteConnection connection;
    Problem problem;
};

Attempt Connect(const std::string& name, int flags, std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK) return {nullptr, ProblemOf(raw, opened, "open")};
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    return {std::move(connection), {}};
}

// Opens an existing file for reading and writing. The check runs under the
// write lock, so it never judges a file another copy is in the middle of changing.
Attempt TryOpen(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    Attempt attempt = Connect(path.string(), SQLITE_OPEN_READWRITE, busyTimeout);
    if (!attempt.problem.ok()) return attempt;
    sqlite3* raw = attempt.connection.get();
    // Until the file passes, closing must not fold its journal into it or
    // delete it: a rejected file is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A read-only file opens without complaint; the write lock shows it.
    Problem problem = Execute(raw, "BEGIN IMMEDIATE", "open");
    if (problem.ok()) problem = CheckExistingFile(raw);
    if (problem.ok()) problem = Execute(raw, "COMMIT", "commit");
    if (problem.ok()) problem = EnableDurableWrites(raw);
    if (!problem.ok()) return {nullptr, problem};
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
}

// The file as it is, for reading only: in a read-only folder, or on a full
// disk where not even the shared-memory index can be made. Without that
// index only a file whose journal holds nothing can be read.
Attempt OpenReadOnly(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    const std::string uri = "file:" + path.string();
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    Attempt attempt = Connect(uri + "?mode=ro", flags, busyTimeout);
    if (attempt.problem.ok()) attempt.problem = CheckExistingFile(attempt.connection.get());
    std::error_code noJournal;
    const std::uintmax_t journalSize = fs::file_size(fs::path(path) += "-wal", noJournal);
    const bool journalEmpty = noJournal || journalSize == 0;
    if (!attempt.problem.ok() && journalEmpty && attempt.problem.trouble != Trouble::Damaged) {
        attempt = Connect(uri + "?immutable=1", flags, busyTimeout);
        if (attempt.problem.ok()) attempt.problem = CheckExistingFile(attempt.connection.get());
    }
    if (!attempt.problem.ok()) attempt.connection.reset();
    return attempt;
}

// Builds the empty store under a name of its own and links it into place, so
// no copy of the game ever sees a half-made file: a copy killed while creating
// leaves no store. A copy that loses the race uses the winner's file.
Problem CreateEmpty(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    const fs::path building = fs::path(path) += ".new-" + std::to_string(getpid());
    std::error_code ignored;
    fs::remove(building, ignored);
    Problem problem;
    {
        Attempt made = Connect(building.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeout);
        problem = made.problem;
        if (problem.ok()) problem = EnableDurableWrites(made.connection.get());
        if (problem.ok()) problem = Execute(made.connection.get(), CreateSchemaSql(), "create");
    }  // closing folds the journal into the file
    if (problem.ok() && link(building.c_str(), path.c_str()) != 0 && errno != EEXIST)
        problem = {"create: " + std::string(std::strerror(errno)), Trouble::Unavailable};
    fs::remove(building, ignored);
    return problem;
}

}  // namespace

void SqliteCloser::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

SqliteConnection OpenPrefsDatabase(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) {
        if (Problem created = CreateEmpty(path, busyTimeout); !created.ok()) {
            Log::Error("Could not create the saved progress file " + path.string() + " (" + created.reason + ")");
            return nullptr;
        }
    }
    Attempt attempt = TryOpen(path, busyTimeout);
    switch (attempt.problem.trouble) {
        case Trouble::None:
            return std::move(attempt.connection);
        case Trouble::InUse:
            Log::Error("The saved progress file " + path.string() + " is held by another running copy of the game (" +
                       attempt.problem.reason + ")");
            return nullptr;
        case Trouble::Unavailable: {
            Attempt reading = OpenReadOnly(path, busyTimeout);
            if (!reading.problem.ok()) {
                Log::Error("Could not open the saved progress file " + path.string() + " (" + attempt.problem.reason +
                           "; for reading: " + reading.problem.reason + "); it is left as it is");
                return nullptr;
            }
            Log::Error("The saved progress file " + path.string() + " cannot be written (" + attempt.problem.reason +
                       "); it is read as it is and left untouched");
            return std::move(reading.connection);
        }
        case Trouble::Damaged:
            break;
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
    Problem created = CreateEmpty(path, busyTimeout);
    Attempt fresh = created.ok() ? TryOpen(path, busyTimeout) : Attempt{nullptr, created};
    if (!fresh.problem.ok())
        Log::Error("Could not create the saved progress file " + path.string() + " (" + fresh.problem.reason + ")");
    return std::move(fresh.connection);
}

SqliteConnection ReopenPrefsDatabaseForWriting(const fs::path& path, std::chrono::milliseconds busyTimeout) {
    std::error_code ignored;
    if (!fs::exists(path, ignored) && !CreateEmpty(path, busyTimeout).ok()) return nullptr;
    return std::move(TryOpen(path, busyTimeout).connection);
}

SqliteConnection OpenPrefsMemoryDatabase() {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK || !Execute(raw, CreateSchemaSql(), "create").ok()) return nullptr;
    return connection;
}

}  // namespace wt
