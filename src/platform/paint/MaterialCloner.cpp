#include "platform/paint/MaterialCloner.h"

#include "platform/engine/Reflection.h"
#include "platform/paint/SurfaceTexture.h"
#include "platform/render/MeshRenderer.h"

namespace wt {

WT_REGISTER_COMPONENT(MaterialCloner);

void MaterialCloner::Awake() { material(); }

std::shared_ptr<Material> MaterialCloner::material() {
    // Cloned once: an effect may put another material on the renderer for a
    // while and hand this instance back afterwards.
    if (instance_) return instance_;
    auto* renderer = GetComponent<MeshRenderer>();
    const std::shared_ptr<Material> shared = renderer ? renderer->material() : nullptr;
    if (!shared) {
        Log::Error("MaterialCloner on " + gameObject().path() + " has no mesh renderer with a material");
        return nullptr;
    }
    instance_ = std::make_shared<Material>(*shared);
    instance_->name += " (Instance)";
    renderer->materials.front() = instance_;
    return instance_;
}

void MaterialCloner::SetSurfaceTexture(std::shared_ptr<Texture> texture) {
    if (auto instance = material()) instance->SetTexture(kSurfaceTextureProperty, std::move(texture));
}

}  // namespace wt
