#pragma once
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"

namespace washtown {

// Door hooks that the character's getting-in and getting-out animations call by name.
class PlayerEnterExit : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<PlayerEnterExit>& t);

    void OpeningDoor() { SetDoorOpen(true); }
    void ClosingDoor() { SetDoorOpen(false); }

    wt::Ref<wt::Animator> carLeftDoor;

private:
    void SetDoorOpen(bool open) {
        if (carLeftDoor) carLeftDoor->SetBool("Open", open);
    }
};

}  // namespace washtown
