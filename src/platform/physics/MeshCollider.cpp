/*
 * Builds a Bullet triangle mesh from a shared Mesh and maps hit points back to its UVs.
 * CreateShape validates the mesh, copies its vertices with the scale baked in, and notes the mesh
 * version it used. shapeOutdated compares that version later, so an edit to the mesh leads to a
 * rebuild without a call to Invalidate.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/assets/AssetCodec.h"
#include "platform/physics/BulletTypes.h"

namespace wt {

WT_REGISTER_COMPONENT(MeshCollider);

namespace {

// Bullet reads the arrays in place, so they live as long as the shape.
struct TriangleMeshShape final : ColliderShape {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
};

}  // namespace

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh_);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    Invalidate();
}

bool MeshCollider::shapeOutdated() const { return sharedMesh_ && sharedMesh_->version != builtVersion_; }

std::unique_ptr<ColliderShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (!sharedMesh_ || sharedMesh_->triangleCount() == 0) {
        Log::Error("The mesh collider on '" + gameObject().path() + "' has no triangles");
        return nullptr;
    }
    const Mesh& mesh = *sharedMesh_;
    // Bullet follows the indices without checking them, so one past the end would read foreign
    // memory. They are unsigned, so the upper bound is enough.
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.positions.size()) {
            Log::Error("The mesh '" + mesh.name + "' of the collider on '" + gameObject().path() + "' indexes past its vertices");
            return nullptr;
        }
    // Recorded once the mesh has passed the checks; from here shapeOutdated stays false until the
    // mesh's version changes.
    builtVersion_ = mesh.version;
    auto built = std::make_unique<TriangleMeshShape>();
    built->vertices.reserve(mesh.positions.size() * 3);
    // The scale keeps its sign here, so a mirrored object gets a mirrored mesh. Rotation and
    // position are left to the body's pose.
    for (const glm::vec3& p : mesh.positions)
        for (int axis = 0; axis < 3; ++axis) built->vertices.push_back(p[axis] * scale[axis]);
    built->indices.assign(mesh.indices.begin(), mesh.indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.triangleCount());
    // The base pointers refer to the vectors' storage, so both vectors must be complete by now: a
    // later push_back could move the data away from Bullet.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built->indices.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
    part.m_numVertices = static_cast<int>(mesh.positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(built->vertices.data());
    part.m_vertexStride = 3 * static_cast<int>(sizeof(btScalar));
    built->arrays = std::make_unique<btTriangleIndexVertexArray>();
    // PHY_INTEGER must match the int element type of the indices and the stride above.
    built->arrays->addIndexedMesh(part, PHY_INTEGER);
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->arrays.get(), true);
    return built;
}

glm::vec2 MeshCollider::TextureCoordAt(int triangle, const glm::vec3& worldPoint) const {
    if (!sharedMesh_ || triangle < 0 || static_cast<std::size_t>(triangle) >= sharedMesh_->triangleCount()) return glm::vec2(0.0f);
    const Mesh& mesh = *sharedMesh_;
    const std::size_t first = static_cast<std::size_t>(triangle) * 3;
    const std::uint32_t i0 = mesh.indices[first], i1 = mesh.indices[first + 1], i2 = mesh.indices[first + 2];
    // The mesh may have fewer UVs than positions, or none; such a triangle answers (0, 0).
    if (std::max({i0, i1, i2}) >= mesh.uvs.size()) return glm::vec2(0.0f);
    // The point goes to local axes because mesh.positions are unscaled there, unlike the copy
    // given to Bullet.
    const glm::vec3 p = transform().InverseTransformPoint(worldPoint);
    const glm::vec3 a = mesh.positions[i0], b = mesh.positions[i1], c = mesh.positions[i2];
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
    const float d20 = glm::dot(ap, ab), d21 = glm::dot(ap, ac);
    const float denominator = d00 * d11 - d01 * d01;
    // The denominator is the square of twice the triangle's area. Near zero the triangle is a line
    // or a point, and the first corner's UV stands in for the division.
    if (std::abs(denominator) < 1e-12f) return mesh.uvs[i0];
    // For a = (0,0,0), b = (2,0,0), c = (0,0,2) and p = (0.5,0,1): d00 = d11 = 4, d01 = 0, d20 =
    // 1, d21 = 2, so v = 4/16 = 0.25, w = 8/16 = 0.5 and corner a weighs 0.25.
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    return mesh.uvs[i0] * (1.0f - v - w) + mesh.uvs[i1] * v + mesh.uvs[i2] * w;
}

}  // namespace wt
