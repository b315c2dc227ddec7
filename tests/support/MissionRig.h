/*
 * Wires up a small washing mission in the fixture's world and gives tests direct pointers to its
 * parts. Build comes first: it creates the objects, the two tool spheres and the surfaces, then
 * runs one frame. After that, Report can stand in for real painting by putting numbers into a
 * surface's counter and firing its change event. The surfaces share the same tools and look
 * textures.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "missions/Objective.h"
#include "missions/SubObjective.h"
#include "platform/assets/MeshFactory.h"
#include "platform/physics/BoxCollider.h"
#include "support/PaintScene.h"
#include "support/PrefsFixture.h"
#include "washing/OffScreenTarget.h"
#include "washing/Washable.h"
#include "washing/WashingCompleteVFX.h"

namespace washtown::testing {

// A mission with one objective whose sub-objectives each clean one box
// surface, built the way a scene file builds it: the whole tree first, then
// the creation calls.
class MissionRig : public PrefsFixture {
protected:
    // Handles to objects that live in the world; the struct owns none of them.
    struct Surface {
        wt::GameObject* object;
        Washable* washable;
        wt::ChangeCounter* counter;
        SubObjective* sub;
    };

    // Call it once per test: surfaces_ only grows, and the other pointers would move on to the
    // second mission. Components get their fields after AddComponent, so the lifecycle stays
    // suspended until the tree is fully wired.
    void Build(int surfaces, bool halfMud = false) {
        world.SuspendLifecycle();
        controller = &world.CreateObject("Controller").AddComponent<ControllerManager>();
        wt::GameObject& missionObject = world.CreateObject("Mission (0)");
        wt::GameObject& container = world.CreateObject("Primary Obj Container", &missionObject.transform());
        wt::GameObject& objectiveObject = world.CreateObject("Obj (1)", &container.transform());
        wt::GameObject& subs = world.CreateObject("SubObjContainer", &objectiveObject.transform());
        objective = &objectiveObject.AddComponent<Objective>();
        objective->subObjContainer = &subs;
        objective->initAllChildSubObjs = true;
        // The tools are made before the surfaces, because AddSurface copies these two pointers
        // into each Washable.
        cleanTool = &MakeSphere(0.3f);
        // MakeSphere hands out spheres marked initialized; the clean tool has that undone, the
        // half-mud tool keeps it.
        cleanTool->initialized = false;
        halfMudTool = &MakeSphere(0.3f, {160, 120, 80, 255});
        for (int i = 0; i < surfaces; ++i) AddSurface(subs, i, halfMud);
        mission = &missionObject.AddComponent<Mission>();
        mission->primaryObjsContainer = &container;
        mission->missionDetail.id = 3;
        world.ResumeLifecycle();
        Frames(1);  // the objective collects its sub-objectives on its first frame
    }

    // Drives a surface's evaluation with chosen counter values (the real counter is stopped).
    void Report(Surface& s, int count, int total) {
        s.counter->SetEnabled(false);
        s.counter->count = count;
        s.counter->total = total;
        // The event carries no arguments, so a listener has to read the numbers from the counter;
        // they must be written before this call.
        s.counter->onTextureChange.Invoke();
    }

    // These stay null until Build has run.
    ControllerManager* controller = nullptr;
    Mission* mission = nullptr;
    Objective* objective = nullptr;
    wt::PaintSphere* cleanTool = nullptr;
    wt::PaintSphere* halfMudTool = nullptr;
    std::vector<Surface> surfaces_;
    // 32 texels a side, the size AddSurface also gives the painted look.
    std::shared_ptr<wt::Texture> mudLook = SolidTexture(32, kMud);
    std::shared_ptr<wt::Texture> halfMudLook = SolidTexture(32, {160, 120, 80, 255});
    std::shared_ptr<wt::Texture> cleanLook = SolidTexture(32, kClean);

private:
    void AddSurface(wt::GameObject& parent, int index, bool halfMud) {
        PaintedSurface painted(wt::MeshFactory::Box(glm::vec3(1.0f)), 32);
        wt::GameObject& object = *painted.object;
        object.SetName("surface " + std::to_string(index));
        object.transform().SetParent(&parent.transform(), false);
        // Three units apart along x: surfaces 0, 1 and 2 stand at x = 0, 3 and 6.
        object.transform().localPosition = {static_cast<float>(index) * 3.0f, 0.5f, 0.0f};
        object.AddComponent<wt::BoxCollider>();
        object.AddComponent<OffScreenTarget>();
        Washable& washable = object.AddComponent<Washable>();
        washable.cleaned = cleanTool;
        washable.halfMud = halfMudTool;
        washable.fullMudTexture = mudLook;
        washable.fullCleanTexture = cleanLook;
        // The half-mud tool is assigned either way; only this texture sets the two variants apart.
        if (halfMud) washable.halfMudTexture = halfMudLook;
        SubObjective& sub = object.AddComponent<SubObjective>();
        sub.washable = &washable;
        surfaces_.push_back({&object, &washable, painted.counter, &sub});
    }
};

}  // namespace washtown::testing
