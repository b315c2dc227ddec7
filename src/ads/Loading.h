#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The start-up scene's first step: asks for advertising consent once per
// installation, stores the answer, starts the ad facade, the purchasing link
// and analytics in that order, and after `loadingDelay` hands over to the
// splash by activating `loading`.
class Loading : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Loading>& t);

    void CheckForGDPR();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void Initialize();
    void StartGame();
    void LoadScene();

    // The consent question is on screen, waiting for an answer.
    bool ConsentAsked() const { return GDPR_Popup && GDPR_Popup->activeInHierarchy(); }
    // The splash has taken over.
    bool HandedOver() const { return loading && loading->activeSelf(); }

    wt::Ref<wt::GameObject> loading;

protected:
    void Start() override;

private:
    void Answer(const char* npa);

    float loadingDelay = 2.0f;
    wt::Ref<wt::GameObject> GDPR_Popup;
};

}  // namespace washtown
