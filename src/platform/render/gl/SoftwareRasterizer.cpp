#include "platform/render/gl/SoftwareRasterizer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace wt {

bool IsSoftwareRasterizer(std::string_view renderer) {
    std::string lower(renderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Not "llvm" alone: hardware drivers built on LLVM (radeonsi) name it too.
    for (const char* name : {"llvmpipe", "softpipe", "swiftshader"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace wt
