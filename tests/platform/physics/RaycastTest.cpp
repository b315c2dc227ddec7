/*
 * Casts rays at two boxes and at small meshes and checks what is hit, how far away and with which
 * details. The fixture lines the boxes up on the z axis, so one ray from the origin can reach
 * either, and tests change length, layers, triggers or positions to decide which one answers. Rays
 * are cast without stepping the world; after a collider has moved, a test syncs the transforms
 * itself.
 */
#include <memory>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

class Raycasts : public PhysicsScene {
protected:
    // Two unit boxes straight ahead of the origin, at z = 5 and z = 10.
    wt::BoxCollider& near = Box("near", {0.0f, 0.0f, 5.0f}, glm::vec3(1.0f));
    // Hidden behind the near box, so it is hit only when the ray passes that one by. Their front
    // faces are at z = 4.5 and 9.5.
    wt::BoxCollider& far = Box("far", {0.0f, 0.0f, 10.0f}, glm::vec3(1.0f));
    const glm::vec3 ahead{0.0f, 0.0f, 1.0f};
};

TEST_F(Raycasts, TheNearestHitGivesColliderPointNormalAndDistance) {
    wt::RaycastHit hit;
    // The direction has length 3 on purpose: the distance must still come out as 4.5, not as a
    // multiple of that length.
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), ahead * 3.0f, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Box hits have no triangle, which is reported as -1.
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_FALSE(wt::Physics::Raycast(glm::vec3(0.0f), -ahead, hit));
}

TEST_F(Raycasts, TheLengthLimitsTheRay) {
    wt::RaycastHit hit;
    // 4.4 and 4.6 lie on either side of the near face at 4.5.
    EXPECT_FALSE(wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit, 4.4f));
    EXPECT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit, 4.6f));
    EXPECT_FALSE(wt::Physics::Raycast(glm::vec3(0.0f), glm::vec3(0.0f), hit)) << "no direction";
}

TEST_F(Raycasts, LayersDecideWhatTheRaySees) {
    // Each box gets a layer of its own, so the mask alone picks the answer. Layer 0 is left empty,
    // which makes a miss the right result for the last case.
    near.gameObject().SetLayer(wt::Physics::kIgnoreRaycastLayer);
    far.gameObject().SetLayer(5);
    struct Case {
        const char* what;
        int mask;
        const wt::Collider* expected;
    };
    const Case cases[] = {
        {"default layers skip Ignore Raycast", wt::Physics::kDefaultRaycastLayers, &far},
        {"every layer", wt::Physics::kAllLayers, &near},
        {"only layer 5", wt::Physics::LayerBit(5), &far},
        {"only layer 0", wt::Physics::LayerBit(0), nullptr},
    };
    for (const Case& c : cases) {
        wt::RaycastHit hit;
        const bool found = wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit, 100.0f, c.mask);
        // A miss is compared as null, whatever the hit then holds.
        EXPECT_EQ(found ? hit.collider : nullptr, c.expected) << c.what;
    }
}

TEST_F(Raycasts, TriggersBlockUnlessIgnoredAndMovedCollidersAreSeenAfterASync) {
    near.SetTrigger(true);
    wt::RaycastHit hit;
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit));
    EXPECT_EQ(hit.collider, &near);
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit, 100.0f, wt::Physics::kDefaultRaycastLayers,
                                     wt::QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, &far);
    far.transform().SetPosition({0.0f, 0.0f, 20.0f});
    // Hands the new position to physics without running a frame. The far box's face is then at 20
    // - 0.5 = 19.5.
    world.GetSystem<wt::PhysicsWorld>()->SyncTransforms();
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), ahead, hit, 100.0f, wt::Physics::kDefaultRaycastLayers,
                                     wt::QueryTriggers::Ignore));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

// A quad from (-1, -1) to (1, 1) facing -z, UV (0, 0) at its lower left corner.
std::shared_ptr<wt::Mesh> Quad() {
    auto mesh = std::make_shared<wt::Mesh>();
    mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The diagonal from lower left to upper right splits the quad: triangle 0 is the half below
    // it, triangle 1 the half above.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(Raycasts, AMeshHitGivesItsTriangleAndTheUvThere) {
    wt::GameObject& wall = world.CreateObject("painted wall");
    wall.transform().SetPosition({0.0f, 0.0f, 2.0f});
    wall.transform().localScale = glm::vec3(2.0f);  // the quad spans -2..2
    wall.AddComponent<wt::MeshCollider>().SetSharedMesh(Quad());
    struct Case {
        glm::vec2 at;
        int triangle;
        glm::vec2 uv;
    };
    // The UV is the point divided by the scale, moved from -1..1 to 0..1: (1, -1) becomes (0.5,
    // -0.5), then (0.75, 0.25). That point lies below the diagonal, so it belongs to triangle 0.
    for (const Case& c : {Case{{1.0f, -1.0f}, 0, {0.75f, 0.25f}}, Case{{-1.0f, 1.0f}, 1, {0.25f, 0.75f}},
                          Case{{1.9f, 0.0f}, 0, {0.975f, 0.5f}}}) {
        wt::RaycastHit hit;
        ASSERT_TRUE(wt::Physics::Raycast({c.at, -1.0f}, ahead, hit));
        EXPECT_EQ(hit.collider, wall.GetComponent<wt::Collider>());
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-3f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-3f);
        // From z = -1 to the wall at z = 2, which stands in front of the near box.
        EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    }
}

TEST_F(Raycasts, AMeshWithoutTrianglesIsReportedAndLeftOut) {
    wt::GameObject& wall = world.CreateObject("empty");
    wall.AddComponent<wt::MeshCollider>().SetSharedMesh(std::make_shared<wt::Mesh>());
    wt::RaycastHit hit;
    // Starts behind the empty object at the origin, so the ray passes through its place and must
    // still reach the near box.
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f, 0.0f, -1.0f), ahead, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_TRUE(log.ContainsText("The mesh collider on 'empty' has no triangles"));
}

}  // namespace
}  // namespace washtown::testing
