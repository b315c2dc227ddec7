#pragma once
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace washtown {

class RewardAdWait;

// The offer of a rewarded ad: asks whether to watch an ad for a benefit and
// runs the caller's reward action on the frame after the reward arrives.
// The one way the game offers a rewarded ad.
class RewardedVideoAdPopupUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<RewardedVideoAdPopupUI>& t);

    // Empty title or description keep what the popup shows.
    void Open(std::function<void()> onRewardedVideoAdCompleteFunc, const std::string& title = {},
              const std::string& desc = {}, bool mrecForcefullyHidden = false);
    void OnClickWatchVideo();
    void OnClickCrossButton();

    std::function<void()> action;
    bool mrecForcefullyHidden = false;
    bool onRewardGranted = false;
    wt::Ref<wt::Text> text_Title;
    wt::Ref<wt::Text> text_Description;
    wt::Ref<wt::Button> button_Cross;
    wt::Ref<wt::Button> button_WatchAd;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The wait dialog of the scene's manager (the menu's asks for an ad first), or null when neither manager is here.
    static RewardAdWait* SceneWaitDialog();
    void OnRewardedAdAvailable();

    wt::ScopedConnection crossListener_;
    wt::ScopedConnection watchListener_;
    wt::ScopedConnection rewardListener_;
};

}  // namespace washtown
