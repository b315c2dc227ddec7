#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace wt::Input {
namespace {
const InputSystem* Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<InputSystem>() : nullptr;
}

// What `read` finds in the current world's input, or `absent` without one.
template <class R, class F>
R Read(R absent, F&& read) {
    const InputSystem* input = Current();
    return input ? read(*input) : absent;
}
}  // namespace

bool GetKey(Key key) {
    return Read(false, [&](const InputSystem& input) { return input.state.KeyHeld(key); });
}
bool GetKeyDown(Key key) {
    return Read(false, [&](const InputSystem& input) { return input.state.KeyDown(key); });
}
bool GetKeyUp(Key key) {
    return Read(false, [&](const InputSystem& input) { return input.state.KeyUp(key); });
}
bool GetMouseButton(MouseButton button) {
    return Read(false, [&](const InputSystem& input) { return input.state.MouseHeld(button); });
}
bool GetPointer() {
    const InputSystem* input = Current();
    return input && input->state.PrimaryPointerHeld();
}
bool GetMouseButtonDown(MouseButton button) {
    return Read(false, [&](const InputSystem& input) { return input.state.MouseDown(button); });
}
bool GetMouseButtonUp(MouseButton button) {
    return Read(false, [&](const InputSystem& input) { return input.state.MouseUp(button); });
}
glm::vec2 mousePosition() {
    return Read(glm::vec2(0.0f), [&](const InputSystem& input) { return input.state.pointer(); });
}
float GetAxis(std::string_view name) {
    return Read(0.0f, [&](const InputSystem& input) { return input.GetAxis(name); });
}
float GetAxisRaw(std::string_view name) {
    return Read(0.0f, [&](const InputSystem& input) { return input.GetAxisRaw(name); });
}
bool GetButton(std::string_view name) {
    return Read(false, [&](const InputSystem& input) { return input.GetButton(name); });
}
bool GetButtonDown(std::string_view name) {
    return Read(false, [&](const InputSystem& input) { return input.GetButtonDown(name); });
}
bool GetButtonUp(std::string_view name) {
    return Read(false, [&](const InputSystem& input) { return input.GetButtonUp(name); });
}

void SetCursorLocked(bool locked) {
    if (World* world = World::TryCurrent()) InputSystem::Of(*world).SetCursorLocked(locked);
}

bool cursorLocked() {
    const InputSystem* input = Current();
    return input && input->cursorLocked();
}

void SetTouchSensitivity(float sensitivity) {
    if (World* world = World::TryCurrent()) InputSystem::Of(*world).touch.touchSensitivity = sensitivity;
}

}  // namespace wt::Input
