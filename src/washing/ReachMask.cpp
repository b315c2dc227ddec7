/*
 * Works out which parts of a surface can be reached by a ray from standing places around it, and
 * gives the result to the change counter as a mask. Build first finds the eyes, then rasterises
 * the mesh in UV space to get a world point and normal for each covered mask texel. It then
 * settles the texels from a coarse lattice to a fine one, casting rays only where neighbours
 * cannot answer. The rays test physics colliders, so the scene's colliders have to be in place
 * before Build runs.
 */
#include "washing/ReachMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(ReachMask);

void ReachMask::Reflect(wt::TypeBuilder<ReachMask>& t) {
    t.Field("eyeHeight", &ReachMask::eyeHeight)
        .Field("nearDistance", &ReachMask::nearDistance)
        .Field("farDistance", &ReachMask::farDistance)
        .Field("directions", &ReachMask::directions)
        .Field("reach", &ReachMask::reach)
        .Field("cellSize", &ReachMask::cellSize)
        .Field("firstPassStep", &ReachMask::firstPassStep);
}

namespace {

constexpr float kLookFrom = 30.0f;       // metres above the surface the ground is looked for from
constexpr float kStandingStep = 0.3f;    // ground this much above the lowest is something standing there

struct Bounds {
    // Starts inside out, so the first vertex replaces both corners; a mesh without vertices leaves
    // it that way.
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
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the plain matrix would tilt them.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const glm::vec2 uv[3] = {mesh.uvs[i[0]] * glm::vec2(width, height), mesh.uvs[i[1]] * glm::vec2(width, height),
                                 mesh.uvs[i[2]] * glm::vec2(width, height)};
        // Twice the triangle's signed area in mask texels: corners (0,0), (4,0), (0,4) give 16.
        // Mirrored UVs make it negative, but dividing by it below cancels the sign, so both
        // windings work.
        const float area = (uv[1].x - uv[0].x) * (uv[2].y - uv[0].y) - (uv[2].x - uv[0].x) * (uv[1].y - uv[0].y);
        if (std::abs(area) < 1e-9f) continue;
        const glm::vec3 face = glm::cross(mesh.positions[i[1]] - mesh.positions[i[0]], mesh.positions[i[2]] - mesh.positions[i[0]]);
        // The box is clamped to the mask, so UVs outside 0 to 1 never lead to a texel outside it.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({uv[0].x, uv[1].x, uv[2].x}))));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({uv[0].x, uv[1].x, uv[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({uv[0].y, uv[1].y, uv[2].y}))));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({uv[0].y, uv[1].y, uv[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Barycentric weights of the texel centre. In the triangle above, centre (1.5,
                // 0.5) gives w1 = 6 / 16 = 0.375, w2 = 2 / 16 = 0.125 and w0 = 0.5.
                const float w1 = ((c.x - uv[0].x) * (uv[2].y - uv[0].y) - (uv[2].x - uv[0].x) * (c.y - uv[0].y)) / area;
                const float w2 = ((uv[1].x - uv[0].x) * (c.y - uv[0].y) - (c.x - uv[0].x) * (uv[1].y - uv[0].y)) / area;
                const float w0 = 1.0f - w1 - w2;
                // Edges count as inside, so a centre exactly on an edge shared by two triangles
                // can be visited twice; Build then marks it as overlapped.
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const glm::vec3 local = mesh.positions[i[0]] * w0 + mesh.positions[i[1]] * w1 + mesh.positions[i[2]] * w2;
                const glm::vec3 normal = hasNormals ? mesh.normals[i[0]] * w0 + mesh.normals[i[1]] * w1 + mesh.normals[i[2]] * w2 : face;
                visit(x, y, glm::vec3(toWorld * glm::vec4(local, 1.0f)), glm::normalize(normalToWorld * normal));
            }
    }
}

// What the rasteriser found at a mask texel's centre.
struct Sample {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    bool covered = false;
    bool overlapped = false;  // more than one triangle covers it: traced for each, never inferred from
};

enum class Reach : std::uint8_t { Unknown, Reached, Unreached };

constexpr float kInferWithin = 0.25f;  // metres between a texel and the samples its reach is taken from
// A cosine of 0.9 allows about 26 degrees between the normals.
constexpr float kAlike = 0.9f;         // cosine between their normals

