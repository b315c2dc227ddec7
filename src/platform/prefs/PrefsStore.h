#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SqliteStatement.h"

namespace wt {

// A stored value keeps the type it was written with.
using PrefsValue = std::variant<int, std::string>;

struct PrefsEntry {
    std::string key;
    PrefsValue value;
};

// The player's saved progress: keys holding 32-bit integers or strings. Every
// write is on disk when it returns. Game code uses the static facade, which
// acts on the current store; the app opens the default file at start-up and
// tests install their own (ScopedPrefsStore). A write the file refuses (full
// disk, read-only folder, another copy's lock) is kept in memory by the
// facade, said once, and saved by a later write or SaveUnsaved when the file
// takes it again; the file is never rewritten from that memory as a whole.
// Main thread only.
class PrefsStore {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};
    // How often writes retry a file that refused them.
    static constexpr std::chrono::seconds kRetryInterval{5};

    // Opens or creates the file: a damaged one is moved aside and replaced, one
    // that cannot be written is read as it is. Null, logged, when no usable
    // file can be had.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& path,
                                                std::chrono::milliseconds busyTimeout = kBusyTimeout);
    // A store that lasts as long as the object.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    std::optional<PrefsValue> Find(std::string_view key);
    // False, logged, when the write could not be saved.
    bool Write(std::string_view key, const PrefsValue& value);
    bool Delete(std::string_view key);
    // Every key, sorted.
    std::vector<PrefsEntry> Entries();
    // Writes (a value) and deletes (none) in one transaction, all or nothing; nothing logged.
    bool WriteAll(const std::map<std::string, std::optional<PrefsValue>, std::less<>>& changes);
    // True for a file opened read-only because it could not be written.
    bool readOnly() const;
    // The file path, or ":memory:".
    const std::string& location() const { return location_; }

    // --- the facade over the current store ---
    // A key holding the other type reads as absent.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);
    // The value of either type: unsaved changes first, then the store.
    static std::optional<PrefsValue> Read(std::string_view key);

    // The data directory's prefs.sqlite.
    static std::filesystem::path DefaultPath();
    // Makes the default file current; when it cannot be had the run keeps its
    // progress in memory, with an error logged.
    static void OpenDefault();
    // Writes the changes the current store could not take when they were made;
    // true once nothing is left unsaved. Tried again by later writes on their own.
    static bool SaveUnsaved();
    // Makes `store` current and hands back the previous one.
    static std::unique_ptr<PrefsStore> Install(std::unique_ptr<PrefsStore> store);
    // Used before any store was installed, this logs one error and starts an in-memory store.
    static PrefsStore& Current();

private:
    PrefsStore(SqliteConnection connection, std::string location);
    static std::unique_ptr<PrefsStore> Make(SqliteConnection connection, std::string location);
    // The facade's write: kept in memory when the store refuses it.
    static void Keep(std::string_view key, std::optional<PrefsValue> value);
    bool Run(SqliteStatement& statement, std::string_view key, const char* action);

    // Declared first so the statements are finalised before it closes.
    SqliteConnection connection_;
    std::string location_;
    SqliteStatement find_;
    SqliteStatement write_;
    SqliteStatement delete_;
    SqliteStatement entries_;
};

}  // namespace wt
