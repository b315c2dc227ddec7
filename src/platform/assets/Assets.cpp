/*
 * Turns asset paths into files under one root folder and keeps what the registered loaders make of
 * them. A load looks in the cache by type and path, and on a miss runs the loader registered for
 * that type, so registration has to come before the first load. Root, loaders, cache and the
 * address-to-path table live in one shared state without a lock, so callers must not overlap their
 * calls.
 */
#include "platform/assets/Assets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include <SDL.h>

namespace wt {
namespace {

// The cache owns the assets and paths is keyed by their bare addresses. An address stays
// meaningful only while the cache holds its asset, which is why ClearCache empties both.
struct AssetState {
    std::filesystem::path root;
    std::map<std::type_index, Assets::Loader> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<const void*, std::string> paths;
};

// Built on first use, so a loader registered during static initialisation finds it ready.
AssetState& State() {
    static AssetState state;
    return state;
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path DiscoverRoot() {
    // The environment's folder is taken as given, without the check for a scenes folder below.
    if (const char* env = std::getenv("WASHTOWN_ASSETS"); env && *env) return env;
    const std::filesystem::path exe = ExecutableDirectory();
    // The nearest folder wins: from /a/build/bin this tries /a/build/bin/assets, then
    // /a/build/assets, then /a/assets.
    for (const char* relative : {"assets", "../assets", "../../assets", "../../../assets"}) {
        const auto candidate = (exe / relative).lexically_normal();
        if (std::filesystem::is_directory(candidate / "scenes")) return candidate;
    }
#ifdef WASHTOWN_DEFAULT_ASSETS
    return WASHTOWN_DEFAULT_ASSETS;
#else
    return std::filesystem::current_path() / "assets";
#endif
}

// Asset paths come from data files: keep them inside the assets folder.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    // Compares whole path parts, so "a..b.png" passes while "textures/../b.png" is refused even
    // though it would stay inside.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path Assets::Root() {
    AssetState& state = State();
    if (state.root.empty()) state.root = DiscoverRoot();
    return state.root;
}

void Assets::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    // Cache keys are relative paths, so entries from the old root would otherwise answer for files
    // of the new one.
    ClearCache();
}

bool Assets::ReadFile(const std::string& path, std::string& contents, std::string& error) {
    if (!IsSafeRelativePath(path)) {
        error = "'" + path + "' is not a path inside the assets folder";
        return false;
    }
    // Through SDL's file layer, which also reads from inside an Android package.
    const std::string full = (Root() / path).string();
    // A folder opens like a file here and claims an impossible size.
    std::error_code ignored;
    if (std::filesystem::is_directory(full, ignored)) {
        error = path + " is a folder, not a file";
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb");
    if (!file) {
        error = "cannot read " + full;
        return false;
    }
    const Sint64 size = SDL_RWsize(file);
    contents.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // Shrinks to the bytes really read, so a short read leaves no zero padding at the end.
    contents.resize(contents.empty() ? 0 : SDL_RWread(file, contents.data(), 1, contents.size()));
    SDL_RWclose(file);
    return true;
}

bool Assets::ReadJsonObject(const std::string& path, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
    // and so reaches the error below.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_object()) return true;
    error = path + ": " + (out.is_discarded() ? "malformed JSON" : "expected an object");
    return false;
}

bool Assets::Exists(const std::string& path) {
    return IsSafeRelativePath(path) && std::filesystem::is_regular_file(Root() / path);
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    const auto base = Root() / folder;
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base, error))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(std::filesystem::relative(entry.path(), Root()).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { State().loaders[type] = std::move(loader); }

bool Assets::HasLoader(std::type_index type) { return State().loaders.count(type) > 0; }

std::shared_ptr<void> Assets::LoadUntyped(std::type_index type, const std::string& path, std::string& error) {
    AssetState& state = State();
    // The type is part of the key, so one path loaded as two types gives two separate assets.
    const auto key = std::make_pair(type, path);
    if (auto cached = state.cache.find(key); cached != state.cache.end()) return cached->second;
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        error = "no loader for assets of this kind ('" + path + "')";
        return nullptr;
    }
    std::shared_ptr<void> asset = loader->second(path, error);
    // A failure is not cached, so the next request runs the loader again.
    if (!asset) return nullptr;
    state.cache[key] = asset;
    state.paths[asset.get()] = path;
    return asset;
}

std::string Assets::PathOf(const void* asset) {
    auto it = State().paths.find(asset);
    return it == State().paths.end() ? std::string() : it->second;
}

void Assets::ClearCache() {
    State().cache.clear();
    State().paths.clear();
}

}  // namespace wt
