#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace washtown {

class GunScript;

// How the hands carry a washer in first person: while "changingWeapon" is
// set on the hands animator they dip out of view, a washer that is drawn
// rises into place, and walking sways it gently.
class HeldWasherMotion : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<HeldWasherMotion>& t);

    wt::Ref<GunScript> gun;                   // none: the one on this object
    glm::vec3 loweredOffset{0.0f, -0.38f, -0.12f};  // metres below and behind the held place
    float raiseSpeed = 9.0f;                  // of the remaining way, per second
    float swayAmount = 0.012f;                // metres at full walking speed
    float swayRate = 9.0f;                    // radians per second of the walking sway

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool Lowered() const;
    float Walking() const;

    glm::vec3 heldAt_{0.0f};
    glm::vec3 offset_{0.0f};
    float swayPhase_ = 0.0f;
};

}  // namespace washtown
