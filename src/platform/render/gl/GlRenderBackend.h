#pragma once
#include <memory>

#include "platform/assets/Mesh.h"
#include "platform/assets/Texture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ResourceCache.h"

namespace wt {

class GlSceneTarget;
class GlSurface;
struct LitProgram;
struct Material;

// Draws frames with OpenGL ES 3.0 into a window's context: a shadow map from
// the directional light; lit meshes with fog, the sky and particles into the
// scene target (4x multisampled where the driver can, at the frame's render
// scale); that picture scaled up to the window (with FXAA where there is no
// multisampling); then the UI at full resolution. A frame without a camera
// has only the sky, drawn straight into the window.
class GlRenderBackend : public RenderBackend {
public:
    // Null, with an error line, when the shaders do not build.
    static std::unique_ptr<GlRenderBackend> Create(GlSurface& surface);
    ~GlRenderBackend() override;

    glm::ivec2 drawableSize() const override;
    void Draw(const RenderFrame& frame) override;
    bool ReadPixels(Texture& into) override;
    void Present() override;

private:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    struct Programs;
    static void ReleaseMesh(GpuMesh& mesh);
    static void ReleaseTexture(unsigned& id);

    explicit GlRenderBackend(GlSurface& surface);
    bool Initialise();
    static int ShadowTapsOf(const RenderFrame& frame);
    void DrawWorld(const RenderFrame& frame);
    void DrawBackdrop(const RenderFrame& frame);
    void Clear(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void DrawShadowMap(const RenderFrame& frame);
    void DrawMeshes(const RenderFrame& frame);
    void DrawMeshes(const RenderFrame& frame, bool skinned);
    void DrawBillboards(const RenderFrame& frame);
    void DrawPost();
    void DrawUi(const RenderFrame& frame);
    void BindMaterial(const LitProgram& lit, const Material& material);
    GpuMesh& MeshOnGpu(const std::shared_ptr<Mesh>& mesh);
    unsigned TextureOnGpu(const std::shared_ptr<Texture>& texture);
    void CollectUnused();

    GlSurface& surface_;
    std::unique_ptr<Programs> programs_;
    std::unique_ptr<GlSceneTarget> sceneTarget_;
    float maxAnisotropy_ = 1.0f;
    ResourceCache<Mesh, GpuMesh> meshes_;
    ResourceCache<Texture, unsigned> textures_;
    std::shared_ptr<Texture> white_;
    unsigned shadowMap_ = 0;
    unsigned shadowFramebuffer_ = 0;
    unsigned emptyVertexArray_ = 0;
    unsigned billboardArray_ = 0;
    unsigned billboardBuffer_ = 0;
    unsigned billboardIndices_ = 0;
    std::size_t billboardCapacity_ = 0;  // particles the index buffer covers
    unsigned uiArray_ = 0;
    unsigned uiBuffer_ = 0;
    unsigned uiIndices_ = 0;
    std::size_t uiCapacity_ = 0;  // quads the UI index buffer covers
    glm::ivec2 lastSize_{0};
};

}  // namespace wt
