/*
 * Plays jobs through a complete gameplay scene and checks what is on screen, where the bodies
 * stand and what is stored at each stage. The fixture points the assets at a small scene set,
 * builds missions and the gameplay manager with lifecycle calls held back, then releases them and
 * waits for the controller scene. A job runs from Begin through a drive or its skipping, a
 * conversation and first-person washing to the complete panel. Tests step along that path by
 * completing the checkpoint, ending the conversation or aborting. Settings are shared and edited
 * in place, so they must be written before the step that reads them.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "characters/ConversationUI.h"
#include "characters/VehicleEnterExit.h"
#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "gameplay/ControllerManager.h"
#include "gameplay/FallRecovery.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "missions/Objective.h"
#include "missions/SubObjective.h"
#include "missions/Timer.h"
#include "missions/Trigger.h"
#include "platform/assets/Assets.h"
#include "platform/assets/MeshFactory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/BuildList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/level/LevelCompleteUI.h"
#include "support/PaintScene.h"
#include "support/PrefsFixture.h"
#include "ui/level/TaskStatusUI.h"
#include "washing/Washable.h"

namespace washtown::testing {
namespace {

// A gameplay scene built the way its file builds it: a manager, a mission at
// position 0 and playable ones after it, each with a checkpoint, a
// conversation panel, a washing spot and one surface in front of that spot.
// The controller scene is the small one under tests/fixtures/gameplay.
class MissionRoad : public PrefsFixture {
protected:
    // The pointers are borrowed from the scene. Open appends its jobs, so a test that opens a
    // second scene clears the list first; otherwise jobs[1] would still be the earlier scene's
    // mission.
    struct Job {
        Mission* mission;
        SubObjective* checkPoint;
        ConversationUI* conversation;
        wt::GameObject* washingSpot;
        Washable* surface;
    };

    MissionRoad() {
        // The root comes first: the build list is read again from under it, and dropping the
        // loaded settings makes the next Instance() call load them afresh.
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/tests/fixtures/gameplay");
        wt::BuildList::Reload();
        GameSettings::ResetLoadedInstance();
    }
    ~MissionRoad() override {
        // The asset root is static, so without this the tests that follow would go on loading from
        // the small fixture scenes.
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::BuildList::Reload();
        GameSettings::ResetLoadedInstance();
    }

    GameSettings& Settings() { return *GameSettings::Instance(); }

    // Builds the scene and lets it come up: the town's wait, the controller scene, the opening.
    void Open(int playable, int group = 1) {
        // Nothing wakes until ResumeLifecycle, so the manager and the missions first run with
        // their fields set and the whole hierarchy standing.
        world.SuspendLifecycle();
        wt::BoxCollider& ground = world.CreateObject("Ground").AddComponent<wt::BoxCollider>();
        ground.SetSize({200.0f, 1.0f, 200.0f});
        // The slab is one unit thick and centred at -0.5, which puts its top at height 0, level
        // with the spawn points and washing spots. It reaches from -100 to 100 along x and z.
        ground.SetCenter({0.0f, -0.5f, 0.0f});
        // Made before the jobs, since AddJob hands this tool to each surface it builds.
        cleanTool = &MakeSphere(4.0f);
        wt::GameObject& container = world.CreateObject("Missions");
        container.SetActive(false);
        // Inclusive on purpose: Open(2) builds positions 0, 1 and 2, so jobs[0] is the one that
        // takes no part and jobs[1] is the first playable mission.
        for (int i = 0; i <= playable; ++i) jobs.push_back(AddJob(container, i, group));
        wt::GameObject& managerObject = world.CreateObject("GamePlayManager");
        gameplay = &managerObject.AddComponent<GamePlayManager>();
        gameplay->missionsContainer = &container;
        gameplay->disableTutorial = !withTutorial;
        if (withTutorial) AddTips();
        gameplay->playerSpawnPoint = &world.CreateObject("Player spawn");
        // The two spawn points differ from each other and from the origin, so a body left unplaced
        // or put at the wrong point is noticed.
        gameplay->playerSpawnPoint->transform().SetPosition({3.0f, 0.0f, -4.0f});
        gameplay->vehicleSpawnPoint = &world.CreateObject("Vehicle spawn");
        gameplay->vehicleSpawnPoint->transform().SetPosition({8.0f, 0.0f, -6.0f});
        gameplay->vehicleSpawnPoint->transform().SetRotation(wt::QuaternionFromEuler({0.0f, 90.0f, 0.0f}));
        opening = &world.CreateObject("Opening cut-scene");
        opening->SetActive(false);
        gameplay->initialCutscene = opening;
        world.ResumeLifecycle();
        // Long enough for the town's wait and the additive load that follows it. The controller
        // manager's instance can be fetched only after that.
        Seconds(5.5f);
        controller = ControllerManager::instance.get();
        // Fatal assertions need a function returning void, so Open leaves its results in members.
        // A failure here ends Open, not the test that called it.
        ASSERT_NE(controller, nullptr) << "the controller scene loads additively after the town's wait";
        ASSERT_TRUE(gameplay->Ready());
    }

    Job AddJob(wt::GameObject& container, int index, int group) {
        // Jobs stand 20 units apart, job 1 at x = 20 and job 2 at x = 40, so a washer at one spot
        // faces only its own surface.
        const float x = static_cast<float>(index) * 20.0f;
        wt::GameObject& missionObject = world.CreateObject("Mission (" + std::to_string(index) + ")", &container.transform());
        wt::GameObject& objectives = world.CreateObject("Primary Obj Container", &missionObject.transform());
        Objective& reach = AddObjective(objectives, "Obj (1)");
        Objective& wash = AddObjective(objectives, "Obj (2)");
        wt::GameObject& checkPointObject = world.CreateObject("Checkpoint", &reach.subObjContainer->transform());
        SubObjective& checkPoint = checkPointObject.AddComponent<SubObjective>();
        wt::GameObject& volume = world.CreateObject("Trigger", &checkPointObject.transform());
        // Fifty units up, where no walker or car gets to it: the checkpoint completes when a test
        // or the skipped drive says so, not by a chance touch.
        volume.transform().SetPosition({x, 50.0f, 0.0f});
        volume.AddComponent<wt::BoxCollider>().SetTrigger(true);
        volume.AddComponent<Trigger>();

        wt::GameObject& spot = world.CreateObject("Washing spot", &missionObject.transform());
        spot.transform().SetPosition({x, 0.0f, 0.0f});
        PaintedSurface painted(wt::MeshFactory::Plane(1.0f, 1.0f), 32);
        wt::GameObject& surface = *painted.object;
        // Parented first and placed afterwards in world space, so the parent's own transform has
        // no say in where the surface ends up.
        surface.transform().SetParent(&wash.subObjContainer->transform(), false);
        surface.transform().SetPosition({x, 1.6f, 2.0f});
        // A turn of -90 degrees about x takes the panel's up direction (0, 1, 0) to (0, 0, -1),
        // from z = 2 back towards the spot at z = 0.
        surface.transform().SetRotation(wt::QuaternionFromEuler({-90.0f, 0.0f, 0.0f}));  // faces the spot
        wt::BoxCollider& collider = surface.AddComponent<wt::BoxCollider>();
        // Sized in the panel's own space, thin along y, so the box turns upright together with the
        // surface.
        collider.SetSize({1.0f, 0.05f, 1.0f});
        Washable& washable = surface.AddComponent<Washable>();
        washable.cleaned = cleanTool;
        washable.fullMudTexture = SolidTexture(32, kMud);
        washable.fullCleanTexture = SolidTexture(32, kClean);
        // This link is how washing counts towards the job: the surface is the one sub-objective of
        // the second objective.
        surface.AddComponent<SubObjective>().washable = &washable;

        wt::GameObject& panelParent = world.CreateObject("Conversation", &missionObject.transform());
        panelParent.SetActive(false);
        ConversationUI& conversation = world.CreateObject("Panel", &panelParent.transform()).AddComponent<ConversationUI>();

        Mission& mission = missionObject.AddComponent<Mission>();
        mission.primaryObjsContainer = &objectives;
        mission.playerRePosTransform = &spot;
        mission.conversationUi = &conversation;
        mission.groupID = group;
        mission.missionDetail.id = index;
        // Washing is initialised only when the checkpoint objective completes. Since wash is
        // itself a reference, the capture refers to the component and stays good after this
        // function returns.
        listeners.emplace_back(reach.events.onObjectiveComplete.AddListener([&wash] { wash.Init(); }));
        return {&mission, &checkPoint, &conversation, &spot, &washable};
    }

    // Each tip with its OK button, as the town's tips canvas has them.
    void AddTips() {
        wt::GameObject& canvas = world.CreateObject("Tips");
        // The list holds the addresses of the manager's fields, so the loop can fill them in. It
        // needs gameplay to be set already.
        for (wt::Ref<wt::GameObject>* tip : {&gameplay->tutorial_Joystick, &gameplay->tutorial_EnterVehicle, &gameplay->tutorial_Map,
                                             &gameplay->tutorial_TaskStatus, &gameplay->tutorial_GunControlAndFlipShower}) {
            wt::GameObject& object = world.CreateObject("Tip", &canvas.transform());
            object.SetActive(false);
            world.CreateObject("OK", &object.transform()).AddComponent<wt::Button>();
            *tip = &object;
        }
    }

    Objective& AddObjective(wt::GameObject& parent, const std::string& name) {
        wt::GameObject& object = world.CreateObject(name, &parent.transform());
        Objective& objective = object.AddComponent<Objective>();
        // Set at once because AddJob parents the checkpoint and the surface to this container
        // straight after the call.
        objective.subObjContainer = &world.CreateObject("SubObjContainer", &object.transform());
        objective.initAllChildSubObjs = true;
        return objective;
    }

    // The drive is skipped as after the tutorial, for a mission of the last completed group.
    void SkipTheDrive() {
        // Both values are needed: the group match counts only once the tutorial is done. The 1 is
        // the group Open gives its missions by default. Call this before Begin, which makes the
        // decision.
        wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, 1);
        Settings().GameplayVariables().lastPlayedMissionGruopID = 1;
    }

    // What the conversation panel does after its last line.
    void EndConversation(const Job& job) { job.conversation->Events().onDialogesComplete.Invoke(); }

    // An empty reference counts as not shown, and so does an active object under an inactive
    // parent.
    bool Shown(const wt::Ref<wt::GameObject>& object) const { return object && object->activeInHierarchy(); }
    template <class C>
    bool Shown(const wt::Ref<C>& component) const {
        return component && component->gameObject().activeInHierarchy();
    }
    wt::GameObject& Child(wt::Component& parent, const char* name) {
        for (int i = 0; i < parent.transform().childCount(); ++i)
            if (parent.transform().GetChild(i)->gameObject().name() == name) return parent.transform().GetChild(i)->gameObject();
        // Only direct children are searched. A miss records a failure and returns the parent, so
        // the caller still has an object to read from.
        ADD_FAILURE() << "no child " << name;
        return parent.gameObject();
    }

    // Read once inside Open, so a test sets it before that call.
    bool withTutorial = false;
    std::vector<Job> jobs;
    // Members go before the base fixture, so these connections are cut while the world and its
    // events still exist.
    std::vector<wt::ScopedConnection> listeners;
    wt::PaintSphere* cleanTool = nullptr;
    GamePlayManager* gameplay = nullptr;
    ControllerManager* controller = nullptr;
    wt::GameObject* opening = nullptr;
    // Taken when the fixture is built, so a test that changes the flag can put back the value it
    // found.
    const bool developmentBuild_ = wt::Application::isDevelopmentBuild();
};

TEST_F(MissionRoad, OneJobFromTheTaskBarToTheLevelCompletePanel) {
    SkipTheDrive();
    Open(2);
    ControllerManager::UI& ui = controller->Ui();
    ASSERT_EQ(controller->LevelsUi().size(), 2u) << "the task bar lists the missions from position 1";
    EXPECT_TRUE(Shown(ui.taskBarContainer)) << "with the tutorial off the opening ends at the task bar";
    const Job& job = jobs[1];
    ASSERT_EQ(controller->LevelsUi().front().get(), job.mission);

    job.mission->Begin();  // the tap on the first entry
    // No frame runs between Begin and the checks below, so the start, the skipped drive and the
    // opened conversation must all have happened inside that call.
    EXPECT_EQ(gameplay->activeMission.get(), job.mission);
    EXPECT_EQ(Settings().GameplayVariables().playedMission.get(), job.mission);
    EXPECT_TRUE(Shown(ui.taskStatusUI));
    EXPECT_EQ(ui.taskStatusUI->text_TMPro_TaskProgress->text, "00%");
    EXPECT_TRUE(controller->timer->timerRunning);
    EXPECT_TRUE(job.checkPoint->Completed()) << "the drive is skipped";
    EXPECT_TRUE(job.conversation->transform().parent()->gameObject().activeSelf()) << "the conversation opens";
    EXPECT_FALSE(Shown(ui.cf2Controls)) << "the controls hide while the conversation runs";
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::TPS);

    EndConversation(job);
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::FPS);
    EXPECT_TRUE(controller->fpsTransform->activeSelf());
    EXPECT_NEAR(glm::distance(controller->fpsTransform->transform().position(), job.washingSpot->transform().position()), 0.0f, 1e-4f);
    EXPECT_TRUE(ui.toggle_Fire->isOn);
    EXPECT_TRUE(controller->toggleFire);
    EXPECT_TRUE(Child(*ui.toggle_Fire, "On").activeSelf());
    EXPECT_FALSE(Child(*ui.toggle_Fire, "Off").activeSelf());
    EXPECT_TRUE(Shown(ui.cf2Controls));

    // The loop ends on the frame that completes the mission; the limit of 600 turns a spray that
    // misses into a failed assertion instead of an endless run.
    for (int frame = 0; frame < 600 && !job.mission->Completed(); ++frame) Frames(1);
    ASSERT_TRUE(job.mission->Completed()) << "the real spray cleans the surface in front of the washing spot";
    EXPECT_GT(job.surface->completedPercentage, 0.9f);
    EXPECT_EQ(gameplay->activeMission.get(), nullptr);
    EXPECT_FALSE(controller->timer->timerRunning);
    EXPECT_FALSE(Shown(ui.taskStatusUI));
    EXPECT_FALSE(ui.toggle_Fire->isOn);
    EXPECT_TRUE(Child(*ui.toggle_Fire, "Off").activeSelf());
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::TPS);

    const float delay = Settings().Configurations().playerConfig.levelCompleteDelay;
    // Hidden by hand, so that finding it active later proves that the completion brought it back.
    ui.taskBarContainer->SetActive(false);
    // The two waits bracket the delay: with a delay of 2 seconds, say, the panel is looked for at
    // 1.8 and again at 2.2.
    Seconds(delay - 0.2f);
    EXPECT_FALSE(Shown(ui.dialogues.completePanel)) << "the complete panel waits for the delay";
    Seconds(0.4f);
    EXPECT_TRUE(Shown(ui.dialogues.completePanel));
    EXPECT_TRUE(Shown(ui.taskBarContainer));
}

// After the opening the task bar stands alone; the walk to the car needs the
// touch controls, and the talk at the customer's door offers no car.
TEST_F(MissionRoad, AJobHandsTheControlsBackAndTheConversationOffersNoCar) {
    // Only the tutorial flag is set here, without a last completed group, so the mission is not
    // skipped and the walk to the car takes place.
    wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, 1);
    Open(1);
    ControllerManager::UI& ui = controller->Ui();
    EXPECT_FALSE(Shown(ui.cf2Controls)) << "the opening put the controls away";
    const Job& job = jobs[1];
    job.mission->Begin();
    EXPECT_FALSE(job.checkPoint->Completed()) << "this one is driven";
    EXPECT_TRUE(Shown(ui.cf2Controls));
    VehicleEnterExit& car = *controller->activePlayerVehicle;
    car.events.onPlayerEnterTrigger.Invoke();
    EXPECT_TRUE(Shown(ui.button_EnterVehicle)) << "walking up to the car offers it";

    // The trigger hangs out of reach, so the arrival is played by hand: first the checkpoint
    // completes, then the manager's event reports it.
    job.checkPoint->CompleteSubObjective();
    gameplay->Events().onPlayerReachedCheckPoint.Invoke(false);
    EXPECT_FALSE(Shown(ui.button_EnterVehicle));
    // Raised a second time because hiding the button once is not enough: a new approach during the
    // talk must not bring it back.
    car.events.onPlayerEnterTrigger.Invoke();
    EXPECT_FALSE(Shown(ui.button_EnterVehicle)) << "not while the customer talks";
    EndConversation(job);
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::FPS);
    EXPECT_FALSE(Shown(ui.button_EnterVehicle));
}

// What the level complete screen's Next leaves for the reloaded scene.
TEST_F(MissionRoad, ComingBackThroughNextOpensTheTaskBarAtOnceWithPlayerAndCarWhereTheyWere) {
    // The reference stays good across Open, which does not reset the settings. The saved places
    // differ from both spawn points, so a restored position cannot be mistaken for a fresh spawn.
    GamePlayVariables& saved = Settings().GameplayVariables();
    saved.comingFromGP = true;
    saved.playerPosition = {12.0f, 0.0f, 7.0f};
    saved.playerRotation = wt::QuaternionFromEuler({0.0f, 45.0f, 0.0f});
    saved.vehiclePosition = {15.0f, 0.0f, 9.0f};
    saved.vehicleRotation = wt::QuaternionFromEuler({0.0f, 180.0f, 0.0f});
    Open(1);
    EXPECT_TRUE(Shown(controller->Ui().taskBarContainer));
    EXPECT_EQ(controller->LevelsUi().size(), 1u) << "the bar has its entries";
    EXPECT_FALSE(opening->activeSelf()) << "no opening walk";
    EXPECT_TRUE(controller->TpsTransform()->activeInHierarchy());
    const glm::vec3 feet = controller->TpsTransform()->transform().position();
    EXPECT_NEAR(glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(12.0f, 7.0f)), 0.0f, 1e-3f);
    const wt::Transform& car = controller->activePlayerVehicle->transform();
    EXPECT_NEAR(glm::distance(car.position(), glm::vec3(15.0f, 0.0f, 9.0f)), 0.0f, 1e-3f);
    // Half a turn may be read back as 180 or as -180, and both are the same heading.
    EXPECT_NEAR(std::fabs(car.eulerAngles().y), 180.0f, 1e-2f);

    saved.comingFromGP = false;  // from the menu the opening plays
    // The first scene's managers have to be gone, with a frame run, before the second Open, which
    // looks up the controller through its shared instance.
    jobs.clear();
    world.Destroy(controller->gameObject());
    world.Destroy(gameplay->gameObject());
    Frames(1);
    Open(1);
    EXPECT_TRUE(opening->activeSelf());
}

// A quick player reaches the car door while the first tip still shows: the
// door's tip takes its place rather than being drawn over it.
TEST_F(MissionRoad, TheTutorialShowsOneTipAtATime) {
    withTutorial = true;
    Open(1);
    EXPECT_TRUE(Shown(gameplay->tutorial_Joystick)) << "the driving tutorial opens with the joystick tip";
    controller->Events().onPlayerNearVehicleDoor.Invoke();
    EXPECT_TRUE(Shown(gameplay->tutorial_EnterVehicle));
    EXPECT_FALSE(Shown(gameplay->tutorial_Joystick));
    // Both looks are timed from the door event: at 1.9 seconds the door's tip must still stand, at
    // 2.3 it must be gone. The joystick tip, opened earlier, runs out of time on the way.
    Seconds(1.9f);
    EXPECT_TRUE(Shown(gameplay->tutorial_EnterVehicle)) << "the joystick tip's own dismissal leaves the door's tip alone";
    Seconds(0.4f);
    EXPECT_FALSE(Shown(gameplay->tutorial_EnterVehicle)) << "and its own time still runs out";
}

// The washing tip has no button and stands over the view; it must not stay the whole job.
TEST_F(MissionRoad, TheWashingTipComesAfterTheTalkAndGoesAgain) {
    withTutorial = true;
    Open(1);
    const Job& job = jobs[1];
    job.checkPoint->CompleteSubObjective();
    gameplay->Events().onPlayerReachedCheckPoint.Invoke(false);
    EndConversation(job);
    // Counted from the end of the talk: the tip is up at 3.1 seconds and gone at 9.1. By the first
    // look the tutorial is already stored as completed.
    Seconds(3.1f);
    EXPECT_TRUE(Shown(gameplay->tutorial_GunControlAndFlipShower));
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::TutorialCompleted, 0), 1);
    Seconds(6.0f);
    EXPECT_FALSE(Shown(gameplay->tutorial_GunControlAndFlipShower));
}

// Off a quay or past the ground's edge nothing stops a fall: the body comes back where play goes on.
TEST_F(MissionRoad, WhatFallsOutOfTheTownComesBack) {
    SkipTheDrive();
    Open(1);
    // Added without setting any field, so it has to find the bodies and their return places by
    // itself.
    world.CreateObject("Fall recovery").AddComponent<FallRecovery>();
    const auto near = [](const wt::GameObject& body, const wt::GameObject& place) {
        return glm::distance(body.transform().position(), place.transform().position()) < 1e-3f;
    };
    wt::GameObject& car = controller->activePlayerVehicle->gameObject();
    // Forty units under the slab, with nothing below to land on. Car and walker are dropped on
    // opposite sides and belong at different points, so a mix-up between them would show.
    car.transform().SetPosition({60.0f, -40.0f, 0.0f});
    wt::GameObject& walker = *controller->TpsTransform();
    walker.transform().SetPosition({-60.0f, -40.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(near(car, *gameplay->vehicleSpawnPoint));
    EXPECT_TRUE(near(walker, *gameplay->playerSpawnPoint));

    const Job& job = jobs[1];
    job.mission->Begin();
    EndConversation(job);
    // In first person the return place changes: the washer goes to the job's spot at x = 20, not
    // to the player's spawn point.
    controller->fpsTransform->transform().SetPosition({0.0f, -40.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(near(*controller->fpsTransform, *job.washingSpot)) << "the washer, at the job's washing spot";
}

TEST_F(MissionRoad, AnAbortCompletesTheMissionTwiceAndTheSecondSwitchChangesNothing) {
    SkipTheDrive();
    Open(1);
    const Job& job = jobs[1];
    int completions = 0, aborts = 0;
    listeners.emplace_back(gameplay->Events().onMissionComplete.AddListener([&](Mission& m) {
        EXPECT_EQ(&m, job.mission);
        ++completions;
    }));
    listeners.emplace_back(gameplay->Events().onMissionAbort.AddListener([&](Mission&) { ++aborts; }));
    job.mission->Begin();
    EndConversation(job);
    controller->Ui().toggle_Fire->SetIsOn(false);  // the player stops spraying and skips instead
    Frames(1);
    // Switched on by hand, so that the later check sees the abort hide it.
    controller->Ui().button_SkipLevel->gameObject().SetActive(true);  // offered from the threshold on
    // Read before the abort, which puts the first-person body away. The third-person player has to
    // take over at this place.
    const glm::vec3 washingAt = controller->fpsTransform->transform().position();

    gameplay->AbortMission();
    EXPECT_EQ(completions, 2) << "the forced completion reports twice";
    EXPECT_EQ(aborts, 1);
    EXPECT_TRUE(job.mission->Completed());
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::TPS);
    EXPECT_FALSE(controller->fpsTransform->activeSelf());
    EXPECT_FALSE(Shown(controller->Ui().button_SkipLevel));
    EXPECT_FALSE(Shown(controller->Ui().taskStatusUI));
    EXPECT_NEAR(glm::distance(controller->playerTracker->transform().position(), washingAt), 0.0f, 1e-4f)
        << "switching to third person twice leaves the player where the washing ended";
    // No mission is active now, so this call must return without raising the abort event again.
    gameplay->AbortMission();
    EXPECT_EQ(aborts, 1) << "nothing runs any more";
    Seconds(Settings().Configurations().playerConfig.levelCompleteDelay + 0.2f);
    EXPECT_TRUE(Shown(controller->Ui().dialogues.completePanel)) << "a skipped level reaches the same screen";
}

TEST_F(MissionRoad, TheDriveIsSkippedByGroupTutorialAndSettings) {
    struct Case {
        const char* what;
        int tutorialCompleted;
        bool skipAll;
        int lastGroup;
        int group;
        bool clickedInTutorial;
        bool skipped;
    };
    // A tapped tip skips the drive by itself. Otherwise the tutorial must be completed, and then
    // either the setting or an equal group is enough: 3 and 3 skip, 2 and 3 do not. The third row
    // shows that -1 means no group, since -1 and -1 are equal and still do not skip. The fifth has
    // both reasons but an unfinished tutorial.
    const Case cases[] = {
        {"same group as the last completed", 1, false, 3, 3, false, true},
        {"another group", 1, false, 2, 3, false, false},
        {"no completed group yet", 1, false, -1, -1, false, false},
        {"every level by the settings", 1, true, -1, 4, false, true},
        {"during the tutorial, not even by the settings", 0, true, 3, 3, false, false},
        {"the tutorial's task-status tip was tapped", 0, false, -1, 5, true, true},
    };
    // One mission per case, because a checkpoint completed in one case would still read as
    // completed in the next. Case 0 uses jobs[1] and case 5 uses jobs[6].
    Open(static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Job& job = jobs[i + 1];
        wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, c.tutorialCompleted);
        Settings().Configurations().playerConfig.skipDrivingForAllLevels = c.skipAll;
        Settings().GameplayVariables().lastPlayedMissionGruopID = c.lastGroup;
        // Replaces the group that Open gave to the missions. Begin reads all these values, so they
        // are written before it.
        job.mission->groupID = c.group;
        gameplay->clickedInTutorial = c.clickedInTutorial;
        job.mission->Begin();
        EXPECT_EQ(job.checkPoint->Completed(), c.skipped) << c.what;
        // Begin uses the tap up, so one tap skips one drive and the next mission is decided by the
        // other rules.
        EXPECT_FALSE(gameplay->clickedInTutorial) << c.what;
    }
    Settings().Configurations().playerConfig.skipDrivingForAllLevels = false;
}

TEST_F(MissionRoad, TheMissionAtPositionZeroTakesNoPart) {
    Open(1);
    int starts = 0;
    listeners.emplace_back(gameplay->Events().onMissionStart.AddListener([&](Mission&) { ++starts; }));
    jobs[0].mission->Begin();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(gameplay->activeMission.get(), nullptr);
    // Shows that the listener does work, so the zero above comes from the mission's position and
    // not from a dead connection.
    jobs[1].mission->Begin();
    EXPECT_EQ(starts, 1);
}

// The vehicle is chosen on the controller scene's first frame, and only then
// placed: the gameplay manager waits for that frame.
class VehicleChoice : public MissionRoad {
protected:
    void ExpectChosenAndPlaced(int selected, int chosen) {
        // Written before Open, because the choice is made on the controller scene's first frame.
        Settings().Selections().vehicleSelection.vehicleID = selected;
        Open(1);
        VehicleEnterExit* vehicle = controller->activePlayerVehicle.get();
        ASSERT_NE(vehicle, nullptr);
        EXPECT_EQ(vehicle->VehicleId(), chosen);
        // This line in the log would mean that the placing ran before a vehicle had been chosen.
        EXPECT_FALSE(log.ContainsText("ActivePlayerVehicle is null"));
        EXPECT_TRUE(vehicle->gameObject().activeSelf());
        EXPECT_NEAR(glm::distance(vehicle->transform().position(), glm::vec3(8.0f, 0.0f, -6.0f)), 0.0f, 1e-3f);
        // The heading of the vehicle spawn point set in Open: the car takes over its rotation as
        // well as its position.
        EXPECT_NEAR(vehicle->transform().eulerAngles().y, 90.0f, 1e-2f);
        const glm::vec3 feet = controller->TpsTransform()->transform().position();
        EXPECT_NEAR(glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(3.0f, -4.0f)), 0.0f, 1e-3f) << "the character stands at its spawn point";
        Settings().Selections().vehicleSelection.vehicleID = 1;
    }
};

TEST_F(VehicleChoice, TheSelectedVehicleIsChosenBeforePlayerAndVehicleArePlaced) {
    ExpectChosenAndPlaced(1, 1);
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(VehicleChoice, AnUnknownIdIsReportedAndTheFirstVehicleDrivesInstead) {
    // No vehicle has id 9. The first one carries id 2, not 1, so the fallback and the ordinary
    // choice in the test above give different results.
    ExpectChosenAndPlaced(9, 2);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error, "Vehicle with Selected Vehicle id not found in Vehicles Container, make sure there is one with that id"));
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning, "ControllerManager: using vehicle 2 instead of the selected 9"));
}

TEST_F(MissionRoad, EachLevelStartIsCountedAndRecordedWithTheThemesPrefix) {
    // A theme outside 1 to 3, here 5, gets an empty prefix, yet the level start is still counted
    // and logged.
    const struct {
        int themeNo;
        const char* expected;
    } cases[] = {{1, "CarrierMode_"}, {2, "ChallengeMode_"}, {3, "SpecialMode_"}, {5, ""}};
    for (const auto& c : cases) {
        // Set again on each pass, so one opening must always take the counter from 2 to 3.
        wt::PrefsStore::SetInt(PlayerPrefKeys::playedLevelIndex, 2);
        Settings().Selections().levelSelection.themeNo = c.themeNo;
        // Cleared so that a line from an earlier pass cannot satisfy this one.
        log.Clear();
        jobs.clear();
        wt::Application::SetDevelopmentBuild(true);  // a development build says each event in the log
        Open(1);
        // The event is logged while the scene opens, so the flag is needed only around that call.
        wt::Application::SetDevelopmentBuild(developmentBuild_);
        EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::playedLevelIndex, 0), 3) << c.themeNo;
        // The development build's line names the event word before the prefix.
        const std::string said = std::string("Level_") + c.expected;
        // The whole line has to match: for theme 5 it is exactly "Level_", and a line with a
        // prefix after it would not do.
        EXPECT_TRUE(std::ranges::any_of(log.lines(), [&](const wt::LogLine& line) { return line.text == said; })) << c.themeNo;
        EXPECT_EQ(c.expected, std::string(LevelStartPrefix(c.themeNo)));
        // Both managers are taken down and a frame is run, so that the next pass opens its scene
        // without the earlier pair.
        world.Destroy(controller->gameObject());
        world.Destroy(gameplay->gameObject());
        Frames(1);
    }
    Settings().Selections().levelSelection.themeNo = 1;
}

}  // namespace
}  // namespace washtown::testing
