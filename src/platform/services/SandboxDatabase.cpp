/*
 * Opens or creates an SQLite file, sets its durability and applies the schema, returning either a
 * ready connection or null with `error` set.
 */
#include "platform/services/SandboxDatabase.h"

#include <sqlite3.h>

namespace wt {

SqliteConnection OpenSandboxDatabase(const std::filesystem::path& path, std::string_view schema, bool create,
                                     std::string& error) {
    if (!create && !std::filesystem::exists(path)) {
        error = "nothing recorded yet: no " + path.string();
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Takes the handle before the result is checked, because SQLite can hand one back even when
    // opening fails, and it still has to be closed.
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK) {
        error = "could not open " + path.string() + ": " + sqlite3_errmsg(raw);
        return nullptr;
    }
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(raw, 2000);
    const std::string sql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; " + std::string(schema);
    char* message = nullptr;
    if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = "could not prepare " + path.string() + ": " + (message ? message : sqlite3_errmsg(raw));
        // The message is SQLite's own allocation; freeing null does nothing.
        sqlite3_free(message);
        return nullptr;
    }
    return connection;
}

}  // namespace wt
