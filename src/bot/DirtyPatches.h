#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace washtown {

class Washable;

// A block of a surface's paint texture that still shows its dirt: where it
// sits in the world and how many of its texels are dirty.
struct DirtyPatch {
    glm::vec3 position{0.0f};
    int dirtyTexels = 0;
};

// The surface's dirty blocks, dirtiest first. Dirty means unchanged from the
// change counter's reference, as the counter itself judges it; a surface
// that was never painted is dirty wherever its mesh lies.
std::vector<DirtyPatch> FindDirtyPatches(const Washable& surface);

}  // namespace washtown
