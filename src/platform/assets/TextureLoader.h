#pragma once
#include <memory>
#include <string>

#include "platform/assets/Texture.h"

namespace wt {

// Decodes an image file's bytes; null with a reason when they are not an image.
std::shared_ptr<Texture> DecodeTexture(const std::string& name, const std::string& bytes, std::string& error);

}  // namespace wt
