/*
 * Derives the layout scale and the root rectangle from the world's screen size. RootGeometry
 * divides the screen or safe area by scaleFactor and puts the same factor in its matrix, so layout
 * positions multiplied by it land back on screen pixels. Enabled canvases are kept in a per-world
 * list.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/EnabledList.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace wt {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("respectSafeArea", &Canvas::respectSafeArea)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = glm::vec2(UiSystem::Of(gameObject().world()).screenSize());
    // Keeps zero and negative sizes away from the logarithms, and so a zero scale away from the
    // division in RootGeometry.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // At the default reference a 3840x540 screen gives 1 and -1, which meet at 0 for a match of
    // 0.5: scale 1, where a plain average of 2 and 0.5 would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiGeometry Canvas::RootGeometry() const {
    const UiSystem& ui = UiSystem::Of(gameObject().world());
    const float scale = scaleFactor();
    const UiRect screen{glm::vec2(0.0f), glm::vec2(ui.screenSize())};
    const UiRect area = respectSafeArea ? ui.safeArea() : screen;
    UiGeometry root;
    // The area's offset stays in the rectangle, so the matrix needs no translation.
    root.rect = UiRect{area.min / scale, area.max / scale};
    root.toScreen = glm::mat3(1.0f);
    root.toScreen[0][0] = scale;
    root.toScreen[1][1] = scale;
    return root;
}

void Canvas::Awake() { UiSystem::Of(gameObject().world()); }

void Canvas::OnEnable() { EnabledList<Canvas>::Of(gameObject().world()).Add(*this); }

void Canvas::OnDisable() { EnabledList<Canvas>::Of(gameObject().world()).Remove(*this); }

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

WT_REGISTER_COMPONENT(Canvas);

}  // namespace wt
