/*
 * Runs the renderer in a headless world with a backend that counts frames, and checks what a frame
 * contains and costs. Tests place objects, let Frames run the loop, then read stats() for the
 * counts or call Gather() to inspect the frame's contents directly. The expected draw totals
 * include one draw for the sky. The final test needs no world: it drives the resource cache alone
 * through upload, change and release.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ResourceCache.h"
#include "support/CountingRenderBackend.h"
#include "support/HeadlessWorld.h"

namespace {

using washtown::testing::CountingRenderBackend;
using washtown::testing::HeadlessWorld;

// Each drawn copy adds three vertices to the frame's count, which the totals in the tests rely on.
std::shared_ptr<wt::Mesh> Triangle() {
    auto mesh = std::make_shared<wt::Mesh>();
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->normals.assign(3, {0, 0, -1});
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}};
    mesh->indices = {0, 1, 2};
    return mesh;
}

class RendererTest : public HeadlessWorld {
protected:
    // This body runs after the member initialisers, so the renderer is already a system of the
    // world when the camera is added.
    RendererTest() {
        world.CreateObject("Camera").AddComponent<wt::Camera>();
    }
    // A null material is accepted, which lets a test place an object that has a mesh but cannot be
    // drawn.
    wt::GameObject& Shape(std::shared_ptr<wt::Material> material) {
        wt::GameObject& object = world.CreateObject("Shape");
        object.AddComponent<wt::MeshFilter>().mesh = mesh;
        object.AddComponent<wt::MeshRenderer>().SetMaterial(std::move(material));
        return object;
    }

    wt::Renderer& renderer = world.AddSystem(std::make_unique<wt::Renderer>(world, std::make_unique<CountingRenderBackend>()));
    // All shapes share this one mesh, so differences in the draw counts come from objects and
    // materials, not from geometry.
    std::shared_ptr<wt::Mesh> mesh = Triangle();
    std::shared_ptr<wt::Material> red = std::make_shared<wt::Material>();
    std::shared_ptr<wt::Material> blue = std::make_shared<wt::Material>();
};

TEST_F(RendererTest, CountsDrawsPassesAndVerticesOfAFrame) {
    Shape(red);
    Shape(blue);
    Shape(red);
    Shape(nullptr);                                  // nothing to draw with
    Shape(red).SetActive(false);                     // inactive
    Frames(1);
    // Sky, then three meshes in two material runs (no light: no shadow pass).
    EXPECT_EQ(renderer.stats().drawCalls, 1 + 3);
    // The shapes were created red, blue, red, which would be three material runs in creation
    // order. Two runs mean that draws are grouped by material.
    EXPECT_EQ(renderer.stats().setPassCalls, 1 + 2);
    // Three vertices belong to the sky and nine to the three triangles.
    EXPECT_EQ(renderer.stats().vertices, 3u + 9u);

    world.CreateObject("Sun").AddComponent<wt::Light>();
    Frames(1);
    // The light makes each of the three meshes draw once more for its shadow, while that whole
    // pass adds a single set-pass call.
    EXPECT_EQ(renderer.stats().drawCalls, 1 + 3 + 3);
    EXPECT_EQ(renderer.stats().setPassCalls, 1 + 1 + 2);
}

TEST_F(RendererTest, ShadowsOffInTheSettingsDropTheShadowPass) {
    Shape(red);
    world.CreateObject("Sun").AddComponent<wt::Light>();
    auto& settings = world.CreateObject("Environment").AddComponent<wt::RenderSettings>();
    settings.renderScale = 0.5f;
    Frames(1);
    EXPECT_TRUE(renderer.Gather().shadows);
    const int withShadows = renderer.stats().drawCalls;

    settings.shadowQuality = wt::ShadowQuality::Off;
    Frames(1);
    const wt::RenderFrame frame = renderer.Gather();
    EXPECT_FALSE(frame.shadows);
    EXPECT_FLOAT_EQ(frame.renderScale, 0.5f);
    // The one shape's draw into the shadow pass is the whole difference.
    EXPECT_EQ(renderer.stats().drawCalls, withShadows - 1);
}

TEST_F(RendererTest, ParticlesBecomeOneBatchOfCameraFacingQuads) {
    auto& spray = world.CreateObject("Spray").AddComponent<wt::ParticleSystem>();
    spray.emissionRate = 600.0f;
    Frames(3);
    // Gathered with no simulation step since the last frame, so the particle count compared below
    // still matches. Each particle contributes four corners.
    const wt::RenderFrame frame = renderer.Gather();
    EXPECT_EQ(frame.billboards.size(), spray.particles().size() * 4);
    // One draw is the sky and the other holds all the particles, however many there are.
    EXPECT_EQ(renderer.stats().drawCalls, 2);
}

// A jet's streaks lie along their flight and a wet mark lies on its surface;
// either as a camera-facing square would read as puffs.
TEST_F(RendererTest, ParticleShapesTurnTheirQuads) {
    auto& spray = world.CreateObject("Spray").AddComponent<wt::ParticleSystem>();
    spray.transform().SetPosition({0, 0, 5});
    spray.transform().SetEulerAngles({0, 90, 0});  // shoots along +X, across the camera's view
    spray.coneAngle = 0.0f;
    spray.startSize = 0.1f;
    spray.emissionRate = 600.0f;
    const struct {
        wt::ParticleShape shape;
        glm::vec3 longAxis;  // where the quad's first edge points
        float length;        // of that edge, at least
    } cases[] = {{wt::ParticleShape::Billboard, {1, 0, 0}, 0.1f},
                 {wt::ParticleShape::Stretched, {1, 0, 0}, 0.5f},
                 {wt::ParticleShape::Flat, {0, 0, 1}, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        spray.shape = c.shape;
        spray.stretch = 0.1f;
        // Drops the particles of the previous shape so that every case starts afresh. The step
        // after it then emits about 12, from 600 a second over 0.02 s.
        spray.Clear();
        spray.Simulate(0.02f);
        const wt::RenderFrame frame = renderer.Gather();
        ASSERT_GE(frame.billboards.size(), 4u);
        const glm::vec3 edge = frame.billboards[1].position - frame.billboards[0].position;
        EXPECT_GE(glm::length(edge), c.length * 0.99f);
        // The absolute value accepts an edge running either way along the axis.
        EXPECT_NEAR(std::abs(glm::dot(glm::normalize(edge), c.longAxis)), 1.0f, 1e-3f);
        if (c.shape == wt::ParticleShape::Flat) {
            // Corner 3 is the other neighbour of corner 0, so this is the quad's second edge. It
            // must have no part along X, the direction the emitter faces.
            const glm::vec3 other = frame.billboards[3].position - frame.billboards[0].position;
            EXPECT_NEAR(glm::dot(other, glm::vec3(1, 0, 0)), 0.0f, 1e-4f) << "lies across its facing";
        }
    }
}

TEST_F(RendererTest, DrawingOnlyScreenshotsDrawsTheRequestedFrameAlone) {
    Shape(red);
    // The downcast holds because the fixture itself gave the renderer a CountingRenderBackend.
    const auto& backend = static_cast<const CountingRenderBackend&>(renderer.backend());
    renderer.DrawOnlyScreenshots(true);
    Frames(3);
    EXPECT_EQ(backend.drawnFrames, 0);
    renderer.RequestScreenshot(::testing::TempDir() + "only.png");
    Frames(1);
    EXPECT_EQ(backend.drawnFrames, 1);
    // One draw for the sky and one for the shape, the same as a frame drawn without the
    // restriction.
    EXPECT_EQ(renderer.stats().drawCalls, 1 + 1) << "the drawn frame is a whole one";
    renderer.DrawOnlyScreenshots(false);
    Frames(1);
    EXPECT_EQ(backend.drawnFrames, 2);
}

using RendererWithoutPixels = HeadlessWorld;

TEST_F(RendererWithoutPixels, AScreenshotIsAnErrorLine) {
    // A null backend is allowed and leaves the renderer with nothing to draw on. The plain world
    // fixture is used because RendererTest would already have added a renderer with a backend.
    auto& renderer = world.AddSystem(std::make_unique<wt::Renderer>(world, nullptr));
    renderer.RequestScreenshot(::testing::TempDir() + "never.png");
    Frames(1);
    EXPECT_TRUE(log.ContainsText("nothing is drawn without a window"));
}

TEST(ResourceCache, UploadsOnlyWhenTheVersionMovesAndFreesWhenTheResourceGoes) {
    wt::ResourceCache<wt::Texture, int> cache;
    int uploads = 0, creates = 0, releases = 0;
    // The cache asks for creation only on the first upload. A later upload keeps the handle, which
    // is why Sync still returns 1 after the texture changes while uploads rises to 2.
    auto upload = [&](int& handle, const wt::Texture&, bool create) {
        ++uploads;
        if (create) handle = ++creates;
    };
    auto texture = std::make_shared<wt::Texture>(4, 4);
    EXPECT_EQ(cache.Sync(texture, upload), 1);
    cache.Sync(texture, upload);
    EXPECT_EQ(uploads, 1);
    texture->MarkChanged();  // painting
    EXPECT_EQ(cache.Sync(texture, upload), 1);
    EXPECT_EQ(uploads, 2);
    EXPECT_EQ(creates, 1);

    // This drops the last owner, so the release that follows also proves that the cache does not
    // keep the texture alive.
    texture.reset();
    cache.Collect([&](int&) { ++releases; });
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
