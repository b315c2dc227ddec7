/*
 * Filters what touches the door volume by the tag on its root object, records that root's
 * EnterExitPlayer, and raises the vehicle's event and then the manager's; leaving clears the
 * record.
 */
#include "characters/CarEnterTrigger.h"

#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(CarEnterTrigger);

void CarEnterTrigger::Reflect(wt::TypeBuilder<CarEnterTrigger>& t) {
    t.Field("tagToDetect", &CarEnterTrigger::tagToDetect).Field("enterExitComponent", &CarEnterTrigger::enterExitComponent);
}

void CarEnterTrigger::Start() {
    if (detectionCollider) detectionCollider->SetTrigger(true);
    if (!enterExitComponent) wt::Log::Error("CarEnterTrigger: '" + gameObject().path() + "' reports to no VehicleEnterExit");
}

void CarEnterTrigger::OnTriggerEnter(wt::Collider& other) {
    wt::GameObject& root = other.transform().root().gameObject();
    if (!root.CompareTag(tagToDetect)) return;
    // Without a controller manager the character can only be walking.
    const ControllerManager* manager = ControllerManager::instance.get();
    // With a manager in another mode the entry is ignored. OnTriggerExit has no such test, so
    // listeners can get an exit event with no enter event before it.
    if (manager && manager->currentMode != Enums::PlayerMode::TPS) return;
    // Stored before the events fire, so a listener can already read who stands at the door.
    bcgEnterExitPlayer = root.GetComponent<wt::EnterExitPlayer>();
    if (enterExitComponent) enterExitComponent->events.onPlayerEnterTrigger.Invoke();
    if (ControllerManager::instance) ControllerManager::instance->Events().onPlayerNearVehicleDoor.Invoke();
}

void CarEnterTrigger::OnTriggerExit(wt::Collider& other) {
    if (!other.transform().root().gameObject().CompareTag(tagToDetect)) return;
    bcgEnterExitPlayer = nullptr;
    if (enterExitComponent) enterExitComponent->events.onPlayerExitTrigger.Invoke();
}

}  // namespace washtown
