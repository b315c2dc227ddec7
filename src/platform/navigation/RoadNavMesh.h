#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace wt {

// A navigation mesh over road surfaces (triangles in world space), built with
// Recast, and shortest routes over it found with Detour. Routes stay on the
// roads: anything off them is not part of the mesh.
class RoadNavMesh {
public:
    struct Settings {
        float cellSize = 0.5f;       // m; the finest width of a lane the mesh keeps
        float cellHeight = 0.2f;     // m
        float agentRadius = 2.5f;    // m kept clear of road edges: routes run down the lanes, not along the kerb
        float maxClimb = 0.4f;       // m: kerbs are not climbed onto
        float maxSlope = 30.0f;      // degrees
    };

    RoadNavMesh();
    ~RoadNavMesh();
    RoadNavMesh(const RoadNavMesh&) = delete;
    RoadNavMesh& operator=(const RoadNavMesh&) = delete;

    // Replaces the mesh; false (and empty) when the triangles give no usable surface.
    bool Build(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles, const Settings& settings);
    bool Build(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
        return Build(vertices, triangles, Settings{});
    }
    bool empty() const;

    // The corners of the shortest road route, from the road point nearest
    // `from` to the one nearest `to`; empty when either is far from any road
    // or no road joins them.
    std::vector<glm::vec3> FindRoute(const glm::vec3& from, const glm::vec3& to) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
};

}  // namespace wt
