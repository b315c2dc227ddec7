/*
 * Builds a navigation mesh from road triangles and finds routes over it. Build has Recast voxelise
 * the triangles and trace them into polygons, then packs those into a Detour mesh with a query
 * object. FindRoute snaps both ends to the mesh, finds a corridor of polygons and pulls it tight
 * into corner points. Until a Build succeeds, and after one fails, there is no mesh and routes
 * come back empty.
 */
#include "platform/navigation/RoadNavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace wt {

namespace {
// Caps both the polygons in a corridor and the corners of a route.
constexpr int kMaxPolygons = 2048;
constexpr int kMaxNodes = 4096;
constexpr float kSearchExtent[3] = {30.0f, 10.0f, 30.0f};  // how far from a road a route may start or end

// Frees a Recast object when it goes out of scope, so each early return in Compile and Build
// releases what was allocated so far. A null value is fine, as Recast's free functions accept it.
template <class T, void (*Free)(T*)>
struct Owned {
    T* value = nullptr;
    ~Owned() { Free(value); }
};

struct Compiled {
    Owned<rcHeightfield, rcFreeHeightField> solid;
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact;
    Owned<rcContourSet, rcFreeContourSet> contours;
    Owned<rcPolyMesh, rcFreePolyMesh> polygons;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail;
};

// Reads the first vertex, so the list must not be empty; Build checks that before compiling.
void Bounds(const std::vector<glm::vec3>& vertices, float* min, float* max) {
    glm::vec3 lo(vertices.front()), hi(vertices.front());
    for (const glm::vec3& v : vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
    std::memcpy(min, &lo[0], sizeof(float) * 3);
    std::memcpy(max, &hi[0], sizeof(float) * 3);
}

// Voxelises the road triangles and traces the walkable surface into polygons.
bool Compile(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
             const RoadNavMesh::Settings& settings, rcConfig& config, Compiled& out) {
    rcContext context(false);
    std::memset(&config, 0, sizeof(config));
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these limits in whole cells. Headroom and radius round up and climb rounds
    // down, so rounding never loosens a limit: with cells 0.5 high, 2.0 of headroom is 4 cells and
    // a climb of 0.9 is 1 cell.
    config.walkableHeight = static_cast<int>(std::ceil(2.0f / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(40.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region areas count cells: isolated regions under 8 are dropped, and those under 400 are
    // merged into a neighbour where possible.
    config.minRegionArea = 8;
    config.mergeRegionArea = 400;
    // Six is also the most vertices Detour takes per polygon; a larger value would make
    // dtCreateNavMeshData fail.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    Bounds(vertices, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // glm::vec3 is three packed floats, so the vector can be read as one flat x, y, z array.
    const float* verts = &vertices.front()[0];
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // Zero marks a triangle as unwalkable. rcMarkWalkableTriangles then raises only those whose
    // normal points up within the slope limit, so the winding of the road triangles matters.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    out.solid.value = rcAllocHeightfield();
    if (!out.solid.value ||
        !rcCreateHeightfield(&context, *out.solid.value, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch))
        return false;
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, vertexCount, triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, verts, vertexCount, triangles.data(), areas.data(), triangleCount, *out.solid.value,
                              config.walkableClimb))
        return false;
    // This filter can make a span walkable again when it is a small step up from a walkable one,
    // so it runs before the two that only take spans away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *out.solid.value);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *out.solid.value);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *out.solid.value);
    out.compact.value = rcAllocCompactHeightfield();
    // The order is fixed: erosion pulls the surface in by the agent's radius, so routes keep off
    // the road's edge, and the regions are grown from the distance field built just before them.
    if (!out.compact.value ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *out.solid.value, *out.compact.value) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *out.compact.value) ||
        !rcBuildDistanceField(&context, *out.compact.value) ||
        !rcBuildRegions(&context, *out.compact.value, 0, config.minRegionArea, config.mergeRegionArea))
        return false;
    out.contours.value = rcAllocContourSet();
    if (!out.contours.value ||
        !rcBuildContours(&context, *out.compact.value, config.maxSimplificationError, config.maxEdgeLen, *out.contours.value))
        return false;
    out.polygons.value = rcAllocPolyMesh();
    if (!out.polygons.value || !rcBuildPolyMesh(&context, *out.contours.value, config.maxVertsPerPoly, *out.polygons.value))
        return false;
    out.detail.value = rcAllocPolyMeshDetail();
    if (!out.detail.value || !rcBuildPolyMeshDetail(&context, *out.polygons.value, *out.compact.value, config.detailSampleDist,
                                                    config.detailSampleMaxError, *out.detail.value))
        return false;
    // Every step can succeed and still leave nothing, as when a road is too narrow to survive the
    // erosion; that counts as a failure.
    return out.polygons.value->npolys > 0;
}

glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }
}  // namespace

