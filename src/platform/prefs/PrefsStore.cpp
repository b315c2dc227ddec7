#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"

namespace wt {
namespace {

std::unique_ptr<PrefsStore>& CurrentStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// Null for a value no writer of ours could have stored.
std::optional<PrefsValue> ValueInColumn(const SqliteStatement& statement, int column) {
    if (statement.ColumnType(column) == SQLITE_TEXT) return statement.ColumnText(column);
    if (statement.ColumnType(column) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t number = statement.ColumnInteger(column);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

PrefsStore::PrefsStore(SqliteConnection connection, std::string location)
    : connection_(std::move(connection)),
      location_(std::move(location)),
      find_(connection_.get(), "SELECT value FROM prefs WHERE key = ?1"),
      write_(connection_.get(),
             "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      delete_(connection_.get(), "DELETE FROM prefs WHERE key = ?1"),
      entries_(connection_.get(), "SELECT key, value FROM prefs ORDER BY key") {}

std::unique_ptr<PrefsStore> PrefsStore::Make(SqliteConnection connection, std::string location) {
    if (!connection) return nullptr;
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(connection), std::move(location)));
    if (store->find_.valid() && store->write_.valid() && store->delete_.valid() && store->entries_.valid()) return store;
    Log::Error("Could not prepare the saved progress queries for " + store->location_ + ": " +
               sqlite3_errmsg(store->connection_.get()));
    return nullptr;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& path,
                                                 std::chrono::milliseconds busyTimeout) {
    return Make(OpenPrefsDatabase(path, busyTimeout), path.string());
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return Make(OpenPrefsMemoryDatabase(), ":memory:"); }

std::optional<PrefsValue> PrefsStore::Find(std::string_view key) {
    find_.Bind(1, key);
    const int code = find_.Step();
    std::optional<PrefsValue> value = code == SQLITE_ROW ? ValueInColumn(find_, 0) : std::nullopt;
    find_.Reset();
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("Could not read '" + std::string(key) + "' from " + location_ + ": " +
                   sqlite3_errmsg(connection_.get()));
    return value;
}

bool PrefsStore::Write(std::string_view key, const PrefsValue& value) {
    write_.Bind(1, key);
    if (const int* number = std::get_if<int>(&value)) write_.Bind(2, std::int64_t{*number});
    else write_.Bind(2, std::string_view(std::get<std::string>(value)));
    return Run(write_, key, "save");
}

bool PrefsStore::Delete(std::string_view key) {
    delete_.Bind(1, key);
    return Run(delete_, key, "delete");
}

bool PrefsStore::Run(SqliteStatement& statement, std::string_view key, const char* action) {
    const bool done = statement.Step() == SQLITE_DONE;
    if (!done)
        Log::Error(std::string("Could not ") + action + " '" + std::string(key) + "' in " + location_ + ": " +
                   sqlite3_errmsg(connection_.get()));
    statement.Reset();
    return done;
}

std::vector<PrefsEntry> PrefsStore::Entries() {
    std::vector<PrefsEntry> entries;
    int code = SQLITE_ROW;
    while ((code = entries_.Step()) == SQLITE_ROW)
        if (std::optional<PrefsValue> value = ValueInColumn(entries_, 1))
            entries.push_back({entries_.ColumnText(0), std::move(*value)});
    if (code != SQLITE_DONE)
        Log::Error("Could not list the keys of " + location_ + ": " + sqlite3_errmsg(connection_.get()));
    entries_.Reset();
    return entries;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const std::optional<PrefsValue> value = Current().Find(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) { Current().Write(key, value); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<PrefsValue> value = Current().Find(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Current().Write(key, std::string(value));
}

void PrefsStore::DeleteKey(std::string_view key) { Current().Delete(key); }

bool PrefsStore::HasKey(std::string_view key) { return Current().Find(key).has_value(); }

std::filesystem::path PrefsStore::DefaultPath() { return DataDirectory() / "prefs.sqlite"; }

void PrefsStore::OpenDefault() {
    std::unique_ptr<PrefsStore> store = OpenFile(DefaultPath());
    if (!store) {
        Log::Error("Saved progress is kept in memory for this run and will be lost when the game closes");
        store = OpenInMemory();
    }
    Install(std::move(store));
}

std::unique_ptr<PrefsStore> PrefsStore::Install(std::unique_ptr<PrefsStore> store) {
    return std::exchange(CurrentStore(), std::move(store));
}

PrefsStore& PrefsStore::Current() {
    std::unique_ptr<PrefsStore>& store = CurrentStore();
    if (!store) {
        Log::Error("Saved progress was used before a store was opened; keeping it in memory for this run");
        store = OpenInMemory();
    }
    return *store;
}

}  // namespace wt
