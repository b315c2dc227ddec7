/*
 * Gathers the world's enabled cameras, meshes, lights and particles into a RenderFrame at the end
 * of each frame and hands it to the backend. Gather fills the settings, UI and camera first,
 * because the light and particle steps read them from the frame. EndFrame then counts the cost,
 * draws, takes a requested screenshot, presents and publishes the counters. Frames that need no
 * drawing go through SkipFrame, which still sizes the UI and presents.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/EnabledList.h"
#include "platform/engine/World.h"
#include "platform/profiling/Profiler.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace wt {
namespace {

constexpr float kShadowDistance = 18.0f;  // the shadowed area is centred this far ahead of the camera
// Half the side of the square shadow area, so it spans 52 units each way.
constexpr float kShadowHalfExtent = 26.0f;

template <class T>
typename EnabledList<T>::Live Enabled(World& world) {
    return EnabledList<T>::Of(world).live();
}

}  // namespace

// A null backend is replaced by the headless one, so the other methods use backend_ without
// checking it.
Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

RenderFrame Renderer::Gather() const {
    RenderFrame frame;
    const glm::ivec2 size = backend_->drawableSize();
    // A drawable size of zero would otherwise break the aspect division below.
    frame.width = std::max(1, size.x);
    frame.height = std::max(1, size.y);

    const RenderSettings defaults;
    const RenderSettings* settings = Enabled<RenderSettings>(world_).front();
    const RenderSettings& environment = settings ? *settings : defaults;
    frame.skyColor = environment.skyColor;
    frame.horizonColor = environment.horizonColor;
    frame.ambientColor = environment.ambientColor;
    frame.fog = environment.fog;
    frame.fogColor = environment.fogColor;
    frame.fogStart = environment.fogStart;
    // Keeps the fog range from being empty or reversed: start and end both at 30 give an end of
    // 30.01.
    frame.fogEnd = std::max(environment.fogEnd, environment.fogStart + 0.01f);
    frame.shadowQuality = qualityOverride_.shadowQuality.value_or(environment.shadowQuality);
    frame.renderScale = qualityOverride_.renderScale.value_or(environment.renderScale);
    // Taken before the camera check, so the UI shows even in a world with no camera.
    if (ScreenOverlay* overlay = world_.GetSystem<ScreenOverlay>()) frame.ui = overlay->DrawOverlay({frame.width, frame.height});

    Camera* camera = Camera::Rendering(world_);
    if (!camera) return frame;
    frame.hasCamera = true;
    frame.view = camera->ViewMatrix();
    frame.projection = camera->ProjectionMatrix(static_cast<float>(frame.width) / static_cast<float>(frame.height));
    frame.cameraPosition = camera->transform().position();

    for (const MeshRenderer* renderer : Enabled<MeshRenderer>(world_)) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        std::shared_ptr<Material> material = renderer->material();
        if (!filter || !filter->mesh || filter->mesh->indices.empty() || !material) continue;
        frame.items.push_back({filter->mesh, std::move(material), renderer->transform().localToWorldMatrix(),
                               renderer->castShadows, renderer->receiveShadows, {}});
        // Only skinned meshes fill `joints`; for the rest it stays empty, which marks the item as
        // rigid.
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            skinned->JointMatrices(frame.items.back().joints);
    }
    // Materials are compared by pointer, which only groups equal ones; the order of the groups
    // means nothing. The stable sort keeps the list order within a group.
    std::stable_sort(frame.items.begin(), frame.items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.material < b.material; });

    // Needs the view matrix and shadowQuality already set in the frame.
    GatherLight(frame);
    const Transform& eye = camera->transform();
    GatherParticles(frame, eye.right(), eye.up());
    return frame;
}

void Renderer::GatherLight(RenderFrame& frame) const {
    const Light* first = Enabled<Light>(world_).front();
    // Without a light the frame keeps its defaults: black light and no shadows.
    if (!first) return;
    const Light& light = *first;
    const glm::vec3 shine = glm::normalize(light.transform().forward());
    frame.toLight = -shine;
    frame.lightColor = light.color * light.intensity;
    frame.shadows = light.shadows && frame.shadowQuality != ShadowQuality::Off;
    frame.shadowStrength = light.shadowStrength;
    // An orthographic box around the area in front of the camera.
    const glm::vec3 ahead = glm::vec3(glm::inverse(frame.view) * glm::vec4(0, 0, -kShadowDistance, 1));
    // The focus is dropped to height 0: a camera at (0, 10, 0) looking along +Z gives (0, 0, 18).
    const glm::vec3 focus(ahead.x, 0.0f, ahead.z);
    // lookAt breaks down when the up vector is parallel to the view, so a nearly vertical light
    // uses Z instead.
    const glm::vec3 up = std::abs(shine.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye sits 60 units back from the focus; with planes at 1 and 140 the box reaches from 59
    // before the focus to 80 beyond it.
    const glm::mat4 view = glm::lookAt(focus - shine * 60.0f, focus, up);
    const glm::mat4 box = glm::ortho(-kShadowHalfExtent, kShadowHalfExtent, -kShadowHalfExtent, kShadowHalfExtent, 1.0f, 140.0f);
    frame.lightViewProjection = box * view;
}

namespace {

// The two half-axes of a particle's quad.
std::pair<glm::vec3, glm::vec3> QuadAxes(const ParticleSystem& system, const ParticleSystem::Particle& p, float half,
                                         const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up) {
    switch (system.shape) {
        case ParticleShape::Stretched: {
            const float speed = glm::length(p.velocity);
            // A particle almost at rest has no usable direction, so it falls through to the
            // camera-facing quad.
            if (speed < 1e-4f) break;
            const glm::vec3 along = p.velocity / speed;
            // Perpendicular to both the velocity and the line to the eye, which keeps the streak's
            // broad side towards the viewer.
            glm::vec3 across = glm::cross(along, eye - p.position);
            if (glm::length(across) < 1e-5f) break;  // seen end-on: a round blob is right
            across = glm::normalize(across);
            // With half 0.1, speed 10 and stretch 0.05 the long half-axis is 0.35, so the streak
            // is 0.7 long: the size 0.2 plus speed * stretch.
            return {along * (half + 0.5f * speed * system.stretch), across * half};
        }
        case ParticleShape::Flat: {
            const glm::vec3 normal = glm::normalize(p.facing);
            // The helper must not be near parallel to the normal, or the cross product would have
            // almost no length to normalise.
            const glm::vec3 helper = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
            const glm::vec3 first = glm::normalize(glm::cross(helper, normal));
            return {first * half, glm::cross(normal, first) * half};
        }
        case ParticleShape::Billboard:
            break;
    }
    return {right * half, up * half};
}

}  // namespace

void Renderer::GatherParticles(RenderFrame& frame, const glm::vec3& right, const glm::vec3& up) const {
    for (const ParticleSystem* system : Enabled<ParticleSystem>(world_)) {
        for (const ParticleSystem::Particle& p : system->particles()) {
            // The floor on lifetime prevents a division by zero.
            const float life = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
            // A particle of size 0.2 with endSizeScale 3 has doubled at half its life, giving a
            // half size of 0.2.
            const float half = 0.5f * p.size * glm::mix(1.0f, system->endSizeScale, life);
            glm::vec4 color = system->startColor;
            color.a *= 1.0f - life;  // fade out over the particle's life
            const auto [r, u] = QuadAxes(*system, p, half, frame.cameraPosition, right, up);
            // Four consecutive vertices make one quad, going round its edge from the -r -u corner
            // with matching texture coordinates.
            frame.billboards.push_back({p.position - r - u, {0, 0}, color});
            frame.billboards.push_back({p.position + r - u, {1, 0}, color});
            frame.billboards.push_back({p.position + r + u, {1, 1}, color});
            frame.billboards.push_back({p.position - r + u, {0, 1}, color});
        }
    }
}

void Renderer::EndFrame() {
    // Gathering is skipped when its result would not be seen: by a backend without pixels, or in
    // screenshot-only mode with none requested.
    if (!backend_->drawsPixels() || (drawOnlyScreenshots_ && screenshotPath_.empty())) {
        SkipFrame();
        return;
    }
    const RenderFrame frame = Gather();
    stats_ = RenderStats::Of(frame);
    const auto drawStart = std::chrono::steady_clock::now();
    backend_->Draw(frame);
    // The pixels are read before Present, because a swapped back buffer need not keep its
    // contents.
    if (!screenshotPath_.empty()) TakeScreenshot();
    backend_->Present();
    if (Profiler* profiler = world_.GetSystem<Profiler>(); profiler && backend_->drawsPixels()) {
        // The span covers Draw, a screenshot if one was taken, and Present, but not gathering.
        const auto drawTime = std::chrono::steady_clock::now() - drawStart;
        profiler->Publish("Render Thread", std::chrono::duration_cast<std::chrono::nanoseconds>(drawTime).count());
        profiler->Publish("SetPass Calls Count", stats_.setPassCalls);
        profiler->Publish("Draw Calls Count", stats_.drawCalls);
        profiler->Publish("Vertices Count", static_cast<std::int64_t>(stats_.vertices));
    }
}

void Renderer::SkipFrame() {
    // The UI still lays out and takes pointers at the size a frame would have.
    if (ScreenOverlay* overlay = world_.GetSystem<ScreenOverlay>())
        overlay->SizeOverlay(glm::max(backend_->drawableSize(), glm::ivec2(1)));
    stats_ = {};
    // With a backend that draws nothing, a request still gets its error line and is cleared.
    if (!screenshotPath_.empty()) TakeScreenshot();
    backend_->Present();
}

void Renderer::TakeScreenshot() {
    Texture image;
    if (!backend_->ReadPixels(image)) {
        Log::Error("No picture to save as " + screenshotPath_ + ": nothing is drawn without a window");
    } else if (SavePng(screenshotPath_, image)) {
        Log::Info("Saved screenshot " + screenshotPath_);
    }
    // Cleared on failure too, so a request is tried once instead of on every following frame.
    screenshotPath_.clear();
}

}  // namespace wt
