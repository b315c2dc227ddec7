#pragma once
#include <string_view>

namespace wt {

// True when `renderer` (GL_RENDERER) names a rasteriser that runs on the CPU:
// Mesa's llvmpipe and softpipe, SwiftShader. Such a rasteriser does per texel
// what a GPU does in fixed hardware, so the backend leaves out what costs it most.
bool IsSoftwareRasterizer(std::string_view renderer);

}  // namespace wt
