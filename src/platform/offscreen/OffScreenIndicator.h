#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/offscreen/IndicatorMarker.h"
#include "platform/offscreen/IndicatorTarget.h"

namespace wt {

class Camera;

// The off-screen indicator layer: keeps the targets that announced
// themselves and, every frame, turns them into markers through the camera —
// a box on a target in view, an arrow on the screen edge for one out of view.
// It listens from its creation to its destruction, also while hidden; a
// hidden layer makes no markers. Drawing is the UI's: it reads `markers()`.
class OffScreenIndicator : public Component {
public:
    static void Reflect(TypeBuilder<OffScreenIndicator>& t);

    Ref<Camera> camera;  // none: the camera the renderer draws through
    glm::vec2 screenSize{1280.0f, 720.0f};  // set by the drawer when the screen changes
    float edgeMargin = 40.0f;
    float boxSize = 64.0f;
    float arrowSize = 48.0f;

    const std::vector<IndicatorMarker>& markers() const { return markers_; }
    const std::vector<Ref<IndicatorTarget>>& targets() const { return targets_; }
    // Rebuilds the markers now (the layer does it every frame).
    void Refresh();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTargetStateChanged(const TargetStateChange& change);
    Camera* ViewingCamera() const;
    void Clear();

    std::vector<Ref<IndicatorTarget>> targets_;
    std::vector<IndicatorMarker> markers_;
    ScopedConnection listening_;
};

}  // namespace wt
