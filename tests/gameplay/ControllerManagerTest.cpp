/*
 * Checks the connections between on-screen controls, a vehicle's door events, mission progress and
 * the controller manager. The fixture creates the controls as objects separate from the manager,
 * assigns them to it and runs two frames so that it can attach its listeners. Two tests then use
 * the controls, destroy the manager, use them again and expect no effect and no listener left; the
 * third switches between first and third person and looks at which controls are active.
 */
#include <gtest/gtest.h>

#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/input/TouchButton.h"
#include "platform/paint/ShowerMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/HeadlessWorld.h"
#include "ui/level/TaskStatusUI.h"

namespace washtown::testing {
namespace {

// The manager's controls live on in their own objects; the manager must not.
class ControllerControls : public HeadlessWorld {
protected:
    ControllerControls() {
        fire = &world.CreateObject("Toggle_Fire").AddComponent<wt::Toggle>();
        flip = &world.CreateObject("Button_FlipShower").AddComponent<wt::Button>();
        wt::GameObject& panel = world.CreateObject("Task status");
        status = &panel.AddComponent<TaskStatusUI>();
        status->image_TaskProgressFill = &world.CreateObject("Fill", &panel.transform()).AddComponent<wt::Image>();
        status->text_TMPro_TaskProgress = &world.CreateObject("Percent", &panel.transform()).AddComponent<wt::Text>();
        manager = &world.CreateObject("[Controller Manager]").AddComponent<ControllerManager>();
        // These references must be in place before the frames at the end of the constructor,
        // because that is when the manager attaches to the controls.
        manager->ui.toggle_Fire = fire;
        manager->ui.button_FlipShower = flip;
        manager->ui.taskStatusUI = status;
        enter = &world.CreateObject("Button_EnterVehicle").AddComponent<wt::Button>();
        exit = &world.CreateObject("Button_ExitVehicle").AddComponent<wt::Button>();
        vehicle = &world.CreateObject("Car").AddComponent<VehicleEnterExit>();
        manager->ui.button_EnterVehicle = enter;
        manager->ui.button_ExitVehicle = exit;
        manager->activePlayerVehicle = vehicle;
        Frames(2);  // the manager wires its controls over its first two frames
    }

    wt::Toggle* fire = nullptr;
    wt::Button* flip = nullptr;
    TaskStatusUI* status = nullptr;
    wt::Button* enter = nullptr;
    wt::Button* exit = nullptr;
    VehicleEnterExit* vehicle = nullptr;
    ControllerManager* manager = nullptr;
};

TEST_F(ControllerControls, ReachTheManagerWhileItLivesAndNothingAfterIt) {
    fire->SetIsOn(true);
    flip->Press();
    EXPECT_TRUE(manager->toggleFire);
    EXPECT_EQ(wt::PaintSettings::showerMode(), wt::ShowerMode::Vertical);
    // Progress is reported as a fraction and shown as a whole percentage: 0.4 becomes 40%. If the
    // later report of 0.9 still arrived, the text would read 90%.
    Mission::ProgressReported().Invoke(0.4f);
    EXPECT_EQ(status->text_TMPro_TaskProgress->text, "40%");

    world.Destroy(manager->gameObject());
    Frames(1);
    fire->SetIsOn(false);
    flip->Press();
    Mission::ProgressReported().Invoke(0.9f);
    // The shower mode is static and outlives the manager, so it reveals a stray press: a second
    // flip would have turned Vertical back to Horizontal.
    EXPECT_EQ(wt::PaintSettings::showerMode(), wt::ShowerMode::Vertical) << "no flip from a manager that is gone";
    EXPECT_EQ(status->text_TMPro_TaskProgress->text, "40%");
    // The event is static too, so a listener left here would carry over into later tests.
    EXPECT_EQ(Mission::ProgressReported().listenerCount(), 0);
}

TEST_F(ControllerControls, VehicleButtonsAndDoorForgetTheManagerWhenItGoes) {
    vehicle->events.onPlayerEnterTrigger.Invoke();
    EXPECT_TRUE(enter->gameObject().activeSelf()) << "the enter button shows at the door";
    enter->Press();
    EXPECT_FALSE(enter->gameObject().activeSelf());

    world.Destroy(manager->gameObject());
    Frames(1);
    vehicle->events.onPlayerEnterTrigger.Invoke();
    vehicle->events.onPlayerExitTrigger.Invoke();
    enter->Press();
    exit->Press();
    // The calls above show that nothing reacts; the counts show that the listeners were taken off,
    // not merely left idle.
    EXPECT_EQ(vehicle->events.onPlayerEnterTrigger.listenerCount(), 0);
    EXPECT_EQ(vehicle->events.onPlayerExitTrigger.listenerCount(), 0);
    EXPECT_EQ(enter->onClick.listenerCount(), 0);
    EXPECT_EQ(exit->onClick.listenerCount(), 0);
}

// The washer's controls come and go with first person: walking, they would do nothing.
TEST_F(ControllerControls, WashingControlsShowOnlyInFirstPerson) {
    wt::TouchButton& crouch = world.CreateObject("Crouch").AddComponent<wt::TouchButton>();
    wt::TouchButton& change = world.CreateObject("Change washer").AddComponent<wt::TouchButton>();
    // Assigned after the wiring frames, which is enough here: only visibility is tested, and the
    // mode switch looks at these fields when it is called.
    manager->ui.cf2_Button_Crouch = &crouch;
    manager->ui.cf2_Button_ChangeWeapon = &change;
    const wt::GameObject* washing[] = {&fire->gameObject(), &flip->gameObject(), &crouch.gameObject(), &change.gameObject()};
    manager->SwitchToFPS();
    for (const wt::GameObject* control : washing) EXPECT_TRUE(control->activeSelf()) << control->name();
    manager->SwitchToTPS();
    for (const wt::GameObject* control : washing) EXPECT_FALSE(control->activeSelf()) << control->name();
}

}  // namespace
}  // namespace washtown::testing
