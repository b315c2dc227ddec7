#pragma once
#include <filesystem>

namespace wt {

// Where the game keeps the player's data: --data-dir, else
// $XDG_DATA_HOME/washtown, else ~/.local/share/washtown. Created on first use.
std::filesystem::path DataDirectory();
void SetDataDirectory(const std::filesystem::path& directory);

}  // namespace wt
