/*
 * Tells damage from other SQLite errors and renames a database with its journals to a time-stamped
 * name that is still free.
 */
#include "platform/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <system_error>

namespace wt {
namespace {

namespace fs = std::filesystem;

// The empty suffix is the database file itself. Journals keep their suffix after the new name, so
// they still match the moved database.
constexpr std::array<const char*, 4> kJournalSuffixes = {"", "-wal", "-shm", "-journal"};

fs::path AsideName(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    const fs::path base = fs::path(path) += std::string(".damaged-") + stamp.data();
    fs::path candidate = base;
    std::error_code ignored;
    // A second move within the same second finds its stamp taken and gets -2, a third -3.
    for (int copy = 2; fs::exists(candidate, ignored); ++copy) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(copy);
    }
    return candidate;
}

}  // namespace

bool IsDamage(int code) {
    // Extended codes carry the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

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

}  // namespace wt
