/*
 * Chooses between real and null backends by whether a window is given, then hands the world its
 * input, audio and renderer systems.
 */
#include "platform/window/PlatformSystems.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlEventPump.h"
#include "platform/window/Window.h"

namespace wt {

bool AddPlatformSystems(World& world, Window* window) {
    if (!window) {
        world.AddSystem(std::make_unique<InputSystem>());
        world.AddSystem(std::make_unique<AudioSystem>(world, nullptr));
        world.AddSystem(std::make_unique<Renderer>(world, nullptr));
        return true;
    }
    // The one step that can fail runs first, so a false return leaves the world with no system
    // added.
    std::unique_ptr<GlRenderBackend> gl = GlRenderBackend::Create(*window);
    if (!gl) return false;
    world.AddSystem(std::make_unique<InputSystem>(std::make_unique<SdlEventPump>(world, *window)));
    world.AddSystem(std::make_unique<AudioSystem>(world, MixerAudioDevice::Open()));
    world.AddSystem(std::make_unique<Renderer>(world, std::move(gl)));
    return true;
}

// Call it before Window::Open, since SDL reads this hint when its video subsystem starts.
void UseOffscreenVideo() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

}  // namespace wt
