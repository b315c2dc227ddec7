#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wt {

// Reads a whole file through SDL's file layer, so the same call finds assets
// inside an Android package. Relative paths are taken from the assets folder.
std::optional<std::vector<std::uint8_t>> ReadAssetFile(const std::string& path);
// The folder relative asset paths start from (default: the source tree's assets/).
void SetAssetRoot(std::string root);
std::string AssetPath(const std::string& path);

}  // namespace wt
