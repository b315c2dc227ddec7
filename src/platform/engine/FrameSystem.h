#pragma once

namespace wt {

// A platform piece that takes part in the frame loop (input, physics,
// rendering, audio). The World calls these in its fixed order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}            // before anything else: poll input
    virtual void FixedStep(float) {}        // after the components' FixedUpdate: simulate
    virtual void EndFrame() {}              // after LateUpdate: present
};

}  // namespace wt
