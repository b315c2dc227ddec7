#pragma once
#include <optional>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace wt {

class Window;
class World;

// Drains SDL's event queue once a frame: devices into the input state,
// pointer presses, moves and releases into the UI (when the world has one),
// window close into a quit request, focus changes into the world's focus
// and pause notifications. A press that lands on a UI widget belongs to the
// UI alone until it lifts: the game's mouse state and touch controls never
// see it. While the cursor is locked the mouse is the game's: it looks, and
// the UI gets none of it; an unlocked mouse moves no view.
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
    void HandleUiPointer(const SDL_Event& event, const InputSystem& input);
    // Whether a widget takes a press at this point (drawable pixels from the top left).
    bool UiTakes(glm::vec2 point) const;
    glm::vec2 PixelsPerPoint() const;

    World& world_;
    const Window& window_;
    std::vector<SDL_GameController*> controllers_;
    std::set<long long> uiFingers_;
    std::optional<long long> primaryFinger_;
    bool uiOwnsMouse_ = false;
};

}  // namespace wt
