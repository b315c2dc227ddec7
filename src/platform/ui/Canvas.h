#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/UiGeometry.h"

namespace wt {

// The root of a screen-space UI. Layout is authored against
// `referenceResolution` (landscape 1920x1080) and scaled to the screen:
// `matchWidthOrHeight` 0 follows the width, 1 the height, between blends the
// two in log space. With `respectSafeArea` the layout stays inside the
// screen's safe area (notches, rounded corners).
class Canvas final : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& t);

    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    bool respectSafeArea = true;
    int sortingOrder = 0;  // higher draws later, above

    // Screen pixels per layout unit.
    float scaleFactor() const;
    UiGeometry RootGeometry() const;
    // A canvas below another canvas is laid out as a plain element.
    bool isRootCanvas() const;

protected:
    // A canvas brings the world's UI to life, so renderers and input find it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
