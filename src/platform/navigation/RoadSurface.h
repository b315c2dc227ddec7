#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// Marks a scene object as road: the top of a box of `size` (in the object's
// local axes, scaled with it) around its position is where routes may run.
class RoadSurface : public Component {
public:
    static void Reflect(TypeBuilder<RoadSurface>& t);

    // The top face as two triangles appended to a mesh being gathered.
    void AppendTop(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const;

    glm::vec3 size{1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
