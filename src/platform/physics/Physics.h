#pragma once
#include <limits>

#include <glm/glm.hpp>

namespace wt {

class Collider;
class GameObject;

// The nearest thing a ray met. `triangleIndex` and `textureCoord` are set on
// triangle meshes only (-1 and (0, 0) elsewhere).
struct RaycastHit {
    Collider* collider = nullptr;  // valid for this frame only
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    int triangleIndex = -1;
    glm::vec2 textureCoord{0.0f};
};

enum class QueryTriggers { Hit, Ignore };

// Scene queries against the current world's colliders, as they stand now.
namespace Physics {
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = ~0;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
// Rays called unbounded stop here: far beyond a town, near enough for single precision.
inline constexpr float kLongestRay = 10000.0f;

// The bit of a layer 0..31 in a layer mask; 0 for a layer outside that range.
int LayerBit(int layer);

// The nearest hit within `maxDistance` on the layers of `layerMask`; false when none.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kDefaultRaycastLayers,
             QueryTriggers triggers = QueryTriggers::Hit);
// The nearest solid hit within `maxDistance` that is not part of the hierarchy
// under `ignoreRoot` (a vehicle's wheels and cameras looking past its own body).
bool RaycastIgnoring(const GameObject& ignoreRoot, const glm::vec3& origin, const glm::vec3& direction,
                     RaycastHit& hit, float maxDistance);
}  // namespace Physics

}  // namespace wt
