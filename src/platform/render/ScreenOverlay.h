#pragma once
#include <glm/glm.hpp>

#include "platform/render/UiDrawList.h"

namespace wt {

// A world system that draws over the scene in screen pixels: the UI. The
// renderer asks the world for one each frame, so it knows nothing of widgets.
class ScreenOverlay {
public:
    // This frame's quads for a screen of `screenSize` pixels.
    virtual UiDrawList DrawOverlay(glm::ivec2 screenSize) = 0;
    // A frame that draws nothing still has a screen of this size (pointers land on it).
    virtual void SizeOverlay(glm::ivec2 screenSize) = 0;

protected:
    ~ScreenOverlay() = default;
};

}  // namespace wt
