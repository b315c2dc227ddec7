/*
 * Stores progress as key-value rows in SQLite, through four statements each store prepares once,
 * and puts a static facade over one current store. Facade reads look in a map of unsaved changes
 * before the store. Facade writes go straight to the store until it refuses one; from then on they
 * collect in the map until SaveUnsaved commits them in one transaction. The facade's state is one
 * function-local static without a lock. Install or OpenDefault should run before the first read or
 * write, or Current falls back to memory.
 */
#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"

namespace wt {
namespace {

using Changes = std::map<std::string, std::optional<PrefsValue>, std::less<>>;
using Clock = std::chrono::steady_clock;

// The store the facade acts on, with the changes it has not yet taken.
struct FacadeState {
    std::unique_ptr<PrefsStore> store;
    Changes unsaved;  // a key's value, or none for a deleted key
    // Where unsaved changes go; empty when they stay in memory for good.
    std::filesystem::path saveTo;
    Clock::time_point lastTry;
};

FacadeState& CurrentStore() {
    static FacadeState current;
    return current;
}

// Null for a value no writer of ours could have stored.
std::optional<PrefsValue> ValueInColumn(const SqliteStatement& statement, int column) {
    if (statement.ColumnType(column) == SQLITE_TEXT) return statement.ColumnText(column);
    if (statement.ColumnType(column) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t number = statement.ColumnInteger(column);
    // Without this check the cast would wrap: 2147483648 would come back as -2147483648.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

// Members are initialised in declaration order, so connection_ already holds the handle when the
// statements compile against it.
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
    // SQLITE_DONE here means there is no such key. The value is copied out before Reset ends the
    // row it comes from. An absent key, a value of a foreign type and a failed read all return
    // empty; only the last is logged.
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

// Expects bound parameters and resets on either outcome, so the statement is ready for its next
// use. Deleting a key that is not there also ends in SQLITE_DONE and counts as success.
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
    // Rows whose value ValueInColumn rejects are left out without a message, and an error midway
    // returns the rows read so far.
    while ((code = entries_.Step()) == SQLITE_ROW)
        if (std::optional<PrefsValue> value = ValueInColumn(entries_, 1))
            entries.push_back({entries_.ColumnText(0), std::move(*value)});
    if (code != SQLITE_DONE)
        Log::Error("Could not list the keys of " + location_ + ": " + sqlite3_errmsg(connection_.get()));
    entries_.Reset();
    return entries;
}

bool PrefsStore::WriteAll(const Changes& changes) {
    sqlite3* db = connection_.get();
    // IMMEDIATE asks for the write lock at the start, so another writer's lock fails here, before
    // anything has changed and needs rolling back.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool done = true;
    for (const auto& [key, value] : changes) {
        SqliteStatement& statement = value ? write_ : delete_;
        statement.Bind(1, key);
        if (value) {
            if (const int* number = std::get_if<int>(&*value)) statement.Bind(2, std::int64_t{*number});
            else statement.Bind(2, std::string_view(std::get<std::string>(*value)));
        }
        done = statement.Step() == SQLITE_DONE;
        statement.Reset();
        if (!done) break;
    }
    // COMMIT can fail too and leave the transaction open. ROLLBACK ends it, or the next BEGIN on
    // this connection would be refused.
    if (done && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsStore::readOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

std::optional<PrefsValue> PrefsStore::Read(std::string_view key) {
    const Changes& unsaved = CurrentStore().unsaved;
    // A pending deletion is found here as an empty value and returned as such; falling through to
    // the store would bring back the row it may still hold.
    if (const auto change = unsaved.find(key); change != unsaved.end()) return change->second;
    return Current().Find(key);
}

void PrefsStore::Keep(std::string_view key, std::optional<PrefsValue> value) {
    FacadeState& current = CurrentStore();
    // Direct writes are allowed only while nothing is waiting. If a newer value of a waiting key
    // went straight to the store, Read would still return the older one and SaveUnsaved would
    // later write it over the newer.
    if (current.unsaved.empty()) {
        PrefsStore& store = Current();
        // An in-memory stand-in for a file that could not be made only collects changes.
        const bool standIn = !current.saveTo.empty() && store.location() != current.saveTo.string();
        if (!standIn && (value ? store.Write(key, *value) : store.Delete(key))) return;
        current.unsaved.insert_or_assign(std::string(key), std::move(value));
        current.lastTry = Clock::now();
        Log::Error("Saved progress is kept in memory until " +
                   (current.saveTo.empty() ? store.location() : current.saveTo.string()) +
                   " takes writes again; it is retried as the game plays");
        return;
    }
    current.unsaved.insert_or_assign(std::string(key), std::move(value));
    // With the interval at 5 s, after a refusal at 0 s, writes at 1 s and 4 s only join the map;
    // one at 5 s tries to save them all, itself included.
    if (Clock::now() - current.lastTry >= kRetryInterval) SaveUnsaved();
}

bool PrefsStore::SaveUnsaved() {
    FacadeState& current = CurrentStore();
    if (current.unsaved.empty()) return true;
    // Set before the attempt, so a failed one also waits out the interval and the writes in
    // between do not each try the file again.
    current.lastTry = Clock::now();
    if (current.saveTo.empty() || !current.store) return false;
    // A read-only or in-memory stand-in is replaced by the file once it can be written.
    if (current.store->readOnly() || current.store->location() != current.saveTo.string()) {
        std::unique_ptr<PrefsStore> file =
            Make(ReopenPrefsDatabaseForWriting(current.saveTo, kBusyTimeout), current.saveTo.string());
        if (!file) return false;
        // The old store serves reads until the new one is open. It is destroyed here, so a
        // reference from Current() must not be kept across a facade write.
        current.store = std::move(file);
    }
    // WriteAll changes nothing when it fails, so the map is cleared only after a commit and
    // refused changes wait for the next try.
    if (!current.store->WriteAll(current.unsaved)) return false;
    current.unsaved.clear();
    Log::Info("Saved progress is written to " + current.saveTo.string() + " again");
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const std::optional<PrefsValue> value = Read(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) { Keep(key, value); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<PrefsValue> value = Read(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { Keep(key, std::string(value)); }

void PrefsStore::DeleteKey(std::string_view key) { Keep(key, std::nullopt); }

bool PrefsStore::HasKey(std::string_view key) { return Read(key).has_value(); }

std::filesystem::path PrefsStore::DefaultPath() { return DataDirectory() / "prefs.sqlite"; }

void PrefsStore::OpenDefault() {
    const std::filesystem::path path = DefaultPath();
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path, ignored);
    std::unique_ptr<PrefsStore> store = OpenFile(path);
    if (store) {
        Install(std::move(store));
        return;
    }
    // A save that is there but cannot be read stays as it is: this run's
    // progress, built on nothing, must not overwrite it.
    Log::Error(existed ? "Saved progress is kept in memory for this run and will be lost when the game closes"
                       : "Saved progress is kept in memory for this run until " + path.string() + " can be made");
    Install(OpenInMemory());
    if (!existed) CurrentStore().saveTo = path;
}

// Changes still unsaved are dropped, not carried to the new store; call SaveUnsaved first to keep
// them. A null store is accepted, and Current then starts one in memory when next called.
std::unique_ptr<PrefsStore> PrefsStore::Install(std::unique_ptr<PrefsStore> store) {
    FacadeState& current = CurrentStore();
    current.unsaved.clear();
    current.saveTo = store && store->location() != ":memory:" ? std::filesystem::path(store->location())
                                                               : std::filesystem::path();
    return std::exchange(current.store, std::move(store));
}

PrefsStore& PrefsStore::Current() {
    std::unique_ptr<PrefsStore>& store = CurrentStore().store;
    if (!store) {
        Log::Error("Saved progress was used before a store was opened; keeping it in memory for this run");
        store = OpenInMemory();
    }
    return *store;
}

}  // namespace wt
