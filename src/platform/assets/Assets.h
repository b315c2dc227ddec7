#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// Game data files under the assets folder, by path relative to it
// ("textures/brick.png", "resources/Objects/GameSettings.json"). Loaded
// assets are cached and shared for the whole run.
namespace Assets {
using Loader = std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>;

// The folder: --assets, else $WASHTOWN_ASSETS, else found beside the executable or the source tree.
std::filesystem::path Root();
void SetRoot(const std::filesystem::path& root);

// Reads a whole file; false with a reason when it cannot.
bool ReadFile(const std::string& path, std::string& contents, std::string& error);
bool Exists(const std::string& path);
// Reads a file holding one JSON object; false with "PATH: malformed JSON" or "expected an object".
bool ReadJsonObject(const std::string& path, nlohmann::json& out, std::string& error);
// Every file under a folder of the assets, relative paths, sorted.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

void RegisterLoader(std::type_index type, Loader loader);
bool HasLoader(std::type_index type);
std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& path, std::string& error);
// The path an asset was loaded from (empty for assets made in code).
std::string PathOf(const void* asset);
void ClearCache();

template <class T>
std::shared_ptr<T> Load(const std::string& path, std::string& error) {
    return std::static_pointer_cast<T>(LoadUntyped(typeid(T), path, error));
}
}  // namespace Assets

}  // namespace wt
