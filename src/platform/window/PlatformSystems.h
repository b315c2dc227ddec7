#pragma once

namespace wt {

class Window;
class World;

// Gives the world its input, audio and renderer: SDL devices and OpenGL ES
// on `window`, or the null backends when there is none. The window must
// outlive the world. False, with an error line, when the GL renderer fails.
bool AddPlatformSystems(World& world, Window* window);

// Asks SDL for its offscreen (EGL) video driver: a GL context with no display.
void UseOffscreenVideo();

}  // namespace wt
