#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Mesh.h"
#include "platform/engine/LargeBufferAllocator.h"

namespace wt {

// Where each texel of a paint texture sits on its mesh, in the mesh's own
// space. Texel (x, y) covers u in [x/w, (x+1)/w) and v in [y/h, (y+1)/h),
// row 0 at v = 0, as the renderer uploads rows. Positions are kept as three
// planes of floats; texels no triangle covers hold NaN, so every shape test
// rejects them without a separate check.
struct TexelMap {
    // A flat patch of the mesh mapped evenly onto texels: texel (column, row)
    // sits at RowStart(row) + perColumn * column. Stamps work out positions on
    // it instead of reading them, and solve where each row meets their shape.
    struct Plane {
        glm::vec3 origin, perColumn, perRow;
        glm::vec3 RowStart(int row) const { return origin + perRow * static_cast<float>(row); }
        glm::vec3 At(int column, int row) const { return RowStart(row) + perColumn * static_cast<float>(column); }
    };
    // A square block of texels with the bounds of the positions it holds, so a
    // stamp visits only the blocks it can reach.
    struct Tile {
        int x0, y0, x1, y1;  // texel range, end exclusive
        glm::vec3 min, max;
        bool full;       // every texel covered
        int plane = -1;  // into planes when the tile's texels all lie on one; their positions are then At(...) exactly
    };
    // A square of up to kGroupTiles x kGroupTiles tiles, those listed in
    // groupedTiles[first, end), with their common bounds: a stamp tests each
    // tile of a large texture only where its group is in reach.
    struct TileGroup {
        std::size_t first, end;
        glm::vec3 min, max;
        int plane = -1;  // into planes when every tile of the group lies on this one
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the texels its tiles span, end exclusive
    };
    static constexpr int kTileSize = 16;
    static constexpr int kGroupTiles = 8;

    int width = 0;
    int height = 0;
    std::vector<float, LargeBufferAllocator<float>> x, y, z;
    std::vector<std::uint8_t> covered;  // 1 where a triangle (or the dilation around one) lies
    std::vector<Tile> tiles;            // only tiles with covered texels, row by row
    std::vector<Plane> planes;          // shared by neighbouring tiles on the same one
    std::vector<TileGroup> groups;      // only groups with tiles
    std::vector<std::uint32_t> groupedTiles;  // indices into tiles, group by group

    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    }

    // Rasterises the mesh's triangles in UV space: texels whose centre lies in
    // a triangle first, then texels that a triangle only touches, so that edge
    // texels, which filtering shows, can be painted and counted too.
    static TexelMap Build(const Mesh& mesh, int width, int height);
    // The map of this mesh at this size, built once and shared while anyone
    // holds it. Null (with a log line) when the mesh has no UV per vertex.
    static std::shared_ptr<const TexelMap> For(const std::shared_ptr<const Mesh>& mesh, int width, int height);
};

}  // namespace wt
