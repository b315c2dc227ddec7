#pragma once
#include <memory>
#include <vector>

#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/engine/Engine.h"

namespace wt {

// The mesh an object shows.
class MeshFilter final : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& t);

    std::shared_ptr<Mesh> mesh;
};

// Draws its object's MeshFilter with one material per submesh (we use one).
// `materials` may be replaced by an instance of the object's own.
class MeshRenderer : public Component {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& t);

    std::vector<std::shared_ptr<Material>> materials;

    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material) { materials.assign(1, std::move(material)); }
    bool castShadows = true;
    bool receiveShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
