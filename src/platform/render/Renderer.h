#pragma once
#include <memory>
#include <string>

#include "platform/engine/FrameSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

namespace wt {

class World;

// Draws the world at the end of every frame through the rendering camera:
// mesh renderers, the directional light's shadow, fog, sky, particles and
// then the UI; the frame's counters go to the profiler when it draws pixels.
// A backend that draws no pixels (headless) is handed nothing: no frame is
// gathered for it.
class Renderer : public FrameSystem {
public:
    Renderer(World& world, std::unique_ptr<RenderBackend> backend);

    void EndFrame() override;

    // The scene as it stands, ready for a backend.
    RenderFrame Gather() const;
    // What the last frame submitted.
    const RenderStats& stats() const { return stats_; }
    // Writes the next drawn frame to `path` as a PNG.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    RenderBackend& backend() { return *backend_; }
    // Frames without a screenshot request are laid out but not drawn: a long
    // fixed-step run that saves one picture spends its time on the game.
    void DrawOnlyScreenshots(bool only) { drawOnlyScreenshots_ = only; }
    // From now on these choices win over every scene's RenderSettings.
    void OverrideQuality(const RenderQualityOverride& choices) { qualityOverride_ = choices; }

private:
    void GatherLight(RenderFrame& frame) const;
    void GatherParticles(RenderFrame& frame, const glm::vec3& right, const glm::vec3& up) const;
    // A frame for a backend without pixels: only what the rest of the game reads.
    void SkipFrame();
    void TakeScreenshot();

    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    RenderStats stats_;
    std::string screenshotPath_;
    RenderQualityOverride qualityOverride_;
    bool drawOnlyScreenshots_ = false;
};

}  // namespace wt
