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
// disk before it returns. A damaged or unreadable file is moved aside with its
// journals and a fresh one made. Null, with an error logged, when no usable
// file can be had: another process holds it past the timeout, or the folder
// cannot be written.
SqliteConnection OpenPrefsDatabase(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout);
// A new database in memory with the same schema; null only when out of memory.
SqliteConnection OpenPrefsMemoryDatabase();

}  // namespace wt
