/*
 * Loads the shipped Showroom scene into a headless world, then checks what it holds and how its
 * camera moves. The fixture sets the asset root and build list before each test, and each test
 * loads the scene itself. The log, clips and camera position are read only after the world has
 * stepped some frames.
 */
#include <gtest/gtest.h>

#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class ShowroomScene : public HeadlessWorld {
protected:
    ShowroomScene() {
        // These are static calls, not made on the fixture's own world, so each test sets them up
        // again.
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::Assets::ClearCache();
        wt::BuildList::Reload();
    }
};

TEST_F(ShowroomScene, LoadsFromTheShippedAssetsWithoutALogLine) {
    ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("Showroom"));
    Frames(30);
    // A line of whatever level fails the test, and ADD_FAILURE carries on, so one run reports them
    // all.
    for (const wt::LogLine& line : log.lines()) ADD_FAILURE() << line.text;
    EXPECT_GE(wt::BuildList::Get().IndexOf("Showroom"), 0);

    wt::GameObject* car = world.Find("Car");
    ASSERT_NE(car, nullptr);
    int wheels = 0;
    for (const wt::MeshRenderer* part : car->GetComponentsInChildren<wt::MeshRenderer>()) {
        EXPECT_TRUE(part->material() && part->GetComponent<wt::MeshFilter>()->mesh) << part->gameObject().path();
        if (part->name().ends_with(" wheel")) ++wheels;
    }
    EXPECT_EQ(wheels, 4);
    for (const char* figure : {"Walker", "Talker"}) {
        wt::GameObject* person = world.Find(figure);
        ASSERT_NE(person, nullptr) << figure;
        EXPECT_NE(person->GetComponentInChildren<wt::SkinnedMeshRenderer>(), nullptr) << figure;
    }
    EXPECT_EQ(world.Find("Walker")->GetComponent<wt::ClipPlayer>()->playing(), "Walking");
    EXPECT_EQ(world.Find("Talker")->GetComponent<wt::ClipPlayer>()->playing(), "Talking");
}

TEST_F(ShowroomScene, TheCameraCirclesTheCar) {
    ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("Showroom"));
    wt::GameObject* camera = world.Find("Main Camera");
    wt::GameObject* car = world.Find("Car");
    ASSERT_TRUE(camera && car);
    Frames(1);
    ASSERT_NE(camera->GetComponent<wt::CameraBrain>()->live(), nullptr);
    const glm::vec3 before = camera->transform().position();
    Seconds(2.0f);
    const glm::vec3 after = camera->transform().position();
    const auto flat = [](glm::vec3 p) { return glm::vec2(p.x, p.z); };
    // 18 degrees a second around the car, at the follow offset's distance.
    const float distance = glm::length(flat(world.Find("Orbit camera")->GetComponent<wt::VirtualCamera>()->followOffset));
    EXPECT_GT(distance, 1.0f);
    // Measured from the world origin, not from the car, so the radius matches only with the car at
    // x = 0, z = 0.
    EXPECT_NEAR(glm::length(flat(before)), distance, 1e-3f);
    EXPECT_NEAR(glm::length(flat(after)), distance, 1e-3f);
    // Two seconds at 18 degrees each make 36. The arc cosine has no sign, so this checks the size
    // of the turn, not its direction.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(flat(before)), glm::normalize(flat(after))))), 36.0f, 0.5f);
    const glm::vec3 toCar = glm::normalize(car->transform().position() - after);
    // A dot product of 0.999 leaves about 2.6 degrees between the view and the car's position.
    EXPECT_GT(glm::dot(camera->transform().forward(), toCar), 0.999f);
}

}  // namespace
}  // namespace washtown::testing
