#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <map>

#include "platform/engine/FrameSystem.h"
#include "platform/input/InputState.h"
#include "platform/input/TouchControls.h"

namespace wt {

class InputSystem;
class World;

// Where device events come from: SDL on a desktop or phone; none headless,
// where tests and bots write to the state directly.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Applies every event that arrived since the last call.
    virtual void Poll(InputSystem& input) = 0;
    virtual void ApplyCursorLock(bool locked) = 0;
};

// The world's input: device state, touch controls and the named axes. What
// went down or moved shows for exactly one frame: edges are cleared as each
// frame ends, so writes made between frames (bots, tests) count in the next.
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(std::unique_ptr<InputBackend> backend = nullptr);

    // This world's input, added with no backend when the world has none yet.
    static InputSystem& Of(World& world);

    void BeginFrame() override;
    void EndFrame() override;

    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    void SetCursorLocked(bool locked);
    bool cursorLocked() const { return cursorLocked_; }

    InputState state;
    TouchControls touch;

private:
    std::unique_ptr<InputBackend> backend_;
    // Named buttons held last frame, so analogue sources (triggers) get edges too.
    std::map<std::string, bool, std::less<>> heldLastFrame_;
    std::map<std::string, bool, std::less<>> heldThisFrame_;
    bool cursorLocked_ = false;
};

}  // namespace wt
