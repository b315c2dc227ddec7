#pragma once
#include <string>

#include <glm/glm.hpp>

namespace wt {

struct RenderFrame;
struct Texture;

// Draws gathered frames: OpenGL ES on a window, or nothing at all headless.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    // The last drawn frame as RGBA rows top to bottom; false without pixels.
    virtual bool ReadPixels(Texture& into) = 0;
    virtual void Present() = 0;
    // False for backends that draw nothing, whose frame counters mean nothing.
    virtual bool drawsPixels() const { return true; }
};

// Headless: keeps a fixed size and draws nothing.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(glm::ivec2 size = {1280, 720}) : size_(size) {}
    glm::ivec2 drawableSize() const override { return size_; }
    void Draw(const RenderFrame&) override {}
    bool ReadPixels(Texture&) override { return false; }
    void Present() override {}
    bool drawsPixels() const override { return false; }

private:
    glm::ivec2 size_;
};

}  // namespace wt
