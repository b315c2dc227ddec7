#include "platform/paint/TexelMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace wt {

namespace {

struct UvTriangle {
    glm::vec2 a, b, c;  // in texel units
    glm::vec3 pa, pb, pc;
};

// Signed distances of a point to the three edges, in texels, positive inside
// (whatever the triangle's winding); false for a triangle without area.
bool EdgeDistances(const UvTriangle& t, const glm::vec2& p, glm::vec3& distance, glm::vec3& barycentric) {
    const auto edge = [](const glm::vec2& from, const glm::vec2& to, const glm::vec2& point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float area = edge(t.a, t.b, t.c);
    if (std::abs(area) < 1e-12f) return false;
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    const glm::vec3 raw(edge(t.b, t.c, p), edge(t.c, t.a, p), edge(t.a, t.b, p));
    barycentric = raw / area;
    const glm::vec3 lengths(glm::length(t.c - t.b), glm::length(t.a - t.c), glm::length(t.b - t.a));
    distance = raw * sign / lengths;
    return true;
}

// Writes the texels the triangle owns. `reach` is how far outside an edge a
// texel centre may lie: 0 for the texels a triangle covers, half a texel
// diagonal for those it only touches.
void Rasterise(TexelMap& map, const UvTriangle& t, float reach) {
    // Texels whose square overlaps the triangle's bounds; the edge test alone
    // would let texels past a sharp corner along an edge's line.
    const glm::vec2 lo = glm::min(t.a, glm::min(t.b, t.c)) - std::min(reach, 0.5f);
    const glm::vec2 hi = glm::max(t.a, glm::max(t.b, t.c)) + std::min(reach, 0.5f);
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(map.width - 1, static_cast<int>(std::floor(hi.x)));
    const int y1 = std::min(map.height - 1, static_cast<int>(std::floor(hi.y)));
    for (int row = y0; row <= y1; ++row) {
        for (int column = x0; column <= x1; ++column) {
            const std::size_t i = map.Index(column, row);
            if (map.covered[i]) continue;
            glm::vec3 distance, barycentric;
            const glm::vec2 centre(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
            if (!EdgeDistances(t, centre, distance, barycentric)) return;
            if (std::min(distance.x, std::min(distance.y, distance.z)) < -reach) continue;
            // Outside the edges the plane is extrapolated: those places lie just
            // beyond the triangle on its own plane, close to where filtering shows them.
            const glm::vec3 p = t.pa * barycentric.x + t.pb * barycentric.y + t.pc * barycentric.z;
            map.x[i] = p.x;
            map.y[i] = p.y;
            map.z[i] = p.z;
            map.covered[i] = 1;
        }
    }
}

// The tile at texel (tx, ty) and whether every texel of it is covered;
// false when it has none.
bool CoveredTile(const TexelMap& map, int tx, int ty, TexelMap::Tile& tile) {
    tile = {tx, ty, std::min(tx + TexelMap::kTileSize, map.width), std::min(ty + TexelMap::kTileSize, map.height),
            glm::vec3(0.0f), glm::vec3(0.0f), true};
    bool any = false;
    for (int row = tile.y0; row < tile.y1; ++row) {
        for (int column = tile.x0; column < tile.x1; ++column) {
            const bool covered = map.covered[map.Index(column, row)] != 0;
            tile.full = tile.full && covered;
            any = any || covered;
        }
    }
    return any;
}

glm::vec3 PositionAt(const TexelMap& map, int column, int row) {
    const std::size_t i = map.Index(column, row);
    return {map.x[i], map.y[i], map.z[i]};
}

// The bounds of the tile's covered texels.
void Bound(const TexelMap& map, TexelMap::Tile& tile) {
    tile.min = glm::vec3(std::numeric_limits<float>::max());
    tile.max = glm::vec3(std::numeric_limits<float>::lowest());
    for (int row = tile.y0; row < tile.y1; ++row) {
        for (int column = tile.x0; column < tile.x1; ++column) {
            if (!map.covered[map.Index(column, row)]) continue;
            tile.min = glm::min(tile.min, PositionAt(map, column, row));
            tile.max = glm::max(tile.max, PositionAt(map, column, row));
        }
    }
}

// How far, in texels, a tile's texels may lie from a plane that stands for
// them: far below anything a brush or the change count can show.
constexpr float kPlaneTolerance = 1.0f / 16.0f;

bool LiesOn(const TexelMap& map, const TexelMap::Tile& tile, const TexelMap::Plane& plane) {
    const float tolerance = kPlaneTolerance * std::min(glm::length(plane.perColumn), glm::length(plane.perRow));
    if (!(tolerance > 0.0f)) return false;  // a patch squeezed to a line or a point
    for (int row = tile.y0; row < tile.y1; ++row) {
        for (int column = tile.x0; column < tile.x1; ++column) {
            const glm::vec3 off = glm::abs(plane.At(column, row) - PositionAt(map, column, row));
            if (!(std::max(off.x, std::max(off.y, off.z)) <= tolerance)) return false;
        }
    }
    return true;
}

// The plane through a full tile's corner texels; false for a tile one texel wide or high.
bool PlaneThroughCorners(const TexelMap& map, const TexelMap::Tile& tile, TexelMap::Plane& plane) {
    const int width = tile.x1 - 1 - tile.x0, height = tile.y1 - 1 - tile.y0;
    if (width <= 0 || height <= 0) return false;
    const glm::vec3 corner = PositionAt(map, tile.x0, tile.y0);
    plane.perColumn = (PositionAt(map, tile.x1 - 1, tile.y0) - corner) / static_cast<float>(width);
    plane.perRow = (PositionAt(map, tile.x0, tile.y1 - 1) - corner) / static_cast<float>(height);
    plane.origin = corner - plane.perColumn * static_cast<float>(tile.x0) - plane.perRow * static_cast<float>(tile.y0);
    return true;
}

// A plane the full tile lies on: a neighbour's, so that runs of tiles share
// one, else one through its corners; -1 when it is not flat.
int FindPlane(TexelMap& map, const TexelMap::Tile& tile, int left, int above) {
    for (const int neighbour : {left, above})
        if (neighbour >= 0 && LiesOn(map, tile, map.planes[static_cast<std::size_t>(neighbour)])) return neighbour;
    TexelMap::Plane plane;
    if (!PlaneThroughCorners(map, tile, plane) || !LiesOn(map, tile, plane)) return -1;
    map.planes.push_back(plane);
    return static_cast<int>(map.planes.size() - 1);
}

// Moves the tile's texels onto its plane, so that positions worked out on the
// plane and positions read from the map are the same numbers.
void SnapToPlane(TexelMap& map, const TexelMap::Tile& tile) {
    const TexelMap::Plane& plane = map.planes[static_cast<std::size_t>(tile.plane)];
    for (int row = tile.y0; row < tile.y1; ++row) {
        for (int column = tile.x0; column < tile.x1; ++column) {
            const std::size_t i = map.Index(column, row);
            const glm::vec3 p = plane.At(column, row);
            map.x[i] = p.x;
            map.y[i] = p.y;
            map.z[i] = p.z;
        }
    }
}

void BuildTiles(TexelMap& map) {
    // The planes of the tiles to the left and above, for sharing.
    std::vector<int> above(static_cast<std::size_t>((map.width + TexelMap::kTileSize - 1) / TexelMap::kTileSize), -1);
    for (int ty = 0; ty < map.height; ty += TexelMap::kTileSize) {
        int left = -1;
        for (int tx = 0; tx < map.width; tx += TexelMap::kTileSize) {
            int& up = above[static_cast<std::size_t>(tx / TexelMap::kTileSize)];
            TexelMap::Tile tile;
            if (!CoveredTile(map, tx, ty, tile)) {
                left = up = -1;
                continue;
            }
            if (tile.full) tile.plane = FindPlane(map, tile, left, up);
            if (tile.plane >= 0) SnapToPlane(map, tile);
            Bound(map, tile);
            left = up = tile.plane;
            map.tiles.push_back(tile);
        }
    }
}

void BuildGroups(TexelMap& map) {
    constexpr int kGroupSize = TexelMap::kTileSize * TexelMap::kGroupTiles;
    const int columns = (map.width + kGroupSize - 1) / kGroupSize;
    const int rows = (map.height + kGroupSize - 1) / kGroupSize;
    std::vector<std::vector<std::uint32_t>> members(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < map.tiles.size(); ++i) {
        const TexelMap::Tile& tile = map.tiles[i];
        const auto group = static_cast<std::size_t>(tile.y0 / kGroupSize * columns + tile.x0 / kGroupSize);
        members[group].push_back(static_cast<std::uint32_t>(i));
    }
    for (const std::vector<std::uint32_t>& tiles : members) {
        if (tiles.empty()) continue;
        TexelMap::TileGroup group{map.groupedTiles.size(), map.groupedTiles.size() + tiles.size(),
                                  glm::vec3(std::numeric_limits<float>::max()),
                                  glm::vec3(std::numeric_limits<float>::lowest())};
        const TexelMap::Tile& first = map.tiles[tiles.front()];
        group.plane = first.plane;
        group.x0 = first.x0;
        group.y0 = first.y0;
        group.x1 = first.x1;
        group.y1 = first.y1;
        for (const std::uint32_t i : tiles) {
            const TexelMap::Tile& tile = map.tiles[i];
            group.min = glm::min(group.min, tile.min);
            group.max = glm::max(group.max, tile.max);
            if (tile.plane != group.plane) group.plane = -1;
            group.x0 = std::min(group.x0, tile.x0);
            group.y0 = std::min(group.y0, tile.y0);
            group.x1 = std::max(group.x1, tile.x1);
            group.y1 = std::max(group.y1, tile.y1);
        }
        map.groupedTiles.insert(map.groupedTiles.end(), tiles.begin(), tiles.end());
        map.groups.push_back(group);
    }
}

}  // namespace

TexelMap TexelMap::Build(const Mesh& mesh, int width, int height) {
    TexelMap map;
    map.width = std::max(width, 0);
    map.height = std::max(height, 0);
    const std::size_t texels = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    map.x.assign(texels, nan);
    map.y.assign(texels, nan);
    map.z.assign(texels, nan);
    map.covered.assign(texels, 0);
    if (mesh.uvs.size() != mesh.positions.size()) return map;

    const glm::vec2 scale(static_cast<float>(map.width), static_cast<float>(map.height));
    std::vector<UvTriangle> triangles;
    triangles.reserve(mesh.triangleCount());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::max(a, std::max(b, c)) >= mesh.positions.size()) continue;
        triangles.push_back({mesh.uvs[a] * scale, mesh.uvs[b] * scale, mesh.uvs[c] * scale, mesh.positions[a],
                             mesh.positions[b], mesh.positions[c]});
    }
    for (const UvTriangle& t : triangles) Rasterise(map, t, 0.0f);
    for (const UvTriangle& t : triangles) Rasterise(map, t, 0.7072f);
    BuildTiles(map);
    BuildGroups(map);
    return map;
}

std::shared_ptr<const TexelMap> TexelMap::For(const std::shared_ptr<const Mesh>& mesh, int width, int height) {
    if (!mesh || mesh->uvs.size() != mesh->positions.size() || mesh->positions.empty()) {
        Log::Error("Mesh painting needs a mesh with one UV per vertex: " + (mesh ? mesh->name : std::string("none")));
        return nullptr;
    }
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version;
        int width, height;
        std::weak_ptr<const TexelMap> map;
    };
    static std::vector<Entry> cache;
    std::erase_if(cache, [](const Entry& e) { return e.mesh.expired() || e.map.expired(); });
    const std::uint64_t version = mesh->version;
    for (const Entry& e : cache)
        if (e.mesh.lock() == mesh && e.version == version && e.width == width && e.height == height) return e.map.lock();
    auto map = std::make_shared<const TexelMap>(Build(*mesh, width, height));
    cache.push_back({mesh, version, width, height, map});
    return map;
}

}  // namespace wt
