#pragma once
#include <glm/glm.hpp>

namespace wt {

// What the GL backend needs of the window whose context it draws into.
class GlSurface {
public:
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void Swap() = 0;

protected:
    ~GlSurface() = default;
};

}  // namespace wt
