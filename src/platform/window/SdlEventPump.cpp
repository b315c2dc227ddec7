/*
 * Translates SDL events for two consumers, the game's input state and the UI. Poll passes each
 * event through four handlers, which pick out the types they know. The device and touch handlers
 * hit-test a press with UiTakes before HandleUiPointer delivers it, and remember in uiOwnsMouse_
 * and uiFingers_ that the UI has it, so that the matching release is kept from the game too. Game
 * positions count y from the bottom, UI positions are drawable pixels from the top left, so each
 * path converts for itself.
 */
#include "platform/window/SdlEventPump.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "platform/engine/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

namespace wt {
namespace {

constexpr float kStickRange = 32767.0f;
// SDL also reports touches as mouse events with this device id; they are skipped so that one tap
// does not count twice.
constexpr Uint32 kTouchAsMouse = 0xFFFFFFFFu;  // SDL_TOUCH_MOUSEID

// Works on scancodes, the physical place of a key, so bindings keep their position on other
// keyboard layouts. Keys without a mapping give nullopt and are ignored.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // SDL numbers the letters in a row, and Key must do the same from A on: C is 2 past A in both.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    switch (code) {
        // SDL places 0 after 9, outside the 1 to 9 run, so it needs its own case.
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<GamepadAxis> PadAxisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        default: return std::nullopt;
    }
}

// SDL sticks point down for positive y; ours point up.
float PadAxisValue(GamepadAxis axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back
    // to -1. Triggers report 0 to 32767 and so give 0 to 1.
    const float value = std::clamp(static_cast<float>(raw) / kStickRange, -1.0f, 1.0f);
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

}  // namespace

// Both are kept as references, so the world and the window must outlive the pump.
SdlEventPump::SdlEventPump(World& world, const Window& window) : world_(world), window_(window) {}

// Has to run while SDL's game controller subsystem is still up, which the Window shuts down when
// it is destroyed.
SdlEventPump::~SdlEventPump() {
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

// Empties the whole queue in one call. HandleUiPointer comes last, so the ownership tests in the
// two handlers before it see the UI as it was before this press.
void SdlEventPump::Poll(InputSystem& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) world_.RequestQuit();
        HandleWindowEvent(event, input);
        HandleDevices(event, input);
        HandleTouch(event, input);
        HandleUiPointer(event, input);
    }
}

void SdlEventPump::HandleWindowEvent(const SDL_Event& event, InputSystem& input) {
    // Pause has two sources: these app events on mobile, and minimise and restore on the desktop.
    if (event.type == SDL_APP_WILLENTERBACKGROUND) world_.NotifyApplicationPause(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) world_.NotifyApplicationPause(false);
    // SDL_Event is a union, so event.window may be read only for this type.
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_.NotifyApplicationFocus(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.state.ReleaseAll();  // keys released while away never arrive
        input.touch.ReleaseAll();
        uiFingers_.clear();
        // If the primary finger lifted while the window was away, its id would stay here and no
        // later finger could become primary.
        primaryFinger_.reset();
        uiOwnsMouse_ = false;
        // Sent after the clearing, so whoever reacts to the focus loss already finds the input
        // released.
        world_.NotifyApplicationFocus(false);
    }
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) world_.NotifyApplicationPause(true);
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) world_.NotifyApplicationPause(false);
}

void SdlEventPump::HandleDevices(const SDL_Event& event, InputSystem& input) {
    InputState& state = input.state;
    // Window height in the same units as mouse events, used to flip y: in a window 720 high, y =
    // 20 becomes 700.
    const float height = static_cast<float>(window_.size().y);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.scancode)) state.SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == kTouchAsMouse) break;  // touches arrive as finger events
            state.MovePointer({static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)});
            // Relative motion turns the view only under a locked cursor; y is negated so that
            // moving the mouse up counts as positive.
            if (input.cursorLocked())
                state.AddMouseMotion({static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == kTouchAsMouse) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Only the left button is tested, as it is the only one HandleUiPointer forwards;
            // right and middle presses go to the game.
            if (event.button.button == SDL_BUTTON_LEFT && !input.cursorLocked()) {
                // Decided on the press alone, so a drag that starts in the game and ends over a
                // widget still releases in the game. y is not flipped, because the UI counts from
                // the top.
                if (down) uiOwnsMouse_ = UiTakes(glm::vec2(event.button.x, event.button.y) * PixelsPerPoint());
                if (uiOwnsMouse_) {
                    // On the press this keeps the flag set; on the release it clears it. Both
                    // events then leave the switch before SetMouseButton, so the game sees neither
                    // half of the click.
                    uiOwnsMouse_ = down;
                    break;
                }
            }
            if (auto button = MouseButtonOf(event.button.button)) state.SetMouseButton(*button, down);
            break;
        }
        case SDL_MOUSEWHEEL:
            state.AddScroll(event.wheel.preciseY);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends this event for pads already plugged in at start as well, and reports a
            // pad's input only once it is opened. Here `which` is a device index, as the open call
            // expects.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                controllers_.push_back(controller);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The pad's id is not passed on, so two open pads write to the same axes.
            if (auto axis = PadAxisOf(event.caxis.axis)) state.SetGamepadAxis(*axis, PadAxisValue(*axis, event.caxis.value));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = PadButtonOf(event.cbutton.button))
                state.SetGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

