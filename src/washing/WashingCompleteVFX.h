#pragma once
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace washtown {

// The short glow of a surface that just came clean: its material is swapped
// for an effect material whose fresnel power pulses up and back down.
class WashingCompleteVFX : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<WashingCompleteVFX>& t);

    // Ignored while an effect runs.
    void PlayVFX();

    bool busy = false;
    std::shared_ptr<wt::Material> completeVFX;
    std::shared_ptr<wt::Material> originalMat;
    wt::Ref<wt::MeshRenderer> meshRenderer;
    float speed = 5.0f;
    float target = 5.0f;

protected:
    void Start() override;

private:
    wt::Routine C_CompleteVFX();
    void ShowMaterial(const std::shared_ptr<wt::Material>& material);
    void SetPower(float power);
};

}  // namespace washtown
