#pragma once
#include <string>
#include <vector>

namespace wt {

struct AssetCheckReport {
    int filesChecked = 0;
    std::vector<std::string> errors;  // each names the file, object and field
};

// Validates the build list, every scene, prefab, material, mesh, model, texture,
// audio clip and resource under the assets folder, without waking any component.
AssetCheckReport CheckAssets();

}  // namespace wt
