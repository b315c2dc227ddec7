#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

struct sqlite3;

namespace wt {

struct SqliteCloser {
    void operator()(sqlite3* connection) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

// A connection to the prefs file with its schema in place, every commit on
// disk before it returns; a missing file is created whole or not at all. A
// file SQLite finds damaged, or that is not a prefs file, is moved aside with
// its journals and a fresh one made. A file that cannot be written (read-only,
// a full disk, I/O errors) is opened read-only and left untouched. Null, with
// an error logged, when no usable file can be had: another process holds it
// past the timeout, or it can be neither read nor created.
SqliteConnection OpenPrefsDatabase(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout);
// For retrying after a failure: a read-write connection or null, nothing
// logged and nothing moved aside.
SqliteConnection ReopenPrefsDatabaseForWriting(const std::filesystem::path& path,
                                               std::chrono::milliseconds busyTimeout);
// A new database in memory with the same schema; null only when out of memory.
SqliteConnection OpenPrefsMemoryDatabase();

}  // namespace wt
