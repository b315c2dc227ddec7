#pragma once
#include <glm/glm.hpp>

namespace wt {

enum class PointerPhase { Down, Move, Up };

// One pointer change as the input layer reports it: screen pixels with the
// origin top left. Touches carry their finger id; the mouse is kMousePointer
// and also reports moves while no button is held (hover).
struct PointerEvent {
    static constexpr int kMousePointer = -1;
    int pointerId = kMousePointer;
    glm::vec2 position{0.0f};
    PointerPhase phase = PointerPhase::Move;
};

}  // namespace wt
