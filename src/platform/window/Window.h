#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/gl/GlSurface.h"

struct SDL_Window;

namespace wt {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Washtown";
};

// The game's one window with its OpenGL ES 3.0 context, current on the
// frame-loop thread for the window's whole life.
class Window final : public GlSurface {
public:
    // Null, with an error line, when no window or context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 drawableSize() const override;
    glm::ivec2 size() const;  // in window coordinates, which pointer events use
    void Swap() override;
    SDL_Window* handle() const { return window_; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

// True when a window could open here: a display, or SDL's offscreen driver.
bool HasDisplay();

}  // namespace wt
