/*
 * Keeps a paint texture for a surface and stamps brushes into it. Paint first runs Activate, which
 * checks the material, texture and mesh and copies the shown texture unless it already is the
 * paint texture; the brush then writes texels and row versions. Overlaps is a separate bounds test
 * that needs no activation.
 */
#include "platform/paint/Paintable.h"

#include <algorithm>

#include "platform/engine/EnabledList.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/SurfaceTexture.h"
#include "platform/render/MeshRenderer.h"

namespace wt {

WT_REGISTER_COMPONENT(Paintable);

const std::vector<Paintable*>& Paintable::Enabled() { return EnabledList<Paintable>::Of(World::Current()).items(); }

void Paintable::OnEnable() { EnabledList<Paintable>::Of(gameObject().world()).Add(*this); }

void Paintable::OnDisable() { EnabledList<Paintable>::Of(gameObject().world()).Remove(*this); }

// One flag serves every problem, so after the first report a different failure stays silent too.
void Paintable::ReportOnce(const std::string& problem) {
    if (reported_) return;
    reported_ = true;
    Log::Error("Paintable on " + gameObject().path() + " " + problem);
}

// A cloner decides alone: if its material is null, the renderer is not asked.
std::shared_ptr<Material> Paintable::SurfaceMaterial() const {
    if (auto* cloner = GetComponent<MaterialCloner>()) return cloner->material();
    auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}

bool Paintable::Activate() {
    const std::shared_ptr<Material> material = SurfaceMaterial();
    if (!material) {
        ReportOnce("has no surface material");
        return false;
    }
    const std::shared_ptr<Texture> shown = material->GetTexture(kSurfaceTextureProperty);
    // The surface already shows the paint texture, so earlier strokes are kept instead of being
    // copied over.
    if (shown && shown == paintTexture_) return true;
    // Four bytes per texel: 256 x 256 needs 262144. Widening before multiplying keeps the product
    // from overflowing int.
    if (!shown || shown->width <= 0 || shown->height <= 0 ||
        shown->texels.size() != static_cast<std::size_t>(shown->width) * static_cast<std::size_t>(shown->height) * 4) {
        ReportOnce(std::string("has no RGBA8 texture under ") + kSurfaceTextureProperty);
        return false;
    }
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) {
        ReportOnce("has no mesh");
        return false;
    }
    if (!texelMap_ || texelMap_->width != shown->width || texelMap_->height != shown->height)
        texelMap_ = TexelMap::For(filter->mesh, shown->width, shown->height);
    if (!texelMap_) {
        ReportOnce("has a mesh without UVs");
        return false;
    }
    // Kept as one texture object, so renderer and counter keep following it.
    if (!paintTexture_) paintTexture_ = std::make_shared<Texture>();
    // Read before the copy overwrites it. Counting on from the old number keeps versions rising:
    // at 7, a source at version 2 yields 8, not 2.
    const std::uint64_t version = paintTexture_->version;
    *paintTexture_ = *shown;
    paintTexture_->name = shown->name + " (Paint)";
    paintTexture_->version = version + 1;
    // Every row counts as changed by the copy, and the list takes the new height.
    rowVersions_.assign(static_cast<std::size_t>(shown->height), paintTexture_->version);
    paintedVersion_ = paintTexture_->version;
    material->SetTexture(kSurfaceTextureProperty, paintTexture_);
    return true;
}

bool Paintable::Paint(const PaintBrush& brush, const glm::vec3& worldPosition, const glm::quat& worldRotation,
                      float pressure) {
    if (!isActiveAndEnabled() || !Activate()) return false;
    // Applied right to left: mesh to world, then world to the brush's shape space.
    const glm::mat4 meshToShape = brush.ShapeFromWorld(worldPosition, worldRotation) * transform().localToWorldMatrix();
    // Rows are marked during stamping, but MarkChanged runs only after a hit, so a miss returns
    // before it.
    const std::uint64_t next = paintTexture_->version + 1;
    if (!brush.StampTexels(*texelMap_, *paintTexture_, meshToShape, pressure, rowVersions_, next)) return false;
    paintTexture_->MarkChanged();
    paintedVersion_ = paintTexture_->version;
    return true;
}

bool Paintable::Overlaps(const glm::vec3& worldPosition, float radius) const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->positions.empty()) return false;
    const Mesh& mesh = *filter->mesh;
    if (&mesh != boundsMesh_ || mesh.version != boundsVersion_) {
        boundsMin_ = boundsMax_ = mesh.positions.front();
        for (const glm::vec3& p : mesh.positions) {
            boundsMin_ = glm::min(boundsMin_, p);
            boundsMax_ = glm::max(boundsMax_, p);
        }
        boundsMesh_ = &mesh;
        boundsVersion_ = mesh.version;
    }
    // Measured in mesh space against the radius over the smallest scale, so a
    // stretched object is never missed.
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const float smallestScale = std::min({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                                          glm::length(glm::vec3(toWorld[2]))});
    // A zero scale would leave no inverse and divide by zero below.
    if (smallestScale <= 0.0f) return false;
    const glm::vec3 local = glm::vec3(glm::inverse(toWorld) * glm::vec4(worldPosition, 1.0f));
    // Clamping finds the nearest point of the box, so the gap is zero inside it. With scale (2,
    // 0.5, 1) and radius 0.1, reach is 0.1 / 0.5 = 0.2.
    const glm::vec3 gap = glm::clamp(local, boundsMin_, boundsMax_) - local;
    const float reach = radius / smallestScale;
    return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace wt
