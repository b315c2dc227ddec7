/*
 * Turns collider contacts into the trigger's own events and, on entry, into a checkpoint notice
 * for the gameplay manager. An entry counts by tag or because the collider belongs to a vehicle.
 * The trigger's listeners run first, then those of the checkpoint, and a vehicle is stopped last.
 */
#include "missions/Trigger.h"

#include <algorithm>

#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/VehicleController.h"

namespace washtown {

WT_REGISTER_COMPONENT(Trigger);

// The event names are bare here, without the "events." prefix that Objective and Timer register.
void Trigger::Reflect(wt::TypeBuilder<Trigger>& t) {
    t.Field("tagToDetect", &Trigger::tagToDetect)
        .Field("otherTagsToDetect", &Trigger::otherTagsToDetect)
        .Field("dialogueCams", &Trigger::dialogueCams)
        .Field("dummyPlayer", &Trigger::dummyPlayer)
        .Event("onTriggerEnter", &Trigger::events, &Events::onTriggerEnter)
        .Event("onTriggerStay", &Trigger::events, &Events::onTriggerStay)
        .Event("onTriggerExit", &Trigger::events, &Events::onTriggerExit)
        .Method("UnParentObjects", &Trigger::UnParentObjects)
        .Method("EnablePlayerAndDialogueCams", &Trigger::EnablePlayerAndDialogueCams);
}

void Trigger::UnParentObjects() {
    wt::Transform* parent = transform().parent();
    if (dialogueCams) dialogueCams->transform().SetParent(parent);
    if (dummyPlayer) dummyPlayer->transform().SetParent(parent);
}

void Trigger::EnablePlayerAndDialogueCams() {
    if (dialogueCams) dialogueCams->SetActive(true);
    if (dummyPlayer) dummyPlayer->SetActive(true);
}

bool Trigger::HasCountedTag(const wt::Collider& other) const {
    const std::string& tag = other.gameObject().tag();
    // Tags must match exactly; with no other tags listed, tagToDetect alone decides.
    return tag == tagToDetect || std::ranges::find(otherTagsToDetect, tag) != otherTagsToDetect.end();
}

void Trigger::OnTriggerEnter(wt::Collider& other) {
    // The collider may sit on a part of the vehicle, so the controller is sought on the topmost
    // object of its hierarchy.
    auto* vehicle = other.transform().root().gameObject().GetComponent<wt::VehicleController>();
    if (!HasCountedTag(other) && !vehicle) return;
    events.onTriggerEnter.Invoke();
    if (GamePlayManager::instance) {
        // This comes from the controller manager, not from the collider: a vehicle entering while
        // playerIsInVehicle is off is reported as false, and so is any entry without a manager.
        const bool inVehicle = ControllerManager::instance && ControllerManager::instance->playerIsInVehicle;
        GamePlayManager::instance->events.onPlayerReachedCheckPoint.Invoke(inVehicle);
    }
    if (vehicle && ControllerManager::instance) ControllerManager::instance->StopCar();
}

// Staying and leaving count by tag only: a vehicle's untagged body is not reported.
void Trigger::OnTriggerStay(wt::Collider& other) {
    if (HasCountedTag(other)) events.onTriggerStay.Invoke();
}

void Trigger::OnTriggerExit(wt::Collider& other) {
    if (HasCountedTag(other)) events.onTriggerExit.Invoke();
}

}  // namespace washtown
