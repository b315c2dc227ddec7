#pragma once

namespace wt {

// The material texture property that shows a washable surface's look; the
// material cloner sets it and a paintable paints a copy of what it holds.
inline constexpr const char* kSurfaceTextureProperty = "_TextureSample1";

}  // namespace wt
