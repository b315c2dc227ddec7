#pragma once
#include "characters/Player.h"
#include "characters/ThirdPersonInput.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/enterexit/EnterExitPlayer.h"

namespace washtown {

// Gathers the walking character's parts for the rest of the game; the
// character is the container's first child. References left empty in the
// scene are the first of their kind among the container's children.
class CharacterContainer : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CharacterContainer>& t);

    wt::GameObject* PlayerTransform() const { return playerTransform.get(); }
    wt::Animator* Animator() const { return animator.get(); }
    washtown::Player* PlayerScript() const { return playerScript.get(); }
    wt::CharacterController* CharacterController() const { return characterController.get(); }
    wt::ThirdPersonController* ThirdPersonController() const { return thirdPersonController.get(); }
    wt::EnterExitPlayer* BcgEnterExitPlayer() const { return bcgEnterExitPlayer.get(); }
    washtown::ThirdPersonInput* ThirdPersonInput() const { return thirdPersonInput.get(); }

    wt::Ref<wt::GameObject> playerTransform;
    wt::Ref<wt::Animator> animator;
    wt::Ref<washtown::Player> playerScript;
    wt::Ref<wt::CharacterController> characterController;
    wt::Ref<wt::ThirdPersonController> thirdPersonController;
    wt::Ref<wt::EnterExitPlayer> bcgEnterExitPlayer;
    wt::Ref<washtown::ThirdPersonInput> thirdPersonInput;
    bool unParentOnStart = true;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace washtown