// Routes a finger to the UI or to the touch controls for its whole contact, and lets one game
// finger stand in for the mouse pointer.
void SdlEventPump::HandleTouch(const SDL_Event& event, InputSystem& input) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
    // SDL gives 0..1 from the top left; the controls use 0..1 from the bottom left.
    const glm::vec2 position(event.tfinger.x, 1.0f - event.tfinger.y);
    const long long finger = static_cast<long long>(event.tfinger.fingerId);
    // Finger positions are fractions, so they scale straight to drawable pixels: x = 0.5 on a
    // drawable 1920 wide is 960.
    if (event.type == SDL_FINGERDOWN && UiTakes(glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(window_.drawableSize())))
        uiFingers_.insert(finger);
    if (uiFingers_.contains(finger)) {
        // Forgotten on release, since SDL may give the same id to a later touch that belongs to
        // the game.
        if (event.type == SDL_FINGERUP) uiFingers_.erase(finger);
        return;
    }
    if (event.type == SDL_FINGERDOWN) input.touch.TouchDown(finger, position);
    if (event.type == SDL_FINGERMOTION) input.touch.TouchMove(finger, position);
    if (event.type == SDL_FINGERUP) input.touch.TouchUp(finger, position);
    // The first finger is also the primary pointer, in window pixels like the mouse.
    if (event.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger;
    // An empty primaryFinger_ also differs from any id, so a finger still down after a focus loss
    // stops here and does not move the pointer.
    if (primaryFinger_ != finger) return;
    // y already counts from the bottom, so no flip is needed: (0.25, 0.75) in a 1280 by 720 window
    // is (320, 540).
    input.state.MovePointer(position * glm::vec2(window_.size()));
    input.state.SetPrimaryFinger(event.type != SDL_FINGERUP);
    // A second finger already down does not take over; the next finger to go down does.
    if (event.type == SDL_FINGERUP) primaryFinger_.reset();
}

// Without a UiSystem nothing is taken, and the game gets the press.
bool SdlEventPump::UiTakes(glm::vec2 point) const {
    UiSystem* ui = world_.GetSystem<UiSystem>();
    return ui && !ui->Raycast(point).empty();
}

glm::vec2 SdlEventPump::PixelsPerPoint() const {
    // On a display with doubled pixels, 2560 / 1280 gives 2 and a click at (100, 50) becomes (200,
    // 100). The lower bound of 1 avoids dividing by zero when the window reports no size.
    return glm::vec2(window_.drawableSize()) / glm::max(glm::vec2(window_.size()), glm::vec2(1.0f));
}

void SdlEventPump::HandleUiPointer(const SDL_Event& event, const InputSystem& input) {
    UiSystem* ui = world_.GetSystem<UiSystem>();
    if (!ui) return;
    const glm::vec2 drawable(window_.drawableSize());
    const glm::vec2 pixelsPerPoint = PixelsPerPoint();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // A locked cursor has no place on screen to point with, so the UI gets no mouse events
            // until it is unlocked.
            if (event.motion.which == kTouchAsMouse || input.cursorLocked()) break;
            ui->PushPointer({PointerEvent::kMousePointer, glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint,
                             PointerPhase::Move});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == kTouchAsMouse || event.button.button != SDL_BUTTON_LEFT || input.cursorLocked()) break;
            ui->PushPointer({PointerEvent::kMousePointer, glm::vec2(event.button.x, event.button.y) * pixelsPerPoint,
                             event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // Finger ids are small device counters; they fit an int.
            ui->PushPointer({static_cast<int>(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * drawable, phase});
            break;
        }
        default:
            break;
    }
}

// Relative mode hides the cursor and keeps xrel and yrel coming past the window's edge, which
// HandleDevices needs to turn the view.
void SdlEventPump::ApplyCursorLock(bool locked) { SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE); }

}  // namespace wt
