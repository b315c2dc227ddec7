/*
 * Registers the door hooks under the names animations call, along with the door animator they
 * drive.
 */
#include "characters/PlayerEnterExit.h"

namespace washtown {

WT_REGISTER_COMPONENT(PlayerEnterExit);

void PlayerEnterExit::Reflect(wt::TypeBuilder<PlayerEnterExit>& t) {
    t.Field("carLeftDoor", &PlayerEnterExit::carLeftDoor)
        .Method("OpeningDoor", &PlayerEnterExit::OpeningDoor)
        .Method("ClosingDoor", &PlayerEnterExit::ClosingDoor);
}

}  // namespace washtown
