#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// Swings an articulated figure's arms and legs (separate meshes, each pivoted
// at its shoulder or hip) while the animator bool "Walking" of the figure or
// its parents is set, and eases them back to rest when it is not.
class WalkingFigure : public Component {
public:
    static void Reflect(TypeBuilder<WalkingFigure>& t);

    Ref<GameObject> leftArm;
    Ref<GameObject> rightArm;
    Ref<GameObject> leftLeg;
    Ref<GameObject> rightLeg;
    float swingAngle = 32.0f;  // degrees each way
    float cadence = 1.6f;      // strides a second

protected:
    void Update() override;

private:
    float phase_ = 0.0f;
    float amount_ = 0.0f;  // 0 at rest, 1 in full swing
};

}  // namespace wt
