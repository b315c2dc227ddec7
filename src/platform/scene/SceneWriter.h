#pragma once
#include <nlohmann/json.hpp>

#include "platform/engine/World.h"

namespace wt {

// The objects of a scene with every reflected field, in the scene file's
// shape, for inspection. References are written as the target's path.
nlohmann::json DumpScene(World& world, int scene);

}  // namespace wt
