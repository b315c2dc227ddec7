/*
 * Resolves asset paths against a changeable root folder and reads whole files through SDL into
 * memory.
 */
#include "platform/io/AssetFile.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace wt {
namespace {
// A function-local static, built on first use, so the root is ready whenever it is first asked
// for.
std::string& AssetRoot() {
#ifdef WASHTOWN_ASSET_DIR
    static std::string root = WASHTOWN_ASSET_DIR;
#else
    static std::string root = "assets";
#endif
    return root;
}
}  // namespace

void SetAssetRoot(std::string root) { AssetRoot() = std::move(root); }

std::string AssetPath(const std::string& path) {
    // Empty and absolute paths pass through; with the root "assets", "a/b.png" becomes
    // "assets/a/b.png".
    if (path.empty() || path.front() == '/') return path;
    return AssetRoot() + "/" + path;
}

std::optional<std::vector<std::uint8_t>> ReadAssetFile(const std::string& path) {
    const std::string full = AssetPath(path);
    SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb");
    if (!file) {
        Log::Error("Cannot open " + full + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(file);
    // An empty file, or one whose size SDL cannot tell (negative), gives an empty vector; nullopt
    // means it did not open.
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        const std::size_t read = SDL_RWread(file, bytes.data(), 1, bytes.size());
        bytes.resize(read);
    }
    SDL_RWclose(file);
    return bytes;
}

}  // namespace wt
