#pragma once
#include <memory>

#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"

namespace wt {

// Gives its object's mesh renderer a material instance of its own, so
// setting the surface texture changes this surface only.
class MaterialCloner : public Component {
public:
    // Shows `texture` under "_TextureSample1" on this surface's own material,
    // replacing whatever the surface showed (a paint texture included).
    void SetSurfaceTexture(std::shared_ptr<Texture> texture);
    // The instance, made on creation or on first use; null without a renderer material.
    std::shared_ptr<Material> material();

protected:
    void Awake() override;

private:
    std::shared_ptr<Material> instance_;
};

}  // namespace wt
