#include "washing/ReachMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace washtown {

WT_REGISTER_COMPONENT(ReachMask);

void ReachMask::Reflect(wt::TypeBuilder<ReachMask>& t) {
    t.Field("eyeHeight", &ReachMask::eyeHeight)
        .Field("nearDistance", &ReachMask::nearDistance)
        .Field("farDistance", &ReachMask::farDistance)
        .Field("directions", &ReachMask::directions)
        .Field("reach", &ReachMask::reach)
        .Field("cellSize", &ReachMask::cellSize);
}

namespace {

constexpr float kLookFrom = 30.0f;       // metres above the surface the ground is looked for from
constexpr float kStandingStep = 0.3f;    // ground this much above the lowest is something standing there

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

Bounds WorldBounds(const wt::Mesh& mesh, const glm::mat4& toWorld) {
    Bounds b;
    for (const glm::vec3& p : mesh.positions) {
        const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

// Calls visit(column, row, world position, world normal) for every mask
// texel whose centre a triangle covers in UV space.
template <class Visit>
void RasteriseCentres(const wt::Mesh& mesh, const glm::mat4& toWorld, int width, int height, Visit&& visit) {
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const glm::vec2 uv[3] = {mesh.uvs[i[0]] * glm::vec2(width, height), mesh.uvs[i[1]] * glm::vec2(width, height),
                                 mesh.uvs[i[2]] * glm::vec2(width, height)};
        const float area = (uv[1].x - uv[0].x) * (uv[2].y - uv[0].y) - (uv[2].x - uv[0].x) * (uv[1].y - uv[0].y);
        if (std::abs(area) < 1e-9f) continue;
        const glm::vec3 face = glm::cross(mesh.positions[i[1]] - mesh.positions[i[0]], mesh.positions[i[2]] - mesh.positions[i[0]]);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({uv[0].x, uv[1].x, uv[2].x}))));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({uv[0].x, uv[1].x, uv[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({uv[0].y, uv[1].y, uv[2].y}))));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({uv[0].y, uv[1].y, uv[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w1 = ((c.x - uv[0].x) * (uv[2].y - uv[0].y) - (uv[2].x - uv[0].x) * (c.y - uv[0].y)) / area;
                const float w2 = ((uv[1].x - uv[0].x) * (c.y - uv[0].y) - (c.x - uv[0].x) * (uv[1].y - uv[0].y)) / area;
                const float w0 = 1.0f - w1 - w2;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const glm::vec3 local = mesh.positions[i[0]] * w0 + mesh.positions[i[1]] * w1 + mesh.positions[i[2]] * w2;
                const glm::vec3 normal = hasNormals ? mesh.normals[i[0]] * w0 + mesh.normals[i[1]] * w1 + mesh.normals[i[2]] * w2 : face;
                visit(x, y, glm::vec3(toWorld * glm::vec4(local, 1.0f)), glm::normalize(normalToWorld * normal));
            }
    }
}

}  // namespace

// Places on two rings around the surface where the ground is open, with the
// eyes above them; a place higher than the lowest ground found has
// something standing on it.
std::vector<glm::vec3> ReachMask::Eyes() const {
    const auto* filter = GetComponent<wt::MeshFilter>();
    const Bounds bounds = WorldBounds(*filter->mesh, transform().localToWorldMatrix());
    const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
    const float radius = 0.5f * glm::length(glm::vec2(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z));
    struct Place {
        glm::vec3 ground;
    };
    std::vector<Place> places;
    float lowest = std::numeric_limits<float>::max();
    for (const float distance : {nearDistance, farDistance})
        for (int i = 0; i < directions; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(directions);
            const glm::vec3 above(centre.x + std::sin(angle) * (radius + distance), bounds.max.y + kLookFrom,
                                  centre.z + std::cos(angle) * (radius + distance));
            wt::RaycastHit ground;
            if (!wt::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, ground, 2.0f * kLookFrom + bounds.max.y - bounds.min.y,
                                      wt::Physics::kDefaultRaycastLayers, wt::QueryTriggers::Ignore))
                continue;
            places.push_back({ground.point});
            lowest = std::min(lowest, ground.point.y);
        }
    std::vector<glm::vec3> eyes;
    for (const Place& place : places)
        if (place.ground.y <= lowest + kStandingStep) eyes.push_back(place.ground + glm::vec3(0.0f, eyeHeight, 0.0f));
    return eyes;
}

bool ReachMask::Reaches(const std::vector<glm::vec3>& eyes, const glm::vec3& point, const glm::vec3& normal) const {
    for (const glm::vec3& eye : eyes) {
        const glm::vec3 toEye = eye - point;
        const float distance = glm::length(toEye);
        if (distance < 1e-3f || glm::dot(toEye / distance, normal) < kFlattestPaintedView) continue;
        wt::RaycastHit hit;
        if (!wt::Physics::Raycast(eye, -toEye / distance, hit, distance + reach, wt::Physics::kDefaultRaycastLayers,
                                  wt::QueryTriggers::Ignore))
            continue;
        if (hit.collider && &hit.collider->gameObject() == &gameObject() && glm::distance(hit.point, point) <= reach)
            return true;
    }
    return false;
}

bool ReachMask::Build() {
    auto* counter = GetComponent<wt::ChangeCounter>();
    const auto* filter = GetComponent<wt::MeshFilter>();
    const wt::Texture* reference = counter ? counter->referenceTexture.get() : nullptr;
    if (!counter || !reference || !filter || !filter->mesh || filter->mesh->uvs.size() != filter->mesh->positions.size()) {
        wt::Log::Warning("ReachMask on '" + gameObject().path() + "' needs a change counter with a reference texture and a mesh with UVs");
        return false;
    }
    const std::vector<glm::vec3> eyes = Eyes();
    if (eyes.empty()) {
        wt::Log::Warning("ReachMask on '" + gameObject().path() + "' found no ground to stand on; every texel still counts");
        return false;
    }
    const int cell = std::max(cellSize, 1);
    mask = std::make_shared<wt::Texture>((reference->width + cell - 1) / cell, (reference->height + cell - 1) / cell);
    mask->name = gameObject().name() + " reach";
    RasteriseCentres(*filter->mesh, transform().localToWorldMatrix(), mask->width, mask->height,
                     [&](int x, int y, const glm::vec3& point, const glm::vec3& normal) {
                         if (Reaches(eyes, point, normal)) mask->Row(y)[x * 4] = 255;
                     });
    counter->maskTexture = mask;
    return true;
}

}  // namespace washtown
