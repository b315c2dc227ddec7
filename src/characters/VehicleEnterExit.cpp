/*
 * Runs the timed boarding and leaving of a vehicle. EnterVehicle shows the driver figure and hands
 * the player to the enter/exit package at once; its routine gives control and engine after the
 * wait. ExitVehicle works the other way round: control and engine go first, and the player is
 * handed back after the wait. Both are gated by playerIsInVehicle, which changes only when a
 * sequence ends.
 */
#include "characters/VehicleEnterExit.h"

#include "characters/CarEnterTrigger.h"
#include "gameplay/ControllerManager.h"
#include "platform/enterexit/EnterExit.h"

namespace washtown {

WT_REGISTER_COMPONENT(VehicleEnterExit);

namespace {
constexpr float kSequenceSeconds = 5.0f;  // the length of the boarding and leaving animations

void PlaceAt(const wt::Ref<wt::GameObject>& figure, const wt::Ref<wt::GameObject>& point) {
    // With the figure or the point unset, the figure stays where it is.
    if (!figure || !point) return;
    figure->transform().SetPosition(point->transform().position());
    figure->transform().SetRotation(point->transform().rotation());
}

void SetActive(const wt::Ref<wt::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void VehicleEnterExit::Reflect(wt::TypeBuilder<VehicleEnterExit>& t) {
    t.Field("carEnterTriggerComponent", &VehicleEnterExit::carEnterTriggerComponent)
        .Field("enterExitVehicle", &VehicleEnterExit::enterExitVehicle)
        .Field("rccCarControl", &VehicleEnterExit::rccCarControl)
        .Field("vehicleId", &VehicleEnterExit::vehicleId)
        .Field("leftDoorAnimator", &VehicleEnterExit::leftDoorAnimator)
        .Field("exitTransform", &VehicleEnterExit::exitTransform)
        .Field("enterTransform", &VehicleEnterExit::enterTransform)
        .Field("getOutPosition", &VehicleEnterExit::getOutPosition)
        .Field("exitPlayer", &VehicleEnterExit::exitPlayer)
        .Field("enterPlayer", &VehicleEnterExit::enterPlayer)
        .Field("enterExitTrigger", &VehicleEnterExit::enterExitTrigger)
        .Field("bcgEnterExitVehicle", &VehicleEnterExit::bcgEnterExitVehicle)
        .Field("minimapIcon", &VehicleEnterExit::minimapIcon)
        .Field("playerIsInVehicle", &VehicleEnterExit::playerIsInVehicle)
        .Event("onPlayerEnterTrigger", &VehicleEnterExit::events, &Event::onPlayerEnterTrigger)
        .Event("onPlayerExitTrigger", &VehicleEnterExit::events, &Event::onPlayerExitTrigger)
        .Event("onPlayerSitsIn", &VehicleEnterExit::events, &Event::onPlayerSitsIn)
        .Event("onPlayerGetsOut", &VehicleEnterExit::events, &Event::onPlayerGetsOut)
        .Method("EnterVehicle", &VehicleEnterExit::EnterVehicle)
        .Method("ExitVehicle", &VehicleEnterExit::ExitVehicle);
}

void VehicleEnterExit::Awake() {
    carEnterTriggerComponent = GetComponentInChildren<CarEnterTrigger>(true);
    enterExitVehicle = GetComponent<wt::EnterExitVehicle>();
    rccCarControl = GetComponent<wt::VehicleController>();
    // This reference and the icon keep a value already set and are looked up only when empty,
    // unlike the three above, which are replaced each time.
    if (!bcgEnterExitVehicle) bcgEnterExitVehicle = enterExitVehicle;
    if (!minimapIcon) minimapIcon = GetComponentInChildren<wt::MapIcon>(true);
}

void VehicleEnterExit::Start() { StartRoutine(C_Start()); }

wt::Routine VehicleEnterExit::C_Start() {
    if (rccCarControl) rccCarControl->KillEngine();
    transform().SetParent(nullptr);
    co_await wt::WaitForSeconds{2.0f};
    // The icon is hidden 2 seconds after the start and shown again at 3 seconds.
    SetMapIconVisible(false);
    co_await wt::WaitForSeconds{1.0f};
    SetMapIconVisible(true);
}

wt::EnterExitPlayer* VehicleEnterExit::StandingPlayer() const {
    return carEnterTriggerComponent ? carEnterTriggerComponent->bcgEnterExitPlayer.get() : nullptr;
}

// The character's collider is switched off while it rides, and that reads as
// leaving the door trigger; the package still knows who sits in this vehicle.
wt::EnterExitPlayer* VehicleEnterExit::LeavingPlayer() const {
    if (wt::EnterExitPlayer* standing = StandingPlayer()) return standing;
    return enterExitVehicle ? enterExitVehicle->player() : nullptr;
}

void VehicleEnterExit::SetMapIconVisible(bool visible) const {
    if (!minimapIcon) return;
    if (visible) minimapIcon->ShowOnMap();
    else minimapIcon->HideFromMap();
}

void VehicleEnterExit::EnterVehicle() {
    if (playerIsInVehicle) return;
    // The figure is placed before it is shown, so it does not appear at its old spot first.
    PlaceAt(enterPlayer, enterTransform);
    SetActive(enterPlayer, true);
    // Done before the wait, while the door trigger still knows the character; once it rides,
    // StandingPlayer can return null.
    wt::EnterExit::GetIn(StandingPlayer(), enterExitVehicle.get());
    StartRoutine(C_EnterVehicle());
}

wt::Routine VehicleEnterExit::C_EnterVehicle() {
    co_await wt::WaitForSeconds{kSequenceSeconds};
    // Listeners run while playerIsInVehicle is still false, so an ExitVehicle call from one of
    // them does nothing.
    events.onPlayerSitsIn.Invoke();
    playerIsInVehicle = true;
    // Both messages are sent by name to this object, so the receiver must keep methods with these
    // exact names.
    gameObject().SendMessage("SetCanControl", true);
    gameObject().SendMessage("SetEngine", true);
    SetMapIconVisible(false);
}

void VehicleEnterExit::ExitVehicle() {
    if (!playerIsInVehicle) return;
    PlaceAt(exitPlayer, exitTransform);
    // The boarding figure gives way to the leaving one, so the two are not shown together.
    SetActive(enterPlayer, false);
    SetActive(exitPlayer, true);
    StartRoutine(C_ExitVehicle());
}

wt::Routine VehicleEnterExit::C_ExitVehicle() {
    // Control and engine are taken before the wait, so the vehicle is not driven while the leaving
    // plays.
    gameObject().SendMessage("SetCanControl", false);
    gameObject().SendMessage("SetEngine", false);
    co_await wt::WaitForSeconds{kSequenceSeconds};
    // The character is moved before the event and GetOut, so listeners already find it at
    // getOutPosition. Without a manager, character or position the move is skipped and the leaving
    // still completes.
    if (ControllerManager::instance)
        if (wt::GameObject* character = ControllerManager::instance->TpsTransform(); character && getOutPosition) {
            character->transform().SetPosition(getOutPosition->transform().position());
            character->transform().SetRotation(getOutPosition->transform().rotation());
        }
    events.onPlayerGetsOut.Invoke();
    wt::EnterExit::GetOut(LeavingPlayer());
    SetActive(enterPlayer, false);
    SetActive(exitPlayer, false);
    // Cleared only at the end, so EnterVehicle is refused during the whole leaving, and
    // onPlayerGetsOut listeners still see it set.
    playerIsInVehicle = false;
    SetMapIconVisible(true);
}

void VehicleEnterExit::SetLeftDoorState(DoorState state) {
    if (!leftDoorAnimator) return;
    // Indexed by the enum's value, so the names must keep the order of DoorState: Open is 1 and
    // picks the second name.
    static constexpr const char* kNames[] = {"Idle", "Open", "Close"};
    leftDoorAnimator->SetTrigger(kNames[static_cast<int>(state)]);
}

}  // namespace washtown
