/*
 * Answers named axis and button queries from device state, touch controls and a per-frame sample
 * of a few mapped buttons. BeginFrame polls the backend and then takes the sample; the edge
 * queries compare the live value with the sample before it, and EndFrame clears the device and
 * touch edges.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/World.h"
#include "platform/input/InputMap.h"

namespace wt {
namespace {
// Buttons whose presses also count from one frame's start to the next, so a
// press written mid-frame (a bot, a test) is seen by every reader of the next frame.
constexpr std::string_view kMappedButtons[] = {"Fire1", "Fire2", "Jump", "Submit", "Cancel"};
}

InputSystem::InputSystem(std::unique_ptr<InputBackend> backend) : backend_(std::move(backend)) {
    // Seeded as released, so a mapped button already held at the first BeginFrame counts as a
    // press.
    for (std::string_view name : kMappedButtons) heldThisFrame_.emplace(std::string(name), false);
}

InputSystem& InputSystem::Of(World& world) {
    if (InputSystem* existing = world.GetSystem<InputSystem>()) return *existing;
    return world.AddSystem(std::make_unique<InputSystem>());
}

void InputSystem::BeginFrame() {
    // The old sample has to move aside before Poll changes the state. The clear matters because
    // emplace leaves an existing key's value as it is.
    heldLastFrame_ = std::move(heldThisFrame_);
    heldThisFrame_.clear();
    if (backend_) backend_->Poll(*this);
    for (std::string_view name : kMappedButtons)
        heldThisFrame_.emplace(std::string(name), InputMap::ButtonHeld(name, state, touch));
}

void InputSystem::EndFrame() {
    state.ClearEdges();
    touch.ClearEdges();
}

float InputSystem::GetAxis(std::string_view name) const { return InputMap::Axis(name, state, touch); }

bool InputSystem::GetButton(std::string_view name) const { return InputMap::ButtonHeld(name, state, touch); }

bool InputSystem::GetButtonDown(std::string_view name) const {
    if (InputMap::ButtonWentDown(name, state, touch)) return true;
    auto last = heldLastFrame_.find(name);
    return last != heldLastFrame_.end() && !last->second && GetButton(name);
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    auto last = heldLastFrame_.find(name);
    // A mapped button's release comes from the samples; any other name gets one only from a touch
    // button.
    if (last != heldLastFrame_.end()) return last->second && !GetButton(name);
    const ScreenButton* button = touch.FindButton(std::string(name));
    return button && button->up;
}

void InputSystem::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    if (backend_) backend_->ApplyCursorLock(locked);
}

}  // namespace wt
