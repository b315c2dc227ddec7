/*
 * Finds the character's two movement components on its own object and switches them together,
 * which freezes or frees the character.
 */
#include "characters/Player.h"

namespace washtown {

WT_REGISTER_COMPONENT(Player);

void Player::Reflect(wt::TypeBuilder<Player>& t) { t.Method("SetActiveControls", &Player::SetActiveControls); }

void Player::Awake() {
    characterController = GetComponent<wt::CharacterController>();
    thirdPersonController = GetComponent<wt::ThirdPersonController>();
}

void Player::SetActiveControls(bool setActive) {
    // Either component may be absent; the other is still switched.
    if (characterController) characterController->SetEnabled(setActive);
    if (thirdPersonController) thirdPersonController->SetEnabled(setActive);
}

}  // namespace washtown
