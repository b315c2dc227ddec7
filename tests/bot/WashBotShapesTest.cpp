#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bot/WashBot.h"
#include "missions/Mission.h"
#include "platform/assets/Resources.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/window/PlatformSystems.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

using nlohmann::json;

// One dirty part of a job: a primitive shape at a place in the yard.
struct Part {
    std::string name;
    std::string mesh;  // under assets/meshes
    glm::vec3 position;
    glm::vec3 scale;
    glm::vec3 euler{0.0f};
    bool reachMask = true;  // without one every texel counts, the underside too
    bool washed = true;     // false: scenery that stands in the way, with no dirt to wash
};

// A job as a town lays it out: the parts to wash and the washing spot the
// mission puts the first-person body on.
struct Job {
    std::string kind;
    std::vector<Part> parts;
    glm::vec3 spot;
    float yaw;  // degrees; 0 faces +z
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.kind; }

std::string Slurp(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

json Vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

// The wash sandbox with its car and yard swapped for the job's parts, each
// washable as the sandbox's yard wall is, on the first town's ground slab (a
// long slab answers rays less precisely near its top than a small one).
json JobScene(const Job& job) {
    json scene = json::parse(Slurp(WASHTOWN_SOURCE_DIR "/assets/scenes/WashSandbox.json"));
    json& objects = scene["objects"];
    const json wallTemplate = *std::find_if(objects.begin(), objects.end(), [](const json& o) { return o.value("name", "") == "Wall"; });
    std::vector<int> gone = {34, 36, 40, 50, 60};  // the second and third objective, the car, the wheels, the yard
    for (const json& o : objects)
        if (o.contains("parent") && std::find(gone.begin(), gone.end(), o["parent"].get<int>()) != gone.end())
            gone.push_back(o["id"]);
    json kept = json::array();
    for (json& o : objects) {
        if (std::find(gone.begin(), gone.end(), o["id"].get<int>()) != gone.end()) continue;
        const std::string name = o.value("name", "");
        if (name == "Fence" || name == "Checklist") continue;  // the checklist names the car's parts
        if (name == "Ground collider") {
            o["position"] = {0, -0.5, 50};
            o["components"][0]["fields"]["size"] = {320, 1, 260};
        }
        if (name == "FPS Rig") {
            o["position"] = Vec(job.spot);
            o["rotation"] = {{"euler", {0, job.yaw, 0}}};
        }
        kept.push_back(o);
    }
    int id = 500;
    for (const Part& part : job.parts) {
        json o = wallTemplate;
        o["id"] = ++id;
        o["name"] = part.name;
        o["parent"] = 33;
        o["position"] = Vec(part.position);
        o["scale"] = Vec(part.scale);
        o["rotation"] = {{"euler", Vec(part.euler)}};
        if (!part.washed) {
            o.erase("parent");
            o["components"] = json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", "meshes/" + part.mesh}}}},
                                           {{"type", "MeshRenderer"}, {"fields", {{"materials", {"materials/Concrete.json"}}}}},
                                           {{"type", "BoxCollider"}}});
            kept.push_back(o);
            continue;
        }
        json components = json::array();
        for (json& c : o["components"]) {
            if (c["type"] == "ReachMask" && !part.reachMask) continue;
            if (c["type"] == "MeshFilter") c["fields"]["mesh"] = "meshes/" + part.mesh;
            if (c["type"] == "BoxCollider" && part.mesh != "Box.json")
                c = {{"type", "MeshCollider"}, {"fields", {{"sharedMesh", "meshes/" + part.mesh}}}};
            if (c["type"] == "Washable") c["fields"]["offScreenTarget"]["ref"] = id;
            if (c["type"] == "SubObjective") c["fields"]["washable"]["ref"] = id;
            components.push_back(c);
        }
        o["components"] = components;
        kept.push_back(o);
    }
    objects = kept;
    json listeners = json::array();
    for (const json& l : scene["listeners"])
        if (std::find(gone.begin(), gone.end(), l["target"].get<int>()) == gone.end()) listeners.push_back(l);
    scene["listeners"] = listeners;
    return scene;
}

class WashBotShapes : public HeadlessWorld, public ::testing::WithParamInterface<Job> {
protected:
    WashBotShapes() {
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::AddPlatformSystems(world, nullptr);
    }

    // Plays the job until it is clean, the bot gives up or the time runs out.
    void Play(const Job& job, float seconds) {
        wt::SceneDocument document;
        std::string error;
        ASSERT_TRUE(wt::ParseSceneDocument("scenes/" + job.kind + ".json", JobScene(job).dump(), document, error)) << error;
        const wt::SceneBuildResult built = wt::BuildScene(world, document, world.activeScene().handle);
        ASSERT_TRUE(built.errors.empty()) << built.errors.front();
        bot = WashBot::Attach(world);
        ASSERT_NE(bot, nullptr);
        const double end = world.time().time + seconds;
        while (world.time().time < end && !bot->MissionCompleted() && !bot->GaveUp()) world.Step(kFrame);
    }

    std::string Warnings() const {
        std::string text;
        for (const wt::LogLine& line : log.lines())
            if (line.level != wt::LogLevel::Info) text += line.text + "\n";
        return text;
    }

