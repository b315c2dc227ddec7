#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/UiGeometry.h"

namespace wt {

// Places a UI element inside its parent's rectangle. Layout space has its
// origin top left with y down; anchors and pivot are fractions of the
// parent's rectangle and of the element itself. The scene object's local
// scale (x, y) and rotation about z apply around the pivot.
class RectTransform final : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& t);

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // This element's geometry inside a parent of the given geometry.
    UiGeometry Place(const UiGeometry& parent) const;
    // Its geometry now, found by walking up to the canvas.
    UiGeometry Geometry() const;
    UiRect rect() const { return Geometry().rect; }

    // Sets the size along one axis (0: width, 1: height) whatever the anchors.
    void SetSize(int axis, float size);
};

// The geometry a child object lays out in: its rect transform's, or its
// parent's when it has none; a root canvas starts the chain.
UiGeometry GeometryOf(const GameObject& object);

}  // namespace wt
