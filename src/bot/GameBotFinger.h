#pragma once
#include "platform/engine/Engine.h"

namespace wt {
class Button;
}

namespace washtown {

// The whole-game bot's finger on the screen: a tap goes down on the middle
// of a button one frame and comes up the next, through the UI's pointer
// input, so whatever covers the button takes the tap as it would a player's.
class GameBotFinger {
public:
    // Starts a tap on a button that is on screen and takes input; false otherwise.
    bool Tap(wt::World& world, const wt::Button* button);
    // Lifts a finger that is down; true while a tap is under way.
    bool Busy(wt::World& world);

private:
    static constexpr int kFingerId = 0;
    bool down_ = false;
    glm::vec2 position_{0.0f};
};

// Whether a player could tap the button now.
bool OnScreen(const wt::Button* button);

}  // namespace washtown
