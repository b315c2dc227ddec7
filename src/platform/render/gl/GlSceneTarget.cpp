/*
 * Owns the GL objects the scene is drawn into and rebuilds them as a set. The constructor touches
 * no GL; Bind() builds the buffers on demand, and after drawing Resolve() must run before
 * colorTexture() is sampled. With multisampling, drawing goes to renderbuffers and is copied into
 * the texture; without it, drawing lands in the texture directly.
 */
#include "platform/render/gl/GlSceneTarget.h"

#include <GLES3/gl3.h>

#include "platform/engine/Log.h"

namespace wt {

GlSceneTarget::GlSceneTarget(int samples) : samples_(samples) {}

GlSceneTarget::~GlSceneTarget() { Release(); }

void GlSceneTarget::Bind(glm::ivec2 size) {
    // size_ is {0, 0} until the first Make() and after Release(), so the first real size always
    // builds.
    if (size != size_) Make(size);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void GlSceneTarget::Make(glm::ivec2 size) {
    Release();
    size_ = size;
    glGenTextures(1, &resolvedColor_);
    glBindTexture(GL_TEXTURE_2D, resolvedColor_);
    // glTexStorage2D fixes the texture's size for good, so a new size needs a new texture, not a
    // second call.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolvedColor_, 0);

    if (multisampled()) {
        glGenFramebuffers(1, &drawFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        // Both names now mean one framebuffer, which Release() must delete only once.
        drawFramebuffer_ = resolveFramebuffer_;
    }
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled() ? samples_ : 0, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    // Attaches to whichever framebuffer was bound last: the multisampled one, or the resolve one
    // if there is no other. The sample counts of colour and depth must match.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The scene's framebuffer is incomplete at " + std::to_string(size.x) + "x" + std::to_string(size.y));
}

void GlSceneTarget::Resolve() {
    if (!multisampled()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // A multisampled source requires equal rectangles, so scaling to the window cannot happen
    // here.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The multisampled pixels are not needed again; tiled GPUs then skip writing them out.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
}

void GlSceneTarget::Release() {
    // Unequal names mean a separate multisampled framebuffer exists. GL ignores name 0, so
    // releasing before any Make() is harmless.
    if (drawFramebuffer_ != resolveFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &resolvedColor_);
    drawFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveFramebuffer_ = resolvedColor_ = 0;
    size_ = {0, 0};
}

}  // namespace wt
