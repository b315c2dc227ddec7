#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/UiDrawList.h"

namespace wt {

// One mesh to draw this frame.
struct DrawItem {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::mat4 model{1.0f};
    bool castShadows = true;
    bool receiveShadows = true;
    std::vector<glm::mat4> joints;  // a skinned mesh's bones, in the mesh's space; empty when rigid
};

// One corner of a camera-facing particle quad, in world space.
struct BillboardVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Everything a backend needs to draw one frame, gathered from the scene.
// `items` are sorted so that equal materials are neighbours.
struct RenderFrame {
    int width = 1;   // the window's drawable size; the UI is laid out in it
    int height = 1;
    float renderScale = 1.0f;  // the scene is drawn at ScaledRenderSize(width x height, renderScale)
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    bool hasCamera = false;

    glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit vector towards the light
    glm::vec3 lightColor{0.0f};
    bool shadows = false;  // a shadow map is drawn and sampled
    ShadowQuality shadowQuality = ShadowQuality::Off;
    float shadowStrength = 0.0f;
    glm::mat4 lightViewProjection{1.0f};

    glm::vec3 skyColor{0.0f};
    glm::vec3 horizonColor{0.0f};
    glm::vec3 ambientColor{0.0f};
    bool fog = false;
    glm::vec3 fogColor{0.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;

    std::vector<DrawItem> items;
    std::vector<BillboardVertex> billboards;  // four per particle
    UiDrawList ui;                            // drawn last, over everything
};

// What a frame cost to submit: draw calls, set-pass calls (a shader or
// material bound anew) and vertices. Both backends submit alike, so the
// numbers are the same with and without a GPU.
struct RenderStats {
    int drawCalls = 0;
    int setPassCalls = 0;
    std::size_t vertices = 0;

    static RenderStats Of(const RenderFrame& frame);
};

}  // namespace wt
