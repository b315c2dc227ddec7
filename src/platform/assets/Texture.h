#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/LargeBufferAllocator.h"

namespace wt {

// An RGBA8 image on the CPU, rows top to bottom, 4 bytes a texel. `version`
// is bumped by whoever changes the texels (painting), so a renderer uploads
// only textures that changed.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t, LargeBufferAllocator<std::uint8_t>> texels;
    std::uint64_t version = 1;

    Texture() = default;
    Texture(int w, int h) : width(w), height(h), texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}
    std::uint8_t* Row(int y) { return texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4; }
    const std::uint8_t* Row(int y) const {
        return texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    }
    void MarkChanged() { ++version; }
};

}  // namespace wt
