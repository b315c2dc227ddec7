/*
 * Saves a texture as a four-channel PNG through stb, with rows packed without padding; images with
 * no area are refused before the writer is called.
 */
#include "platform/render/PngFile.h"

#include <stb_image_write.h>

#include "platform/engine/Log.h"

namespace wt {

bool SavePng(const std::string& path, const Texture& image) {
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.texels.data(), image.width * 4)) {
        Log::Error("Cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace wt
