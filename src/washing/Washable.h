#pragma once
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"

namespace washtown {

class OffScreenTarget;

// One dirty surface: turns its change counter's count into a cleaned
// fraction, optionally through a half-mud stage first, and completes the
// sub-objective on its object once clean.
class Washable : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Washable>& t);

    // The tool the spray must use now.
    wt::PaintSphere* PaintTool() const;
    washtown::OffScreenTarget* OffScreenTarget() const;
    wt::Paintable* Paintable() const { return paintable.get(); }

    void Init();
    void ResetWashable();

    wt::Ref<wt::Paintable> paintable;
    wt::Ref<wt::ChangeCounter> changeCounter;
    wt::Ref<wt::MaterialCloner> matCloner;
    bool initialized = false;
    wt::Ref<wt::PaintSphere> halfMud;
    wt::Ref<wt::PaintSphere> cleaned;
    std::shared_ptr<wt::Texture> halfMudTexture;
    std::shared_ptr<wt::Texture> fullMudTexture;
    std::shared_ptr<wt::Texture> fullCleanTexture;
    wt::Ref<washtown::OffScreenTarget> offScreenTarget;
    float threshold = 0.01f;
    float multiplierHalfMud = 0.0f;
    float multiplierClean = 0.0f;
    bool overrideChangeCounterThreshold = true;  // an editor convenience: the game leaves the counter's threshold as the scene set it
    bool partallyCleaned = false;
    bool shouldBeCompleted = false;
    float completedPercentage = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Evaluate();
    void SetSurfaceTexture(const std::shared_ptr<wt::Texture>& texture);
};

}  // namespace washtown
