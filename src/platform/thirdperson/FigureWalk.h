#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// A short scripted walk of a figure each time its object is activated: after
// `delay` it walks from where it stands to `destination` in `duration`
// seconds, facing its way with the animator bool "Walking" set, and then,
// with `hideWhenArrived`, switches its object off (a driver stepping into the car).
class FigureWalk : public Component {
public:
    static void Reflect(TypeBuilder<FigureWalk>& t);

    Ref<GameObject> destination;
    float delay = 0.3f;
    float duration = 1.2f;
    bool hideWhenArrived = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetWalking(bool walking);

    glm::vec3 start_{0.0f};
    float elapsed_ = 0.0f;
};

}  // namespace wt
