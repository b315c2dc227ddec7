#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace wt {

// A PNG (or any format stb_image reads) through the asset layer, as RGBA;
// null, with an error line, when it cannot be read.
std::shared_ptr<Texture> LoadTexture(const std::string& path);
// Writes RGBA rows top to bottom as a PNG; false, with an error line, on failure.
bool SavePng(const std::string& path, const Texture& image);

}  // namespace wt
