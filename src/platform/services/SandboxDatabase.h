#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsDatabase.h"

namespace wt {

// A sandbox service's SQLite file with `schema` applied, every commit on disk
// before it returns, so a record survives the process being killed right
// after. Null with a reason when it cannot be had; with `create` false, a
// missing file is such a reason.
SqliteConnection OpenSandboxDatabase(const std::filesystem::path& path, std::string_view schema, bool create,
                                     std::string& error);

}  // namespace wt
