#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace washtown {

// The level failed screen: opens over a medium rectangle and an
// interstitial and offers Home and Restart. Scene data opens it.
class LevelFailedUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<LevelFailedUI>& t);

    void OnClickHome();
    void OnClickRestart();

    int playedLevelNo = 0;
    int playedThemeNo = 0;
    wt::Ref<wt::Text> text_TMPro_Coins;
    wt::Ref<wt::Button> button_Home;
    wt::Ref<wt::Button> button_Restart;

protected:
    void OnEnable() override;
    void Start() override;

private:
    wt::ScopedConnection homeListener_;
    wt::ScopedConnection restartListener_;
};

}  // namespace washtown
