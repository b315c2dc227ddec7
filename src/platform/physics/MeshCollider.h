#pragma once
#include <cstdint>
#include <memory>

#include "platform/assets/Mesh.h"
#include "platform/physics/Collider.h"

namespace wt {

// A static triangle mesh, in its object's local axes. Rays that hit it
// report the triangle and the UV there, so painting can use the hit.
class MeshCollider : public Collider {
public:
    static void Reflect(TypeBuilder<MeshCollider>& t);

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The mesh UV at a world point on one of its triangles (barycentric blend).
    glm::vec2 TextureCoordAt(int triangle, const glm::vec3& worldPoint) const;

protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const override;
    bool shapeOutdated() const override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    mutable std::uint64_t builtVersion_ = 0;
};

}  // namespace wt
