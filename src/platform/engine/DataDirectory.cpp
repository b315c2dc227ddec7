/*
 * Chooses the folder for the player's data and creates it if needed on every request. Setting an
 * empty path as the override brings the default back.
 */
#include "platform/engine/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/Log.h"

namespace wt {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path directory;
    return directory;
}

std::filesystem::path DefaultDirectory() {
    // An empty variable counts as unset, since it would give a path relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "washtown";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "washtown";
    return std::filesystem::current_path() / "washtown-data";
}

}  // namespace

std::filesystem::path DataDirectory() {
    std::filesystem::path directory = Override().empty() ? DefaultDirectory() : Override();
    // With an error code a failure is logged instead of thrown, and the path is returned either
    // way.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) Log::Error("Could not create the data directory " + directory.string() + ": " + error.message());
    return directory;
}

void SetDataDirectory(const std::filesystem::path& directory) { Override() = directory; }

}  // namespace wt
