#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/enterexit/EnterExitPlayer.h"
#include "platform/physics/Collider.h"

namespace washtown {

class VehicleEnterExit;

// The trigger volume at a vehicle's driver door: it tells the vehicle (and
// the controller manager) when the walking character stands there, and keeps
// that character's enter/exit side for getting in.
class CarEnterTrigger : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CarEnterTrigger>& t);

    void OnTriggerEnter(wt::Collider& other) override;
    void OnTriggerExit(wt::Collider& other) override;

    wt::Ref<wt::Collider> detectionCollider;
    std::string tagToDetect = "Player";
    wt::Ref<VehicleEnterExit> enterExitComponent;
    wt::Ref<wt::EnterExitPlayer> bcgEnterExitPlayer;

protected:
    void Awake() override { detectionCollider = GetComponent<wt::Collider>(); }
    void Start() override;
};

}  // namespace washtown
