/*
 * Checks how the brain on the main camera picks one virtual camera and applies its view to the
 * real camera. Tests add virtual cameras with a priority and position, run frames, then compare
 * the brain's live camera and the main camera's transform. Choice, following, aiming and blending
 * all take effect during a frame, so each change is followed by Frames or Seconds before it is
 * checked. One test looks instead at which real camera renders.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "support/HeadlessWorld.h"

namespace {

using washtown::testing::HeadlessWorld;

class VirtualCameraTest : public HeadlessWorld {
protected:
    wt::VirtualCamera& Add(const char* name, int priority, glm::vec3 position) {
        wt::GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& camera = object.AddComponent<wt::VirtualCamera>();
        camera.priority = priority;
        return camera;
    }

    // Must stay declared above brain, whose initialiser looks the component up on this object.
    wt::GameObject& cameraObject = [this]() -> wt::GameObject& {
        wt::GameObject& object = world.CreateObject("Main Camera");
        object.AddComponent<wt::Camera>();
        object.AddComponent<wt::CameraBrain>();
        return object;
    }();
    wt::CameraBrain& brain = *cameraObject.GetComponent<wt::CameraBrain>();
};

TEST_F(VirtualCameraTest, TheHighestPriorityActiveOneDrivesTheCamera) {
    wt::VirtualCamera& low = Add("Low", 5, {1, 0, 0});
    wt::VirtualCamera& high = Add("High", 20, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(brain.live(), &high);
    EXPECT_EQ(cameraObject.transform().position(), glm::vec3(2, 0, 0));

    // Switching off the object here and disabling only the component further down both take a
    // virtual camera out of the running.
    high.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain.live(), &low);
    EXPECT_EQ(cameraObject.transform().position(), glm::vec3(1, 0, 0));

    low.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain.live(), nullptr);
}

TEST_F(VirtualCameraTest, AmongEqualsTheLastEnabledWins) {
    wt::VirtualCamera& first = Add("First", 10, {1, 0, 0});
    wt::VirtualCamera& second = Add("Second", 10, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(brain.live(), &second);
    // Re-enabling moves this camera behind the second in enabling order, so it wins although it
    // was created first.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain.live(), &first);
}

TEST_F(VirtualCameraTest, FollowsItsTargetAtAnOffsetAndLooksAtTheOther) {
    wt::GameObject& target = world.CreateObject("Car");
    target.transform().SetPosition({10, 0, 0});
    target.transform().SetEulerAngles({0, 90, 0});  // facing +X
    wt::VirtualCamera& chase = Add("Chase", 10, {0, 0, 0});
    chase.follow = target;
    // The offset turns with the target. Facing +X, (0, 2, -5) becomes (-5, 2, 0), and added to the
    // car at (10, 0, 0) it puts the eye at (5, 2, 0).
    chase.followOffset = {0, 2, -5};
    chase.lookAt = target;
    chase.fieldOfView = 40.0f;
    Frames(1);
    const wt::Transform& eye = cameraObject.transform();
    EXPECT_NEAR(eye.position().x, 5.0f, 1e-4f);  // behind the car, which faces +X
    EXPECT_NEAR(eye.position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(eye.position().z, 0.0f, 1e-4f);
    const glm::vec3 towardsCar = glm::normalize(target.transform().position() - eye.position());
    // Both vectors have unit length, so their dot product reaches 1 only when they point the same
    // way.
    EXPECT_NEAR(glm::dot(eye.forward(), towardsCar), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cameraObject.GetComponent<wt::Camera>()->fieldOfView, 40.0f);
}

TEST_F(VirtualCameraTest, TheRenderingCameraIsTheEnabledOneOfHighestDepth) {
    wt::GameObject& second = world.CreateObject("Second camera");
    auto& camera = second.AddComponent<wt::Camera>();
    camera.depth = 1.0f;
    Frames(1);
    EXPECT_EQ(wt::Camera::Rendering(world), &camera);
    camera.SetEnabled(false);
    // No frame runs after the disabling, so the answer must reflect the enabled state at the
    // moment of asking.
    EXPECT_EQ(wt::Camera::Rendering(world), cameraObject.GetComponent<wt::Camera>());
}

}  // namespace

namespace {

TEST_F(VirtualCameraTest, AChangeOfLiveCameraEasesOverTheBlendTimeInsteadOfCutting) {
    brain.blendTime = 1.0f;
    wt::VirtualCamera& walking = Add("Walking", 10, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(cameraObject.transform().position(), glm::vec3(0, 0, 0));  // the first camera is taken as it is
    wt::VirtualCamera& driving = Add("Driving", 20, {10, 0, 0});
    Seconds(0.5f);
    const float halfway = cameraObject.transform().position().x;
    // Half of the blend time has passed, yet the bounds are wide so that the shape of the easing
    // curve is not fixed to an exact midpoint.
    EXPECT_GT(halfway, 2.0f);
    EXPECT_LT(halfway, 8.0f);
    EXPECT_TRUE(brain.blending());
    // Together with the first half second this makes 1.1 s, just past the blend time, so the
    // camera must have arrived exactly.
    Seconds(0.6f);
    EXPECT_EQ(cameraObject.transform().position(), glm::vec3(10, 0, 0));
    EXPECT_FALSE(brain.blending());
    driving.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain.live(), &walking);
    // After a single frame of a one second blend the camera has barely left x = 10; a cut would
    // already have put it at 0.
    EXPECT_GT(cameraObject.transform().position().x, 9.0f);  // eases back too
}

}  // namespace
