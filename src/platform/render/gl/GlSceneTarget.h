#pragma once
#include <glm/glm.hpp>

namespace wt {

// Where the scene is drawn before it reaches the window: colour and depth at
// the render size, multisampled when the driver can, resolved into a texture
// that the post pass scales up to the window. Needs a current GL context for
// its whole life.
class GlSceneTarget {
public:
    // `samples` 0 or 1: no multisampling.
    explicit GlSceneTarget(int samples);
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Binds the target for drawing at `size`, remaking its buffers when the size changed.
    void Bind(glm::ivec2 size);
    // Makes the drawn picture readable as colorTexture().
    void Resolve();
    unsigned colorTexture() const { return resolvedColor_; }
    glm::ivec2 size() const { return size_; }
    bool multisampled() const { return samples_ > 1; }

private:
    void Make(glm::ivec2 size);
    void Release();

    int samples_;
    glm::ivec2 size_{0};
    unsigned drawFramebuffer_ = 0;  // the multisampled one; the resolved one when not multisampling
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    unsigned resolveFramebuffer_ = 0;
    unsigned resolvedColor_ = 0;
};

}  // namespace wt
