#pragma once
#include <vector>

#include "platform/input/InputSystem.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace wt {

class Window;
class World;

// Drains SDL's event queue once a frame: devices into the input state,
// pointer presses, moves and releases into the UI (when the world has one),
// window close into a quit request, focus changes into the world's focus
// and pause notifications.
class SdlEventPump : public InputBackend {
public:
    SdlEventPump(World& world, const Window& window);
    ~SdlEventPump() override;

    void Poll(InputSystem& input) override;
    void ApplyCursorLock(bool locked) override;

private:
    void HandleWindowEvent(const SDL_Event& event, InputSystem& input);
    void HandleDevices(const SDL_Event& event, InputSystem& input);
    void HandleTouch(const SDL_Event& event, InputSystem& input);
    // Mouse and finger events for the UI, in drawable pixels from the top left.
    void HandleUiPointer(const SDL_Event& event);

    World& world_;
    const Window& window_;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace wt
