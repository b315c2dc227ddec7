/*
 * Reads and writes image files as four-channel textures with stb. Loading decodes bytes fetched
 * through the asset layer, while saving writes directly to the given path.
 */
#include "platform/render/ImageFile.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/engine/Log.h"
#include "platform/io/AssetFile.h"

namespace wt {

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    const auto bytes = ReadAssetFile(path);
    if (!bytes) return nullptr;
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds; `channels`
    // receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("Cannot decode image " + path + ": " + stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height);
    texture->name = path;
    // The length comes from the texture, so its texels must match width * height * 4 bytes. The
    // decoded buffer is stb's and is freed after the copy.
    std::memcpy(texture->texels.data(), pixels, texture->texels.size());
    stbi_image_free(pixels);
    return texture;
}

bool SavePng(const std::string& path, const Texture& image) {
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.texels.data(), image.width * 4)) {
        Log::Error("Cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace wt
