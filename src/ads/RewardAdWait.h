#pragma once
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace washtown {

// The wait dialog of a rewarded ad: counts five seconds of real time while the
// ad loads, then shows the ad or says that none could be loaded.
class RewardAdWait : public wt::Component {
public:
    static constexpr int kCountdownSeconds = 5;

    static void Reflect(wt::TypeBuilder<RewardAdWait>& t);

    // `onRewardedAdAvailable` runs just before the ad is shown.
    void ShowAdDialog(std::function<void()> onRewardedAdAvailable);
    void CancelDialog();

    wt::Ref<wt::Text> counterText;
    wt::Ref<wt::GameObject> loadFailedText;
    wt::Ref<wt::GameObject> crossButton;  // bound in the scene to CancelDialog

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    wt::Routine C_Wait(std::function<void()> onRewardedAdAvailable);
};

}  // namespace washtown