// Owns the mesh and the query that points into it, so the query is freed first. Either may still
// be null if Build stopped halfway.
struct RoadNavMesh::Detour {
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
};

RoadNavMesh::RoadNavMesh() = default;
RoadNavMesh::~RoadNavMesh() = default;

bool RoadNavMesh::empty() const { return !detour_; }

bool RoadNavMesh::Build(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles, const Settings& settings) {
    // The old mesh goes first, so a failed rebuild leaves the object empty instead of routing over
    // outdated roads.
    detour_.reset();
    if (vertices.empty() || triangles.size() < 3) return false;
    rcConfig config;
    Compiled compiled;
    if (!Compile(vertices, triangles, settings, config, compiled)) return false;
    rcPolyMesh& polygons = *compiled.polygons.value;
    // Recast leaves the flags at zero, and Detour's default filter passes only polygons with at
    // least one flag set; without this no route would be found.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1;

    dtNavMeshCreateParams params;
    // Fields not set below, such as those for off-mesh links, must be zero to count as absent.
    std::memset(&params, 0, sizeof(params));
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    const rcPolyMeshDetail& detail = *compiled.detail.value;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts in the config; the height has to
    // match the 2.0 used in Compile.
    params.walkableHeight = 2.0f;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    std::memcpy(params.bmin, polygons.bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, polygons.bmax, sizeof(params.bmax));
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    auto detour = std::make_unique<Detour>();
    detour->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. Only a failure before that
    // leaves it to be freed here; later failures free it through the mesh.
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, kMaxNodes))) return false;
    // Stored only once both mesh and query are ready, so FindRoute never meets a half-built one.
    detour_ = std::move(detour);
    return true;
}

std::vector<glm::vec3> RoadNavMesh::FindRoute(const glm::vec3& from, const glm::vec3& to) const {
    if (!detour_) return {};
    const dtNavMeshQuery& query = *detour_->query;
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    // A search that finds nothing in range still reports success but leaves the reference at zero,
    // hence the extra checks on start and end.
    if (dtStatusFailed(query.findNearestPoly(&from[0], kSearchExtent, &detour_->filter, &start, startPoint)) || !start ||
        dtStatusFailed(query.findNearestPoly(&to[0], kSearchExtent, &detour_->filter, &end, endPoint)) || !end)
        return {};
    std::vector<dtPolyRef> corridor(kMaxPolygons);
    int corridorLength = 0;
    if (dtStatusFailed(query.findPath(start, end, startPoint, endPoint, &detour_->filter, corridor.data(), &corridorLength,
                                      kMaxPolygons)) ||
        corridorLength == 0 || corridor[static_cast<std::size_t>(corridorLength - 1)] != end)
        return {};  // a partial route ends on another road: the target is unreachable
    std::vector<float> corners(kMaxPolygons * 3);
    int cornerCount = 0;
    // Keeps only the points where the route turns, between the two snapped ends, so the first and
    // last points lie on the mesh and may differ from the positions asked for.
    if (dtStatusFailed(query.findStraightPath(startPoint, endPoint, corridor.data(), corridorLength, corners.data(), nullptr,
                                              nullptr, &cornerCount, kMaxPolygons)))
        return {};
    std::vector<glm::vec3> route;
    route.reserve(static_cast<std::size_t>(cornerCount));
    // Corners are packed three floats each, so corner 2 starts at float 6.
    for (int i = 0; i < cornerCount; ++i) route.push_back(Vec(&corners[static_cast<std::size_t>(i) * 3]));
    return route;
}

}  // namespace wt
