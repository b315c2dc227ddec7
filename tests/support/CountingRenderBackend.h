#pragma once
#include "platform/render/RenderBackend.h"

namespace washtown::testing {

// Draws nothing but says it does, so the renderer gathers every frame for it
// and reports its counters; counts the frames it is handed.
class CountingRenderBackend : public wt::NullRenderBackend {
public:
    explicit CountingRenderBackend(glm::ivec2 size = {1280, 720}, bool drawsPixels = true)
        : NullRenderBackend(size), drawsPixels_(drawsPixels) {}
    bool drawsPixels() const override { return drawsPixels_; }
    void Draw(const wt::RenderFrame&) override { ++drawnFrames; }

    int drawnFrames = 0;

private:
    bool drawsPixels_;
};

}  // namespace washtown::testing
