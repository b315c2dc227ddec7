/*
 * Draws a gathered RenderFrame with OpenGL ES 3.0. With a camera, the shadow map comes first, then
 * meshes, sky and particles go into a scene target that is scaled up to the window; without one,
 * the sky goes straight to the window. The UI is drawn last either way. Meshes and textures are
 * uploaded through two ResourceCaches when a draw needs them, and freed at the end of a frame once
 * their owners are gone. The passes share one GL state, so their order matters. The context must
 * be current from Create until destruction ends.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/assets/Material.h"
#include "platform/engine/Log.h"
#include "platform/render/MipChain.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SkyLight.h"
#include "platform/render/UiBatches.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlSceneTarget.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/SoftwareRasterizer.h"
#include "platform/render/gl/GlSurface.h"

namespace wt {
namespace {

// Texels along each side; the shadow pass's viewport and the texel size given to the lit shader
// both follow from it.
constexpr int kShadowMapSize = 2048;
// All or nothing: a driver offering fewer samples gets none, and FXAA instead.
constexpr int kMsaaSamples = 4;
constexpr float kAnisotropy = 8.0f;  // beyond this the gain is small and the cost is not
// The rim colour of materials that set no "_RimColor".
constexpr glm::vec4 kDefaultRim{0.22f, 0.26f, 0.3f, 1.0f};

// Byte offsets into vertex buffers, as GL wants them.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Uploaded as raw bytes, so its members must stay plain floats; DescribeTintedVertices takes their
// places from offsetof.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Attribute 0 position, 1 uv, 2 colour, as the particle and UI shaders read them.
template <class Vertex>
void DescribeTintedVertices(GLuint vertexArray, GLuint buffer) {
    // The vertex array records the attribute layout and the buffer behind it. Later frames may
    // therefore refill the same buffer with glBufferData and just bind the array, without
    // describing anything again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The number of position components comes from the vertex type, so flat UI corners (two
    // floats) and billboard corners share this function.
    glVertexAttribPointer(0, decltype(Vertex::position)::length(), GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
}

// A skinned item's joint matrices; rigid items have none and draw with the rigid variant.
void SetJoints(int joints, const DrawItem& item) {
    if (!item.joints.empty())
        glUniformMatrix4fv(joints, static_cast<GLsizei>(item.joints.size()), GL_FALSE, glm::value_ptr(item.joints.front()));
}

// Tells whether a pass has anything to draw for one variant, so its program need not be bound for
// nothing. An item counts as skinned when it has joints; a frame without items gives false for
// both variants.
bool AnySkinned(const RenderFrame& frame, bool skinned) {
    return std::any_of(frame.items.begin(), frame.items.end(),
                       [skinned](const DrawItem& item) { return item.joints.empty() != skinned; });
}

// Index pattern for `quads` quads of four corners each: two triangles a quad.
std::vector<std::uint32_t> QuadIndices(std::size_t quads) {
    // The second quad (q = 1) gives 4, 5, 6, 4, 6, 7. The pattern for few quads is the start of
    // the pattern for many, so a buffer made for a larger number serves every smaller one.
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * 6);
    for (std::uint32_t q = 0; q < quads; ++q)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    return indices;
}

// Fills one level of the texture bound to the active unit. The texels must be tightly packed RGBA
// bytes, width * height * 4 of them.
void UploadLevel(int level, const Texture& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.texels.data());
}

// The mip levels are made here rather than by the driver: the same on every
// driver, and no mipmap pass for it to run (a software rasteriser compiles
// one at its first use, a tenth of a second, and runs it slower than this).
void UploadWithMipLevels(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevel(0, texture);
    // A single texel is already the whole chain.
    if (texture.width == 1 && texture.height == 1) return;
    Texture level = HalfSize(texture);
    // GL samples a mipmapped texture properly only if its chain is complete, each side halved and
    // rounded down but never below 1: 4x2 needs 2x1 and then 1x1. The loop relies on HalfSize
    // getting there.
    for (int index = 1;; ++index) {
        UploadLevel(index, level);
        if (level.width == 1 && level.height == 1) break;
        level = HalfSize(level);
    }
}

std::string Renderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // GL returns null when it cannot answer, for instance without a current context, and a
    // std::string must not be built from null.
    return renderer ? renderer : "";
}

// The anisotropy textures get: kAnisotropy, or less where the driver caps it;
// 1 without the extension, and on a software rasteriser, where it costs
// twenty times the rest of a town's frame.
float MaxAnisotropy() {
    if (IsSoftwareRasterizer(Renderer())) return 1.0f;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) return 1.0f;
    GLfloat most = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    // A driver limit of 16 gives 8, a limit of 4 gives 4.
    return std::clamp(most, 1.0f, kAnisotropy);
}

}  // namespace

// Serves as the release callback of the mesh cache. The names are not reset here, since the cache
// drops the entry right after the call; GL ignores a name of 0.
void GlRenderBackend::ReleaseMesh(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
}

void GlRenderBackend::ReleaseTexture(unsigned& id) { glDeleteTextures(1, &id); }

// Always defines SKINNED, as 0 or 1, so the shader can test its value with #if.
std::string SkinnedDefine(bool skinned) { return skinned ? "#define SKINNED 1\n" : "#define SKINNED 0\n"; }

// The shadow pass for rigid or skinned meshes, with its uniforms.
struct ShadowProgram {
    // Members are initialised in the order they are declared, so `program` must stay above `at`,
    // whose values are looked up in it.
    explicit ShadowProgram(bool skinned)
        : program("shadow", GlShaders::kShadowVertex.c_str(), GlShaders::kShadowFragment, SkinnedDefine(skinned)),
          at{program.Uniform("uModel"), program.Uniform("uLightViewProjection"), program.Uniform("uJoints")} {}

    GlProgram program;
    struct {
        int model, lightViewProjection, joints;
    } at;
};

// The lit shader compiled for one number of shadow taps, rigid or skinned, with its uniforms.
struct LitProgram {
    LitProgram(int shadowTaps, bool skinned)
        : program("lit", GlShaders::kLitVertex.c_str(), GlShaders::kLitFragment,
                  "#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n" + SkinnedDefine(skinned)) {
        const GlProgram& p = program;
        // The list fills `at` by position: the names here and the fields below must keep the same
        // order, or a value lands in another uniform. Those the variant does not use come back as
        // -1, and setting them does nothing.
        at = {p.Uniform("uModel"), p.Uniform("uViewProjection"), p.Uniform("uLightViewProjection"),
              p.Uniform("uNormalMatrix"), p.Uniform("uMainTexture"), p.Uniform("uShadowMap"),
              p.Uniform("uColor"), p.Uniform("uGloss"), p.Uniform("uMetallic"),
              p.Uniform("uFresnelPower"), p.Uniform("uRimColor"), p.Uniform("uToLight"),
              p.Uniform("uLightColor"), p.Uniform("uSkyAmbient"), p.Uniform("uGroundAmbient"),
              p.Uniform("uFillDirection"), p.Uniform("uFillColor"), p.Uniform("uGroundSeen"),
              p.Uniform("uSkyColor"), p.Uniform("uHorizonColor"), p.Uniform("uCameraPosition"),
              p.Uniform("uShadowStrength"), p.Uniform("uShadowTexel"), p.Uniform("uFogColor"),
              p.Uniform("uFog"), p.Uniform("uJoints")};
    }

    GlProgram program;
    struct {
        int model, viewProjection, lightViewProjection, normalMatrix, mainTexture, shadowMap, color, gloss, metallic,
            fresnelPower, rimColor, toLight, lightColor, skyAmbient, groundAmbient, fillDirection, fillColor,
            groundSeen, skyColor, horizonColor, cameraPosition, shadowStrength, shadowTexel, fogColor, fog, joints;
    } at{};
};

// The default initialisers run from top to bottom, so `program` has to be declared before the
// locations asked of it; the particle, UI and post programs below depend on the same order.
struct SkyProgram {
    GlProgram program{"sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment};
    int inverseViewProjection = program.Uniform("uInverseViewProjection");
    int skyColor = program.Uniform("uSkyColor");
    int horizonColor = program.Uniform("uHorizonColor");
};

struct ParticleProgram {
    GlProgram program{"particle", GlShaders::kParticleVertex, GlShaders::kParticleFragment};
    int viewProjection = program.Uniform("uViewProjection");
};

struct UiProgram {
    GlProgram program{"ui", GlShaders::kUiVertex, GlShaders::kUiFragment};
    int screenSize = program.Uniform("uScreenSize");
    int texture = program.Uniform("uTexture");
};

// The scene target scaled up to the window, smoothed by FXAA where it is not multisampled.
struct PostProgram {
    explicit PostProgram(bool fxaa)
        : program{"post", GlShaders::kPostVertex, GlShaders::kPostFragment, fxaa ? "#define FXAA 1\n" : "#define FXAA 0\n"} {}

    GlProgram program;
    int scene = program.Uniform("uScene");
    int texel = program.Uniform("uTexel");
};

// `slot`'s program, compiled on the first call; null when it does not build (logged once, at that call).
template <class Program, class... Arguments>
Program* MadeOnce(std::unique_ptr<Program>& slot, Arguments... arguments) {
    // A program that failed stays in its slot, so later calls find it and return null without
    // compiling or logging again.
    if (!slot) slot = std::make_unique<Program>(arguments...);
    return slot->program.valid() ? slot.get() : nullptr;
}

// Each program is compiled when a frame first needs it, so a start-up screen
// of UI does not wait for the world's shaders; the world's are made together
// at the first frame that shows it (a scene's load ends with that frame), so
// figures, spray or shadows appearing later in play bring no hitch.
struct GlRenderBackend::Programs {
    // Only notes the choice; no shader is compiled until one of the getters is called.
    explicit Programs(bool withFxaa) : fxaa(withFxaa) {}

    SkyProgram* Sky() { return MadeOnce(sky); }
    UiProgram* Ui() { return MadeOnce(ui); }
    PostProgram* Post() { return MadeOnce(post, fxaa); }
    ParticleProgram* Particle() { return MadeOnce(particle); }
    ShadowProgram* Shadow(bool skinned) { return MadeOnce(shadow[skinned ? 1 : 0], skinned); }
    // One per shadow quality, rigid or skinned: a quality chosen in play is compiled when it is.
    LitProgram* Lit(int shadowTaps, bool skinned) { return MadeOnce(lit[{shadowTaps, skinned}], shadowTaps, skinned); }

    // Calls the getters for their side effect of filling the slots. Results are ignored, because
    // each pass asks again and handles null itself. After the first frame this costs only lookups,
    // unless the number of taps changes.
    void PrepareWorld(int shadowTaps) {
        Post();
        Particle();
        for (const bool skinned : {false, true}) {
            Shadow(skinned);
            Lit(shadowTaps, skinned);
        }
    }

    bool fxaa;
    std::unique_ptr<SkyProgram> sky;
    std::unique_ptr<UiProgram> ui;
    std::unique_ptr<PostProgram> post;
    std::unique_ptr<ParticleProgram> particle;
    std::unique_ptr<ShadowProgram> shadow[2];
    // Keyed by shadow taps and skinning; variants once made are kept, so switching back to an
    // earlier quality compiles nothing.
    std::map<std::pair<int, bool>, std::unique_ptr<LitProgram>> lit;
};

// Setting up can fail, which a constructor could not report by return value, so it is a separate
// step. On failure the unfinished backend is destroyed here and the caller gets null. The surface
// is held by reference and must outlive the backend.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(GlSurface& surface) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(surface));
    if (!backend->Initialise()) return nullptr;
    return backend;
}

GlRenderBackend::GlRenderBackend(GlSurface& surface) : surface_(surface) {}

bool GlRenderBackend::Initialise() {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A driver maximum of 8 gives 4 samples, a maximum of 2 gives 0; the next line then turns FXAA
    // on.
    const int samples = maxSamples >= kMsaaSamples ? kMsaaSamples : 0;
    programs_ = std::make_unique<Programs>(samples == 0);
    // Every frame draws these two: a driver that cannot build them cannot show the game.
    if (!programs_->Sky() || !programs_->Ui()) return false;
    sceneTarget_ = std::make_unique<GlSceneTarget>(samples);
    maxAnisotropy_ = MaxAnisotropy();
    Log::Info("OpenGL ES: " + Renderer() + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + "; " +
              (samples ? std::to_string(samples) + "x MSAA" : std::string("FXAA")) + ", anisotropy " +
              std::to_string(static_cast<int>(maxAnisotropy_)) + "x");

    // Stands in for a missing texture: sampled as 1 in every channel, it leaves the tint or vertex
    // colour it is multiplied with unchanged.
    white_ = std::make_shared<Texture>(1, 1);
    std::fill(white_->texels.begin(), white_->texels.end(), std::uint8_t{255});

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how far the given depth passes against the stored one
    // rather than the depth itself, and linear filtering blends neighbouring results into a softer
    // edge. LEQUAL passes points no farther from the light than the stored surface.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // This framebuffer has depth only, so colour writes and reads are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Unbound before the result is looked at, so the failing path does not leave the shadow
    // framebuffer current either.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("The shadow map framebuffer is incomplete");
        return false;
    }

    // Core GL ES 3.0 drawing from a vertex array with no attributes enabled: the sky and post
    // passes use this one, as their shaders need no vertex data.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &billboardArray_);
    glGenBuffers(1, &billboardBuffer_);
    glGenBuffers(1, &billboardIndices_);
    // Only the layout is fixed here; vertices and indices are uploaded by the draw calls, once the
    // number of quads is known.
    DescribeTintedVertices<BillboardVertex>(billboardArray_, billboardBuffer_);

    glGenVertexArrays(1, &uiArray_);
    glGenBuffers(1, &uiBuffer_);
    glGenBuffers(1, &uiIndices_);
    DescribeTintedVertices<UiVertex>(uiArray_, uiBuffer_);
    // Keeps later buffer bindings from changing the UI's vertex array by accident.
    glBindVertexArray(0);
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    // GL objects must go while the context is current. The programs are freed after this body,
    // when the members are destroyed, so the context has to last until then.
    sceneTarget_.reset();
    meshes_.ReleaseAll(ReleaseMesh);
    textures_.ReleaseAll(ReleaseTexture);
    glDeleteTextures(1, &shadowMap_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &billboardArray_);
    glDeleteBuffers(1, &billboardBuffer_);
    glDeleteBuffers(1, &billboardIndices_);
    glDeleteVertexArrays(1, &uiArray_);
    glDeleteBuffers(1, &uiBuffer_);
    glDeleteBuffers(1, &uiIndices_);
}

glm::ivec2 GlRenderBackend::drawableSize() const { return surface_.drawableSize(); }

void GlRenderBackend::Draw(const RenderFrame& frame) {
    // Set first, because the world, backdrop and post passes size themselves by it, and ReadPixels
    // uses it afterwards.
    lastSize_ = {frame.width, frame.height};
    if (frame.hasCamera) {
        DrawWorld(frame);
    } else {
        DrawBackdrop(frame);
    }
    // Both branches leave the window's framebuffer bound with a full-size viewport, which the UI
    // draws into without setting either.
    DrawUi(frame);
    // Comes after the last draw, so nothing is freed while this frame still needs it.
    CollectUnused();
}

// Zero taps choose the lit variant for frames without shadows.
int GlRenderBackend::ShadowTapsOf(const RenderFrame& frame) { return frame.shadows ? ShadowTaps(frame.shadowQuality) : 0; }

void GlRenderBackend::DrawWorld(const RenderFrame& frame) {
    // Compiling happens ahead of the drawing, so that every variant for this quality is built in
    // one go, even those this frame has no item for.
    programs_->PrepareWorld(ShadowTapsOf(frame));
    if (frame.shadows) DrawShadowMap(frame);
    // Bound after the shadow pass, which leaves its own framebuffer and viewport behind. The world
    // may be drawn at another resolution than the window, by renderScale.
    sceneTarget_->Bind(ScaledRenderSize(lastSize_, frame.renderScale));
    Clear(frame);
    DrawMeshes(frame);
    DrawSky(frame);
    DrawBillboards(frame);
    // Must come before DrawPost, which samples the target's colour texture.
    sceneTarget_->Resolve();
    DrawPost();
}

// Without a camera (splash, consent, loading screens) only the sky is behind
// the UI: drawn straight into the window, with no scene target to fill and scale up.
void GlRenderBackend::DrawBackdrop(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, lastSize_.x, lastSize_.y);
    Clear(frame);
    DrawSky(frame);
}

void GlRenderBackend::Clear(const RenderFrame& frame) {
    // glClear leaves depth alone while depth writes are masked off, and the sky and particle
    // passes mask them.
    glDepthMask(GL_TRUE);
    glClearColor(frame.horizonColor.r, frame.horizonColor.g, frame.horizonColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::DrawPost() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, lastSize_.x, lastSize_.y);
    // The framebuffer and viewport are already set above, so the UI still lands in the window if
    // this program did not build.
    const PostProgram* post = programs_->Post();
    if (!post) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(post->program.id());
    glUniform1i(post->scene, 0);
    // The step between neighbouring texels of the scene target, not of the window: a target 800
    // wide gives 1/800 even in a window 1600 wide.
    const glm::vec2 texel = 1.0f / glm::vec2(sceneTarget_->size());
    glUniform2f(post->texel, texel.x, texel.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget_->colorTexture());
    glBindVertexArray(emptyVertexArray_);
    // Three vertices with no buffer behind them: the vertex shader makes one triangle that covers
    // the screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The depth test is turned back on for the passes of the next frame; the other state is set by
    // those that need it.
    glEnable(GL_DEPTH_TEST);
}

void GlRenderBackend::DrawSky(const RenderFrame& frame) {
    // Drawn after the opaque meshes at the far plane, so it only fills what they left.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1.0, the far plane itself, so a sky drawn there passes only with
    // LEQUAL; LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    const SkyProgram* sky = programs_->Sky();
    if (!sky) return;
    glUseProgram(sky->program.id());
    // Passing the view through a mat3 drops its translation and keeps the turn, so the sky depends
    // on where the camera looks and not on where it stands.
    const glm::mat4 inverse = glm::inverse(frame.projection * glm::mat4(glm::mat3(frame.view)));
    glUniformMatrix4fv(sky->inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky->skyColor, 1, glm::value_ptr(frame.skyColor));
    glUniform3fv(sky->horizonColor, 1, glm::value_ptr(frame.horizonColor));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The particles set their own mask, but the next shadow map's clear needs depth writes on.
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::DrawShadowMap(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // Needs depth writes on, which the sky and particle passes restore after themselves.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both sides of a triangle cast a shadow, so open or single-sided meshes do as well.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths a little away from the light, more on steep slopes, so that a surface
    // does not shade itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    // One round per variant, so the program changes at most twice however the items are mixed.
    for (const bool skinned : {false, true}) {
        const ShadowProgram* shadow = programs_->Shadow(skinned);
        if (!shadow || !AnySkinned(frame, skinned)) continue;
        glUseProgram(shadow->program.id());
        glUniformMatrix4fv(shadow->at.lightViewProjection, 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
        for (const DrawItem& item : frame.items) {
            // The second test skips items of the other variant: with skinned false, an item that
            // has joints makes both sides equal and is passed over.
            if (!item.castShadows || item.joints.empty() == skinned) continue;
            // Has to come before the vertex array is bound, because an upload leaves vertex array
            // 0 bound.
            GpuMesh& mesh = MeshOnGpu(item.mesh);
            glUniformMatrix4fv(shadow->at.model, 1, GL_FALSE, glm::value_ptr(item.model));
            SetJoints(shadow->at.joints, item);
            glBindVertexArray(mesh.vertexArray);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    // Left on, the offset would shift the scene's own depths as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets the uniforms and texture that depend on the material. The program of `lit` must be in use,
// since uniform calls go to the current program. Each value the material lacks gets a default, so
// nothing carries over from the material before.
void GlRenderBackend::BindMaterial(const LitProgram& lit, const Material& material) {
    const auto& at = lit.at;
    const auto color = material.colors.find("_Color");
    const glm::vec4 tint = color == material.colors.end() ? glm::vec4(1.0f) : color->second;
    glUniform4fv(at.color, 1, glm::value_ptr(tint));
    const auto rim = material.colors.find("_RimColor");
    const glm::vec4 rimColor = rim == material.colors.end() ? kDefaultRim : rim->second;
    glUniform3fv(at.rimColor, 1, glm::value_ptr(glm::vec3(rimColor)));
    glUniform1f(at.fresnelPower, material.GetFloat("_FresnelPower", 0.0f));
    // Kept within 0..1 whatever the material says: 1.7 becomes 1, -0.2 becomes 0.
    glUniform1f(at.gloss, std::clamp(material.GetFloat("_Gloss", 0.0f), 0.0f, 1.0f));
    glUniform1f(at.metallic, std::clamp(material.GetFloat("_Metallic", 0.0f), 0.0f, 1.0f));
    // Unit 0 must be active before TextureOnGpu runs, because an upload binds the texture to the
    // active unit and would otherwise replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    std::shared_ptr<Texture> main = material.GetTexture("_TextureSample1");
    glBindTexture(GL_TEXTURE_2D, TextureOnGpu(main ? main : white_));
}

void GlRenderBackend::DrawMeshes(const RenderFrame& frame) {
    for (bool skinned : {false, true})
        if (AnySkinned(frame, skinned)) DrawMeshes(frame, skinned);
}

void GlRenderBackend::DrawMeshes(const RenderFrame& frame, bool skinned) {
    LitProgram* lit = programs_->Lit(ShadowTapsOf(frame), skinned);
    // If the variant for this quality did not build, the one for high quality is tried. It also
    // serves frames without shadows, as their shadow strength is set to 0 for each item.
    if (!lit) lit = programs_->Lit(ShadowTaps(ShadowQuality::High), skinned);
    if (!lit) return;
    const auto& at = lit->at;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The view mirrors x, so triangles counter-clockwise from outside reach
    // the screen clockwise; the lit shader turns normals of back faces around.
    glFrontFace(GL_CW);
    // Everything from here to the item loop is the same for all items and is set once for this
    // program. The skinned variant is another program with its own uniforms, so it gets them again
    // in its own call.
    glUseProgram(lit->program.id());
    const glm::mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(at.lightViewProjection, 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
    glUniform3fv(at.toLight, 1, glm::value_ptr(frame.toLight));
    glUniform3fv(at.lightColor, 1, glm::value_ptr(frame.lightColor));
    const SkyLight sky = SkyLight::Of(frame.ambientColor, frame.skyColor, frame.toLight, frame.lightColor);
    glUniform3fv(at.skyAmbient, 1, glm::value_ptr(sky.fromAbove));
    glUniform3fv(at.groundAmbient, 1, glm::value_ptr(sky.fromBelow));
    glUniform3fv(at.fillDirection, 1, glm::value_ptr(sky.fillDirection));
    glUniform3fv(at.fillColor, 1, glm::value_ptr(sky.fillColor));
    glUniform3fv(at.groundSeen, 1, glm::value_ptr(sky.groundSeen));
    glUniform3fv(at.skyColor, 1, glm::value_ptr(frame.skyColor));
    glUniform3fv(at.horizonColor, 1, glm::value_ptr(frame.horizonColor));
    glUniform3fv(at.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(at.fogColor, 1, glm::value_ptr(frame.fogColor));
    // The third component is the switch: 1 with fog, 0 without.
    glUniform3f(at.fog, frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f);
    glUniform2f(at.shadowTexel, 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
    // Samplers hold unit numbers, not texture names: the material's texture is on unit 0, the
    // shadow map on unit 1 throughout.
    glUniform1i(at.mainTexture, 0);
    glUniform1i(at.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);

    // Remembers the last material so that neighbouring items sharing it skip the binding. It
    // starts empty in each call, because the other variant's program has not seen these values.
    const Material* bound = nullptr;
    for (const DrawItem& item : frame.items) {
        if (item.joints.empty() == skinned) continue;
        if (item.material.get() != bound) {
            BindMaterial(*lit, *item.material);
            bound = item.material.get();
        }
        GpuMesh& mesh = MeshOnGpu(item.mesh);
        glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(item.model));
        // The inverse transpose keeps normals upright on surfaces under uneven scale: a model
        // stretched by 2 along x scales normals by 0.5 there. The scale must not be zero on an
        // axis, as the matrix then has no inverse.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // An item that takes no shadows uses the same program with strength 0.
        glUniform1f(at.shadowStrength, frame.shadows && item.receiveShadows ? frame.shadowStrength : 0.0f);
        SetJoints(at.joints, item);
        glBindVertexArray(mesh.vertexArray);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

void GlRenderBackend::DrawBillboards(const RenderFrame& frame) {
    const ParticleProgram* particle = programs_->Particle();
    if (frame.billboards.empty() || !particle) return;
    // Four corners make one particle, so 12 vertices are 3 particles.
    const std::size_t particles = frame.billboards.size() / 4;
    // The index buffer binding belongs to the vertex array, so the array must be bound before the
    // indices are. Once recorded, it needs no binding in later frames.
    glBindVertexArray(billboardArray_);
    if (particles > billboardCapacity_) {
        // At least doubling keeps rebuilds rare when the number creeps up: from 100, a need of 101
        // gives 200 and a need of 500 gives 500.
        billboardCapacity_ = std::max(particles, billboardCapacity_ * 2);
        const std::vector<std::uint32_t> indices = QuadIndices(billboardCapacity_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, billboardIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer_);
    // Replaced whole each frame; a fresh store lets the driver go on reading the old one for draws
    // still under way.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.billboards.size() * sizeof(BillboardVertex)),
                 frame.billboards.data(), GL_STREAM_DRAW);
    glUseProgram(particle->program.id());
    const glm::mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(particle->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still tested against the depth of the meshes, but do not write their own, so
    // one particle's see-through edge cannot cut out another behind it.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particles * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderBackend::DrawUi(const RenderFrame& frame) {
    const std::vector<UiQuad>& quads = frame.ui.quads;
    const UiProgram* ui = programs_->Ui();
    // An empty list ends here, before any state is touched.
    if (quads.empty() || !ui) return;
    glBindVertexArray(uiArray_);
    // Indices grow as for the billboards and are shared by all frames; only the vertices below
    // change.
    if (quads.size() > uiCapacity_) {
        uiCapacity_ = std::max(quads.size(), uiCapacity_ * 2);
        const std::vector<std::uint32_t> indices = QuadIndices(uiCapacity_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    // Quads are flattened in list order, four vertices each, so quad n starts at vertex 4n, which
    // is what QuadIndices counts on.
    std::vector<UiVertex> vertices;
    vertices.reserve(quads.size() * 4);
    for (const UiQuad& quad : quads)
        for (std::size_t c = 0; c < 4; ++c)
            vertices.push_back({quad.corners[c], quad.uvs[c], {quad.color.r, quad.color.g, quad.color.b, quad.color.a}});
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(), GL_STREAM_DRAW);

    glUseProgram(ui->program.id());
    glUniform2f(ui->screenSize, static_cast<float>(frame.width), static_cast<float>(frame.height));
    glUniform1i(ui->texture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Overlap is settled by drawing order alone, later quads over earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Every quad in a batch has the first one's clip and texture, so both are set once for the
    // whole run.
    for (const UiBatch& batch : BatchQuads(frame.ui)) {
        const UiQuad& first = quads[batch.first];
        // Scissor boxes count from the bottom left.
        const glm::ivec2 min(glm::floor(first.clip.min));
        // Rounded outwards so that a partly covered pixel is kept: 10.4 to 20.2 becomes 10 to 21.
        const glm::ivec2 max(glm::ceil(first.clip.max));
        // In a frame 720 high, a clip from y 100 to 150 starts at 720 - 150 = 570 and is 50 high.
        // GL rejects negative sizes, so an inverted clip becomes an empty box.
        glScissor(min.x, frame.height - max.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
        glBindTexture(GL_TEXTURE_2D, TextureOnGpu(first.texture ? first.texture : white_));
        // The offset is in bytes: a batch starting at quad 3 begins at index 18, which is byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                       Offset(batch.first * 6 * sizeof(std::uint32_t)));
    }
    // glClear obeys the scissor box too, so leaving it on would limit the next frame's clears to
    // the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

GlRenderBackend::GpuMesh& GlRenderBackend::MeshOnGpu(const std::shared_ptr<Mesh>& mesh) {
    // The cache runs this upload only for a new mesh or a moved version, so changing a mesh's data
    // without moving its version is not seen here. The reference returned stays good until the
    // entry is collected at the end of a frame.
    return meshes_.Sync(mesh, [](GpuMesh& gpu, const Mesh& cpu, bool create) {
        if (create) {
            glGenVertexArrays(1, &gpu.vertexArray);
            glGenBuffers(1, &gpu.vertexBuffer);
            glGenBuffers(1, &gpu.indexBuffer);
        }
        // Interleaved position, normal, uv, colour (and joints and weights when
        // skinned); missing normals or uvs read as zero, missing colours as white.
        const bool skinned = !cpu.joints.empty() && cpu.joints.size() == cpu.positions.size() &&
                             cpu.weights.size() == cpu.positions.size();
        // 3 + 3 + 2 + 4 floats make 12, and four joints with four weights add 8. The offsets below
        // must follow the same layout.
        const std::size_t floatsPerVertex = skinned ? 20 : 12;
        std::vector<float> vertices;
        vertices.reserve(cpu.positions.size() * floatsPerVertex);
        for (std::size_t i = 0; i < cpu.positions.size(); ++i) {
            const glm::vec3 n = i < cpu.normals.size() ? cpu.normals[i] : glm::vec3(0, 1, 0);
            const glm::vec2 uv = i < cpu.uvs.size() ? cpu.uvs[i] : glm::vec2(0.0f);
            const glm::vec4 c = i < cpu.colors.size() ? cpu.colors[i] : glm::vec4(1.0f);
            vertices.insert(vertices.end(), {cpu.positions[i].x, cpu.positions[i].y, cpu.positions[i].z, n.x, n.y, n.z,
                                             uv.x, uv.y, c.r, c.g, c.b, c.a});
            if (skinned) {
                // Joint numbers travel as floats like the rest, so a vertex stays one row of
                // floats.
                const glm::vec4 j(cpu.joints[i]);
                const glm::vec4& w = cpu.weights[i];
                vertices.insert(vertices.end(), {j.x, j.y, j.z, j.w, w.x, w.y, w.z, w.w});
            }
        }
        // Bound first, so that the index buffer and the attributes are recorded in this mesh's
        // array.
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.indices.size() * sizeof(std::uint32_t)),
                     cpu.indices.data(), GL_STATIC_DRAW);
        // 48 bytes per rigid vertex, 80 per skinned one.
        const auto stride = static_cast<GLsizei>(floatsPerVertex * sizeof(float));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(8 * sizeof(float)));
        for (GLuint attribute : {4u, 5u}) {
            if (skinned) {
                glEnableVertexAttribArray(attribute);
                // Joints start at byte 48, weights at byte 64.
                glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, stride, Offset((attribute == 4 ? 12 : 16) * sizeof(float)));
            } else {
                // On a refresh the same vertex array may still have these on from a skinned
                // version, pointing past the shorter rows.
                glDisableVertexAttribArray(attribute);
            }
        }
        // Otherwise the next index buffer bound for an upload would replace this mesh's own.
        glBindVertexArray(0);
        gpu.indexCount = static_cast<int>(cpu.indices.size());
    });
}

// Returns the GL name of the texture, uploading it first when needed. An upload binds it to the
// active unit, so callers choose the unit before calling and bind the returned name themselves, as
// nothing is bound when the copy is current.
unsigned GlRenderBackend::TextureOnGpu(const std::shared_ptr<Texture>& texture) {
    return textures_.Sync(texture, [anisotropy = maxAnisotropy_](unsigned& id, const Texture& cpu, bool create) {
        if (create) glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        UploadWithMipLevels(cpu);
        // Mixes the two nearest mip levels, which is why the upload provides the full chain.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // Keeps ground and car sides sharp at grazing angles.
        if (anisotropy > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    });
}

void GlRenderBackend::CollectUnused() {
    meshes_.Collect(ReleaseMesh);
    textures_.Collect(ReleaseTexture);
}

// Copies the last drawn frame into a picture with its top row first. It reads the framebuffer that
// is bound, which is the window after Draw, and must come before Present, as a swap may leave the
// back buffer undefined. With no size to read it returns false and leaves `into` alone.
bool GlRenderBackend::ReadPixels(Texture& into) {
    if (lastSize_.x <= 0 || lastSize_.y <= 0) return false;
    into = Texture(lastSize_.x, lastSize_.y);
    std::vector<std::uint8_t> bottomUp(into.texels.size());
    // Rows come without padding, matching the row length computed below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, into.width, into.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(into.width) * 4;
    // GL delivers the bottom row first: in a picture 3 high, row 0 is taken from row 2, row 1 from
    // itself.
    for (int y = 0; y < into.height; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(into.height - 1 - y) * row, row, into.Row(y));
    for (std::size_t i = 3; i < into.texels.size(); i += 4) into.texels[i] = 255;  // the picture is opaque
    return true;
}

void GlRenderBackend::Present() { surface_.Swap(); }

}  // namespace wt
