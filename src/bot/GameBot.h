#pragma once
#include <string>

#include "platform/engine/Engine.h"

namespace washtown {

// Plays the whole game from the start-up scene like a person with a gamepad
// or keyboard: answers the consent question with the confirm button and
// follows the screens into the menu. It writes device input only and lives
// across scene loads; each further stop of the game is one more step.
class GameBot : public wt::Component {
public:
    enum class Step { Consent, Menu, Done };

    // Adds the bot when the start-up scene (build index 0) is open; null otherwise.
    static GameBot* Attach(wt::World& world);

    Step step() const { return step_; }
    bool Finished() const { return step_ == Step::Done; }
    // "consent accepted, menu reached": what the run did.
    std::string Summary() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void AnswerConsent();
    void WaitForMenu();
    void PressConfirm();

    Step step_ = Step::Consent;
    int heldFrames_ = 0;  // frames left until the confirm button is let go
    bool consentAccepted_ = false;
};

}  // namespace washtown