    WashBot* bot = nullptr;
};

constexpr float kSecondsPerJob = 300.0f;  // a person takes two to five minutes

TEST_P(WashBotShapes, CleansItFromTheWashingSpot) {
    const Job& job = GetParam();
    Play(job, kSecondsPerJob);
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->MissionCompleted()) << job.kind << ": still dirty: " << bot->Unfinished() << "\n" << Warnings();
}

Part Scenery(const std::string& name, const glm::vec3& position, const glm::vec3& scale) {
    return {name, "Box.json", position, scale, glm::vec3(0.0f), false, false};
}

Part Slat(int i) { return {"Slat " + std::to_string(i), "Box.json", {-1.2f + 0.3f * static_cast<float>(i), 0.7f, 0}, {0.12f, 1.2f, 0.03f}}; }

const Job kJobs[] = {
    // Seen from the far side of the customer's car, the wall's foot lies at a
    // grazing view past the ground: aimed at from there, the spray hits the ground.
    {"GardenWallFromAfar", {{"Wall", "Box.json", {68.5f, 1.25f, 56.5f}, {5, 2.5f, 0.3f}}}, {70.65f, 0, 48.08f}, -13},
    {"GardenWall", {{"Wall", "Box.json", {0, 0.6f, 0}, {6, 1.2f, 0.25f}}}, {1, 0, -2.5f}, 0},
    {"VanBodyAndWheels",
     {{"Body", "Box.json", {0, 1.45f, 0}, {2, 1.9f, 4.8f}},
      {"Front left wheel", "Wheel.json", {1, 0.42f, 1.5f}, {1, 1, 1}, {0, 0, 90}},
      {"Front right wheel", "Wheel.json", {-1, 0.42f, 1.5f}, {1, 1, 1}, {0, 0, 90}},
      {"Rear left wheel", "Wheel.json", {1, 0.42f, -1.5f}, {1, 1, 1}, {0, 0, 90}},
      {"Rear right wheel", "Wheel.json", {-1, 0.42f, -1.5f}, {1, 1, 1}, {0, 0, 90}}},
     {2.6f, 0, 3.2f}, 215},
    {"TruckCabAndBox",
     {{"Cargo box", "Box.json", {0, 2, -1}, {2.5f, 3, 6}}, {"Cab", "Box.json", {0, 1.6f, 3.1f}, {2.4f, 2.2f, 2}}},
     {3, 0, 5}, 210},
    {"CarAgainstAWall",
     {{"Body", "Box.json", {0, 1.45f, 0}, {2, 1.9f, 4.8f}},
      {"Rear right wheel", "Wheel.json", {1, 0.42f, -1.5f}, {1, 1, 1}, {0, 0, 90}},
      Scenery("Back of the shops", {-3.5f, 2, -3.19f}, {9, 4, 0.3f})},
     {-3.5f, 0, -2.7f}, 90},
    {"BoatHull", {{"Hull", "Ball.json", {0, 1.2f, 0}, {1.6f, 1, 4.3f}}}, {3, 0, 2}, 250},
    {"TallStatue", {{"Statue", "Capsule.json", {0, 2.25f, 0}, {1.5f, 2.5f, 1.5f}}}, {0, 0, -3}, 0},
    {"FenceOfSlats", {Slat(0), Slat(1), Slat(2), Slat(3), Slat(4), Slat(5), Slat(6), Slat(7), Slat(8)}, {0.5f, 0, -2.5f}, 0},
    {"PatioOnTheGround", {{"Patio", "Box.json", {0, 0.03f, 0}, {4, 0.06f, 4}}}, {-2.8f, 0, -2.8f}, 45},
    {"Playground",
     {{"Slide", "Box.json", {0, 1, 0}, {0.6f, 0.05f, 3.2f}, {30, 0, 0}},
      {"Swing leg", "Barrel.json", {3, 1.2f, -1.1f}, {0.12f, 2, 0.12f}},
      {"Swing leg", "Barrel.json", {3, 1.2f, 1.1f}, {0.12f, 2, 0.12f}},
      {"Swing bar", "Box.json", {3, 2.45f, 0}, {0.1f, 0.1f, 2.4f}}},
     {1.5f, 0, -3}, 20},
};

// Left without its reach mask, a crate's underside counts though it lies on
// the ground (the spray reaches round the edges, not to the middle): the bot
// cleans the rest, then says what it gave up and stops.
TEST_F(WashBotShapes, GivesUpWithALogLineOnWhatNobodyCanReach) {
    Play({"CrateWithoutReachMask", {{"Crate", "Box.json", {0, 0.5f, 0}, {3, 1, 3}, {0, 0, 0}, false}}, {0, 0, -3.5f}, 0},
         kSecondsPerJob);
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->GaveUp());
    EXPECT_FALSE(bot->MissionCompleted());
    EXPECT_TRUE(log.ContainsText("WashBot: gave up on 'Crate' at ")) << Warnings();
}

INSTANTIATE_TEST_SUITE_P(Kinds, WashBotShapes, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<Job>& param) { return param.param.kind; });

}  // namespace
}  // namespace washtown::testing
