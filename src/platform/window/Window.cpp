/*
 * Opens and closes the SDL window together with its OpenGL ES context. Open takes four steps,
 * subsystems, attributes, window and context, and a failure undoes the steps before it, so a
 * Window object exists only when all have worked.
 */
#include "platform/window/Window.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/engine/Log.h"

namespace wt {
namespace {

// Must run before SDL_CreateWindow, which uses these attributes to pick the window's pixel format.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

bool HasDisplay() {
    // An empty SDL_VIDEODRIVER counts as unset and falls through to the display variables.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        // The error text is read before the clean-up calls, which could replace it.
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just set. A
    // refusal is not fatal.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Info("No vsync here; frames are paced by the loop");
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<Window>(new Window(window, context));
}

// Reverse order of Open: the context needs its window, and both need the video subsystem.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Real pixels, which can exceed size() because the window allows high DPI.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace wt
