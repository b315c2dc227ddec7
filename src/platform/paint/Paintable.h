#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/paint/TexelMap.h"

namespace wt {

class PaintBrush;

// Makes its object's mesh paintable. On first use it copies the texture its
// surface material shows under "_TextureSample1" into a paint texture of its
// own and shows that instead; when the surface is given another texture
// later, the next use starts again from that one. Needs a MeshFilter whose
// mesh has UVs and a MeshRenderer (or a MaterialCloner) on the same object.
class Paintable final : public Component {
public:
    // Paints one stamp of `brush` at a world position and rotation; false
    // when disabled, not set up, or nothing was reached.
    bool Paint(const PaintBrush& brush, const glm::vec3& worldPosition, const glm::quat& worldRotation,
               float pressure = 1.0f);
    // Whether a stamp reaching `radius` around `worldPosition` can touch this mesh.
    bool Overlaps(const glm::vec3& worldPosition, float radius) const;

    // Null until the first use.
    const std::shared_ptr<Texture>& paintTexture() const { return paintTexture_; }
    const std::shared_ptr<const TexelMap>& texelMap() const { return texelMap_; }
    // The paint texture's version when each row last changed, and the version
    // painting left it at; a texture at another version changed elsewhere.
    const std::vector<std::uint64_t>& rowVersions() const { return rowVersions_; }
    std::uint64_t paintedVersion() const { return paintedVersion_; }

    // Every enabled paintable of the running world, for tools that paint
    // whatever they reach. Valid until objects are created or destroyed.
    static std::vector<Paintable*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Creates or refreshes the paint texture from what the surface shows.
    bool Activate();
    std::shared_ptr<Material> SurfaceMaterial() const;
    void ReportOnce(const std::string& problem);

    std::shared_ptr<Texture> paintTexture_;
    std::shared_ptr<const TexelMap> texelMap_;
    std::vector<std::uint64_t> rowVersions_;
    std::uint64_t paintedVersion_ = 0;
    bool reported_ = false;
    // The mesh's bounds, kept while the mesh stays the same.
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
};

}  // namespace wt
