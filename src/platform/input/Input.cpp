/*
 * Answers each query by looking up the current world's InputSystem afresh, so no pointer outlives
 * a change of world. Keys, mouse and pointer are read straight from its InputState, while named
 * axes and buttons go through the system's own methods. Reads fall back to false or zero when
 * there is no system; the two setters go through InputSystem::Of and do nothing without a world.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace wt::Input {
namespace {
// Null has two causes, no current world or a world without an InputSystem, so every caller tests
// the result. The world remembers its answer per system type, which keeps a lookup on each query
// cheap.
const InputSystem* Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

bool GetKey(Key key) {
    const InputSystem* input = Current();
    return input && input->state.KeyHeld(key);
}
bool GetKeyDown(Key key) {
    const InputSystem* input = Current();
    return input && input->state.KeyDown(key);
}
bool GetKeyUp(Key key) {
    const InputSystem* input = Current();
    return input && input->state.KeyUp(key);
}
bool GetMouseButton(MouseButton button) {
    const InputSystem* input = Current();
    return input && input->state.MouseHeld(button);
}
bool GetPointer() {
    const InputSystem* input = Current();
    return input && input->state.PrimaryPointerHeld();
}
bool GetMouseButtonDown(MouseButton button) {
    const InputSystem* input = Current();
    return input && input->state.MouseDown(button);
}
bool GetMouseButtonUp(MouseButton button) {
    const InputSystem* input = Current();
    return input && input->state.MouseUp(button);
}
glm::vec2 mousePosition() {
    const InputSystem* input = Current();
    // The fallback is also a real position, the bottom left corner, so a caller cannot tell the
    // two apart.
    return input ? input->state.pointer() : glm::vec2(0.0f);
}
float GetAxis(std::string_view name) {
    const InputSystem* input = Current();
    return input ? input->GetAxis(name) : 0.0f;
}
float GetAxisRaw(std::string_view name) {
    const InputSystem* input = Current();
    return input ? input->GetAxisRaw(name) : 0.0f;
}
bool GetButton(std::string_view name) {
    const InputSystem* input = Current();
    return input && input->GetButton(name);
}
bool GetButtonDown(std::string_view name) {
    const InputSystem* input = Current();
    return input && input->GetButtonDown(name);
}
bool GetButtonUp(std::string_view name) {
    const InputSystem* input = Current();
    return input && input->GetButtonUp(name);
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
