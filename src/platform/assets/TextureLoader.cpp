// Decodes PNG (and the other formats stb_image reads) into RGBA8 textures.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include "platform/assets/StbWarningsBegin.h"
#include <stb/stb_image.h>
#include "platform/assets/StbWarningsEnd.h"

#include <cstring>

#include "platform/assets/Assets.h"
#include "platform/assets/TextureLoader.h"

namespace wt {

// The final argument 4 makes stb return RGBA whatever the file holds; `channels` only receives the
// file's own count and is not used.
std::shared_ptr<Texture> DecodeTexture(const std::string& name, const std::string& bytes, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = name + ": not a readable image (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    // The constructor sizes texels to width * height * 4 bytes, exactly what stb returned, so the
    // copy below can take its length from texels. A 2 by 3 image is 24 bytes on both sides.
    auto texture = std::make_shared<Texture>(width, height);
    texture->name = name;
    std::memcpy(texture->texels.data(), pixels, texture->texels.size());
    stbi_image_free(pixels);
    return texture;
}

namespace {
std::shared_ptr<void> LoadTexture(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Assets::ReadFile(path, bytes, error)) return nullptr;
    return DecodeTexture(path, bytes, error);
}
// The comma expression registers the loader while this constant is initialised, and the constant
// itself is not needed afterwards.
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Texture), LoadTexture), true);
}  // namespace

}  // namespace wt
