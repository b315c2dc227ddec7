#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wt {

// Keyframes of one property of one node.
struct AnimationChannel {
    enum class Property { Translation, Rotation, Scale };
    std::string node;  // the animated object's name, looked up under the animated root
    Property property = Property::Translation;
    bool step = false;         // hold each key until the next; else linear (rotations spherical)
    std::vector<float> times;  // seconds, rising
    std::vector<glm::vec4> values;  // xyz, or a quaternion as (x, y, z, w)

    // The value at `time`, clamped to the first and last key.
    glm::vec4 Sample(float time) const;
};

// A named animation of a model ("Walking", "Open"), played by a ClipPlayer.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimationChannel> channels;
};

inline glm::quat AsQuat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }
inline glm::vec4 AsVec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace wt
