#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/thirdperson/ThirdPersonController.h"

namespace washtown {

// The walking character's freeze switch: while the player sits in a vehicle
// the character neither walks nor collides.
class Player : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Player>& t);

    // Enables or disables the character mover and the third-person controller together.
    void SetActiveControls(bool setActive);

    wt::CharacterController* CharacterController() const { return characterController.get(); }
    void SetCharacterController(wt::CharacterController* controller) { characterController = controller; }
    wt::ThirdPersonController* ThirdPersonController() const { return thirdPersonController.get(); }
    void SetThirdPersonController(wt::ThirdPersonController* controller) { thirdPersonController = controller; }

    wt::Ref<wt::CharacterController> characterController;
    wt::Ref<wt::ThirdPersonController> thirdPersonController;

protected:
    void Awake() override;
};

}  // namespace washtown
