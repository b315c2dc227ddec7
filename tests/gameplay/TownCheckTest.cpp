/*
 * Runs CheckTown over a small town written as JSON and compares the problem texts it returns. The
 * playable town must yield none; each fault case parses a fresh copy, edits it in place and looks
 * for one expected message among the problems. Checked turns the edited JSON back into text and
 * sends it through ParseSceneDocument, so an edit must still be a readable scene document before
 * CheckTown judges it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameplay/TownCheck.h"
#include "platform/engine/Log.h"
#include "platform/scene/SceneDocument.h"

namespace washtown::testing {
namespace {

using nlohmann::json;

// The smallest town a job can be played in: a road north from the vehicle's
// spawn point, a checkpoint on it, and a dirty crate beside the road with
// the washing spot next to it.
constexpr const char* kTown = R"town({"objects": [
  {"id": 1, "name": "GamePlayManager", "components": [{"type": "GamePlayManager", "fields": {
     "vehicleSpawnPoint": {"ref": 2}, "environment": {"ref": 3}, "missionsContainer": {"ref": 10}, "navigator": {"ref": 5}}}]},
  {"id": 2, "name": "Vehicle spawn", "position": [0, 0.1, 0]},
  {"id": 3, "name": "Environment", "active": false},
  {"id": 4, "name": "Ground", "parent": 3, "position": [0, -0.5, 30], "components": [
     {"type": "BoxCollider", "fields": {"size": [120, 1, 120]}}]},
  {"id": 5, "name": "[Navigator]", "components": [{"type": "RoadNavigator"}]},
  {"id": 6, "name": "Road", "parent": 3, "position": [0, -0.03, 30], "scale": [10, 0.1, 80], "components": [
     {"type": "BoxCollider"}, {"type": "RoadSurface"}]},
  {"id": 10, "name": "Missions", "active": false},
  {"id": 11, "name": "Mission (0)", "parent": 10, "components": [{"type": "Mission", "fields": {"primaryObjsContainer": {"ref": 12}}}]},
  {"id": 12, "name": "Primary Obj Container", "parent": 11},
  {"id": 13, "name": "Obj (1)", "parent": 12, "components": [{"type": "Objective"}]},
  {"id": 20, "name": "Mission (1)", "parent": 10, "components": [{"type": "Mission", "fields": {
     "primaryObjsContainer": {"ref": 21}, "playerRePosTransform": {"ref": 30}, "mapIcon": {"ref": 31}}}]},
  {"id": 21, "name": "Primary Obj Container", "parent": 20},
  {"id": 22, "name": "Obj (1)", "parent": 21, "components": [{"type": "Objective", "fields": {"subObjContainer": {"ref": 23}}}]},
  {"id": 23, "name": "Checkpoints", "parent": 22},
  {"id": 24, "name": "Checkpoint", "parent": 23, "components": [{"type": "SubObjective"}]},
  {"id": 25, "name": "Trigger", "parent": 24, "position": [0, 1.5, 50], "components": [
     {"type": "BoxCollider", "fields": {"size": [14, 4, 14], "isTrigger": true}}, {"type": "Trigger"}]},
  {"id": 26, "name": "Obj (2)", "parent": 21, "components": [{"type": "Objective", "fields": {"subObjContainer": {"ref": 27}}}]},
  {"id": 27, "name": "SubObjContainer", "parent": 26},
  {"id": 28, "name": "Crate", "parent": 27, "position": [10, 0.5, 50], "components": [
     {"type": "MeshFilter", "fields": {"mesh": "meshes/Box.json"}},
     {"type": "MeshRenderer", "fields": {"materials": ["materials/Brick.json"]}},
     {"type": "ChangeCounter", "fields": {"referenceTexture": "textures/brick_mud.png"}},
     {"type": "ReachMask"}, {"type": "BoxCollider"},
     {"type": "Washable", "fields": {"fullMudTexture": "textures/brick_mud.png", "fullCleanTexture": "textures/brick.png"}},
     {"type": "SubObjective", "fields": {"washable": {"ref": 28}}}]},
  {"id": 30, "name": "Washing spot", "parent": 20, "position": [8, 0.05, 50]},
  {"id": 31, "name": "Marker", "parent": 20, "position": [0, 0, 50], "components": [{"type": "MapIcon"}]}]})town";

// Returns a reference into the town itself, so assigning through it edits the document. An id that
// is not there throws, which keeps a mistyped id from passing as an unedited town.
json& Object(json& town, int id) {
    for (json& object : town["objects"])
        if (object["id"] == id) return object;
    throw std::logic_error("no object " + std::to_string(id));
}

// Appending can move the array's storage, so a reference taken from Object must not be held across
// this call; the cases below call Object again for each edit.
void Add(json& town, json object) { town["objects"].push_back(std::move(object)); }

// The box gets its dimensions from its scale, like the road in kTown, since its collider sets no
// size. Parent 3 puts it under Environment, which is why the messages name it 'Environment/Shop'.
json Box(int id, const char* name, json position, json size) {
    // json::array states outright that components is a list; the library otherwise picks array or
    // object from the shape of the braces.
    return {{"id", id}, {"name", name}, {"parent", 3}, {"position", position}, {"scale", size},
            {"components", json::array({{{"type", "BoxCollider"}}})}};
}

// A document that fails to parse is recorded as a failure with the parser's error, but the check
// still runs on whatever the document holds. The path passed here is the one the expected messages
// begin with.
std::vector<std::string> Checked(const json& town) {
    wt::SceneDocument document;
    std::string error;
    EXPECT_TRUE(wt::ParseSceneDocument("scenes/GamePlay Theme 9.json", town.dump(), document, error)) << error;
    return CheckTown(document);
}

// One problem to a line, so a single find covers the whole list and a failure prints readably.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

// Building a town logs what its components say on waking; the problems are the result.
class TownCheck : public ::testing::Test {
protected:
    // Echo is set back to true by the destructor, not to the value it had before.
    TownCheck() { wt::Log::SetEcho(false); }
    ~TownCheck() override { wt::Log::SetEcho(true); }
};

// This is the base for the fault cases: as the unedited town yields no problem, a message found
// there comes from the edit.
TEST_F(TownCheck, APlayableTownHasNoProblems) {
    const auto problems = Checked(json::parse(kTown));
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each fault, put into the playable town, is named by file, object and field.
TEST_F(TownCheck, NamesWhatKeepsAJobFromBeingPlayed) {
    const std::string file = "scenes/GamePlay Theme 9.json: ";
    const std::string mission = file + "object 'Missions/Mission (1)', ";
    // The path follows the crate's parents, ids 27, 26, 21, 20 and 10, so renaming or reparenting
    // one of them in kTown changes the expected text.
    const std::string crate = file + "object 'Missions/Mission (1)/Primary Obj Container/Obj (2)/SubObjContainer/Crate', ";
    // The expected text is matched as a substring, so it may stop before a computed part, such as
    // where the route ends, and further problems caused by the same edit are allowed.
    struct Case {
        const char* fault;
        std::function<void(json&)> edit;
        std::string expected;
    };
    // The road is 10 wide around x 0 and so ends at x 5, which leaves a marker at x 16 in the
    // field. The last case erases component 3, counted from 0, so the ReachMask has to stay fourth
    // in the crate's list.
    const Case cases[] = {
        {"the marker stands in a field beside the road", [](json& t) { Object(t, 31)["position"] = {16, 0, 50}; },
         mission + "field 'mapIcon': the marker at (16.0, 50.0) is "},
        {"the marker is on a road nobody can drive to",
         [](json& t) {
             // The island covers x 35 to 45 and z 40 to 60, with a gap of 30 between it and the
             // main road's edge at x 5.
             Add(t, {{"id", 40}, {"name", "Island road"}, {"parent", 3}, {"position", {40, -0.03, 50}}, {"scale", {10, 0.1, 20}},
                     {"components", json::array({{{"type", "BoxCollider"}}, {{"type", "RoadSurface"}}})}});
             // Marker and trigger move together, so the checkpoint stays at its marker and the
             // missing road link is the fault under test.
             Object(t, 31)["position"] = {40, 0, 50};
             Object(t, 25)["position"] = {40, 1.5, 50};
         },
         mission + "field 'mapIcon': no road leads from the vehicle spawn point to the marker at (40.0, 50.0)"},
        {"the checkpoint is down the road from the marker", [](json& t) { Object(t, 25)["position"] = {0, 1.5, 20}; },
         file + "object 'Missions/Mission (1)/Primary Obj Container/Obj (1)/Checkpoints/Checkpoint/Trigger', field "
                "'BoxCollider.size': the navigator's route ends at (0.0, "},
        {"the washing spot floats above the yard", [](json& t) { Object(t, 30)["position"] = {8, 3, 50}; },
         mission + "field 'playerRePosTransform': the washing spot at (8.0, 50.0) does not stand on the ground"},
        {"the washing spot is inside a shop taller than the ground is looked for from",
         [](json& t) { Add(t, Box(45, "Shop", {8, 4, 50}, {3, 8, 3})); },
         mission + "field 'playerRePosTransform': the washing spot at (8.0, 50.0) is inside 'Environment/Shop'"},
        {"the washing spot is fenced in away from the crate",
         [](json& t) {
             // The four fences close a yard from x 17 to 23 and z 47 to 53 around the spot at (20,
             // 50). The crate at x 10 lies outside it.
             Object(t, 30)["position"] = {20, 0.05, 50};
             Add(t, Box(41, "Fence", {17, 1, 50}, {0.2, 2, 6}));
             Add(t, Box(42, "Fence", {23, 1, 50}, {0.2, 2, 6}));
             Add(t, Box(43, "Fence", {20, 1, 47}, {6, 2, 0.2}));
             Add(t, Box(44, "Fence", {20, 1, 53}, {6, 2, 0.2}));
         },
         mission + "field 'playerRePosTransform': a washer starting at (20.0, 50.0) cannot walk up to "
                   "'Missions/Mission (1)/Primary Obj Container/Obj (2)/SubObjContainer/Crate'"},
        {"the crate is sunk in the ground", [](json& t) { Object(t, 28)["position"] = {10, -2, 50}; },
         crate + "field 'ReachMask': "},
        {"the crate has no reach mask", [](json& t) { Object(t, 28)["components"].erase(3); },
         crate + "field 'ReachMask': a surface without a reach mask counts places nobody can spray"},
    };
    for (const Case& c : cases) {
        json town = json::parse(kTown);
        c.edit(town);
        const std::string all = Joined(Checked(town));
        // A mismatch does not end the loop, so one run shows all the cases whose wording no longer
        // fits.
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.fault << "\nexpected: " << c.expected << "\n---\n" << all;
    }
}

}  // namespace
}  // namespace washtown::testing