std::size_t Index(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The reach the texel's neighbours on the next coarser lattice share; Unknown
// when one is missing, lies too far away or bends another way, or they differ.
Reach Inferred(const std::vector<Sample>& samples, const std::vector<Reach>& reach, int width, int height, int x, int y,
               int step) {
    const int coarse = step * 2;
    // An axis already on the coarser lattice stays put; the other looks one step to each side. At
    // step 4, texel (12, 8) asks (8, 8) and (16, 8), while (12, 4) asks four corners. A coordinate
    // off the coarser lattice is at least one step, so the subtraction never goes below zero.
    const int xs[2] = {x % coarse ? x - step : x, x % coarse ? x + step : x};
    const int ys[2] = {y % coarse ? y - step : y, y % coarse ? y + step : y};
    const Sample& here = samples[Index(x, y, width)];
    Reach shared = Reach::Unknown;
    for (const int ny : ys)
        for (const int nx : xs) {
            if (nx >= width || ny >= height) return Reach::Unknown;
            const std::size_t n = Index(nx, ny, width);
            const Sample& neighbour = samples[n];
            if (!neighbour.covered || neighbour.overlapped || reach[n] == Reach::Unknown) return Reach::Unknown;
            if (glm::distance(neighbour.point, here.point) > kInferWithin || glm::dot(neighbour.normal, here.normal) < kAlike)
                return Reach::Unknown;
            if (shared != Reach::Unknown && reach[n] != shared) return Reach::Unknown;
            shared = reach[n];
        }
    return shared;
}

// The largest power of two no greater than the step.
int PowerOfTwoStep(int step) {
    // Powers of two let the step halve down to exactly 1 and make each lattice contain the coarser
    // one; a step of 6 becomes 4.
    int power = 1;
    while (power * 2 <= step) power *= 2;
    return power;
}

}  // namespace

// Places on two rings around the surface where the ground is open, with the
// eyes above them; a place higher than the lowest ground found has
// something standing on it.
std::vector<glm::vec3> ReachMask::Eyes(const wt::Mesh& mesh) const {
    const Bounds bounds = WorldBounds(mesh, transform().localToWorldMatrix());
    const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
    // Half the diagonal of the footprint, so the rings clear its corners: 6 by 8 metres gives 5,
    // and a distance of 2 puts the ring 7 metres from the centre.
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
            // The ray ends 30 metres below the surface's lowest point: with the top at 3 and the
            // bottom at 0 it starts at 33 and runs 63 metres, to -30. Directions without ground
            // add no place.
            if (!wt::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, ground, 2.0f * kLookFrom + bounds.max.y - bounds.min.y,
                                      wt::Physics::kDefaultRaycastLayers, wt::QueryTriggers::Ignore))
                continue;
            places.push_back({ground.point});
            lowest = std::min(lowest, ground.point.y);
        }
    std::vector<glm::vec3> eyes;
    // A second pass is needed because the lowest ground is known only after both rings are done.
    // With the lowest at 0, ground at 0.25 stays and ground at 0.8 is dropped.
    for (const Place& place : places)
        if (place.ground.y <= lowest + kStandingStep) eyes.push_back(place.ground + glm::vec3(0.0f, eyeHeight, 0.0f));
    return eyes;
}

// Neighbouring texels are mostly reached from the same place, so the eye
// that reached the last one is tried first.
bool ReachMask::Reaches(const std::vector<glm::vec3>& eyes, const glm::vec3& point, const glm::vec3& normal,
                        std::size_t& lastEye) const {
    for (std::size_t k = 0; k < eyes.size(); ++k) {
        // Wraps round so that every eye gets a turn: starting from eye 2 of 4 the order is 2, 3,
        // 0, 1.
        const std::size_t e = (lastEye + k) % eyes.size();
        const glm::vec3 toEye = eyes[e] - point;
        const float distance = glm::length(toEye);
        // The length test prevents a division by almost zero. The dot product is the cosine
        // between the normal and the way to the eye, so views that are too flat are dropped before
        // a ray is spent on them.
        if (distance < 1e-3f || glm::dot(toEye / distance, normal) < kFlattestPaintedView) continue;
        wt::RaycastHit hit;
        // Cast from the eye and carried on past the point by the reach, so a collider lying
        // slightly behind the drawn surface is still hit.
        if (!wt::Physics::Raycast(eyes[e], -toEye / distance, hit, distance + reach, wt::Physics::kDefaultRaycastLayers,
                                  wt::QueryTriggers::Ignore))
            continue;
        // Hitting this object is not enough: another part of it may be in the way, so the hit must
        // also lie within reach of the point.
        if (hit.collider && &hit.collider->gameObject() == &gameObject() && glm::distance(hit.point, point) <= reach) {
            lastEye = e;
            return true;
        }
    }
    return false;
}

