#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace wt::Input {
namespace {
const InputSystem* Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

bool GetKey(Key key) { return Current() && Current()->state.KeyHeld(key); }
bool GetKeyDown(Key key) { return Current() && Current()->state.KeyDown(key); }
bool GetKeyUp(Key key) { return Current() && Current()->state.KeyUp(key); }
bool GetMouseButton(MouseButton button) { return Current() && Current()->state.MouseHeld(button); }
bool GetMouseButtonDown(MouseButton button) { return Current() && Current()->state.MouseDown(button); }
bool GetMouseButtonUp(MouseButton button) { return Current() && Current()->state.MouseUp(button); }
glm::vec2 mousePosition() { return Current() ? Current()->state.pointer() : glm::vec2(0.0f); }
float GetAxis(std::string_view name) { return Current() ? Current()->GetAxis(name) : 0.0f; }
float GetAxisRaw(std::string_view name) { return Current() ? Current()->GetAxisRaw(name) : 0.0f; }
bool GetButton(std::string_view name) { return Current() && Current()->GetButton(name); }
bool GetButtonDown(std::string_view name) { return Current() && Current()->GetButtonDown(name); }
bool GetButtonUp(std::string_view name) { return Current() && Current()->GetButtonUp(name); }

void SetCursorLocked(bool locked) {
    if (World* world = World::TryCurrent()) InputSystem::Of(*world).SetCursorLocked(locked);
}

bool cursorLocked() { return Current() && Current()->cursorLocked(); }

void SetTouchSensitivity(float sensitivity) {
    if (World* world = World::TryCurrent()) InputSystem::Of(*world).touch.touchSensitivity = sensitivity;
}

}  // namespace wt::Input
