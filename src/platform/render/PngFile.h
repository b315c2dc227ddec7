#pragma once
#include <string>

#include "platform/assets/Texture.h"

namespace wt {

// Writes RGBA rows top to bottom as a PNG; false, with an error line, on failure.
bool SavePng(const std::string& path, const Texture& image);

}  // namespace wt