void ReachMask::Start() {
    if (!mask && !GetComponent<Washable>()) Build();
}

// Returns false, with the mask and the counter's mask texture left as they were, when something
// required is absent or no eye was found.
bool ReachMask::Build() {
    auto* counter = GetComponent<wt::ChangeCounter>();
    const auto* filter = GetComponent<wt::MeshFilter>();
    const wt::Texture* reference = counter ? counter->referenceTexture.get() : nullptr;
    if (!counter || !reference || !filter || !filter->mesh || filter->mesh->uvs.size() != filter->mesh->positions.size()) {
        wt::Log::Warning("ReachMask on '" + gameObject().path() + "' needs a change counter with a reference texture and a mesh with UVs");
        return false;
    }
    const std::vector<glm::vec3> eyes = Eyes(*filter->mesh);
    places_.clear();
    for (const glm::vec3& eye : eyes) places_.push_back(eye - glm::vec3(0.0f, eyeHeight, 0.0f));
    if (eyes.empty()) {
        wt::Log::Warning("ReachMask on '" + gameObject().path() + "' found no ground to stand on; every texel still counts");
        return false;
    }
    const int cell = std::max(cellSize, 1);
    // Rounded up so that a partly filled last cell still gets a texel: 1000 pixels in cells of 16
    // give 1015 / 16 = 63.
    mask = std::make_shared<wt::Texture>((reference->width + cell - 1) / cell, (reference->height + cell - 1) / cell);
    mask->name = gameObject().name() + " reach";
    const int width = mask->width;
    std::vector<Sample> samples(static_cast<std::size_t>(width) * static_cast<std::size_t>(mask->height));
    struct Overlap {
        std::size_t texel;
        glm::vec3 point, normal;
    };
    std::vector<Overlap> overlaps;
    RasteriseCentres(*filter->mesh, transform().localToWorldMatrix(), width, mask->height,
                     [&](int x, int y, const glm::vec3& point, const glm::vec3& normal) {
                         const std::size_t i = Index(x, y, width);
                         // The first triangle to cover a texel stays in its sample; later ones go
                         // to the overlap list, so no surface sharing the texel is lost.
                         if (samples[i].covered) {
                             samples[i].overlapped = true;
                             overlaps.push_back({i, point, normal});
                         } else {
                             samples[i] = {point, normal, true, false};
                         }
                     });
    std::vector<Reach> verdict(samples.size(), Reach::Unknown);
    std::size_t lastEye = 0;
    const auto trace = [&](std::size_t i) {
        bool reached = Reaches(eyes, samples[i].point, samples[i].normal, lastEye);
        // A texel shared by several surfaces counts as reached as soon as one of them is.
        if (samples[i].overlapped)
            for (const Overlap& other : overlaps)
                if (other.texel == i && !reached) reached = Reaches(eyes, other.point, other.normal, lastEye);
        verdict[i] = reached ? Reach::Reached : Reach::Unreached;
    };
    // Coarse to fine: the texels of each finer lattice take the reach their
    // coarser neighbours share when those lie close by on the same bend of
    // the surface, and are traced where the neighbours differ (an edge of
    // what is hidden) or lie elsewhere (a seam in the texture).
    const int first = PowerOfTwoStep(std::max(firstPassStep, 1));
    // With a first step of 4 the passes run at 4, 2 and 1. Texels settled on a coarser pass are
    // met again and skipped.
    for (int step = first; step >= 1; step /= 2)
        for (int y = 0; y < mask->height; y += step)
            for (int x = 0; x < width; x += step) {
                const std::size_t i = Index(x, y, width);
                if (!samples[i].covered || verdict[i] != Reach::Unknown) continue;
                // The first pass has no coarser neighbours to ask, so all its covered texels are
                // traced.
                verdict[i] = step == first || samples[i].overlapped ? Reach::Unknown : Inferred(samples, verdict, width, mask->height, x, y, step);
                if (verdict[i] == Reach::Unknown) trace(i);
            }
    // Writes only the first of each texel's four channels; unreached and uncovered texels keep
    // what the new texture came with.
    for (std::size_t i = 0; i < verdict.size(); ++i)
        if (verdict[i] == Reach::Reached) mask->texels[i * 4] = 255;
    // Handed over last, so the counter receives a finished mask.
    counter->maskTexture = mask;
    return true;
}

}  // namespace washtown
