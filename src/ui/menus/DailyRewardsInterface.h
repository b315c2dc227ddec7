#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/menus/DailyRewardUI.h"

namespace washtown {

class DailyRewards;

// The daily rewards' window: one cell per day, the claim and close buttons,
// the status line with the time until the next claim, the reward popup and
// the coins that fly to the balance. It sits on the calendar's own object;
// its debug controls show only in development builds.
class DailyRewardsInterface : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<DailyRewardsInterface>& t);

    void UpdateUI();
    void OnClaimReward();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);
    void CheckTimeDifference();
    // The menu's button that opens the window.
    void OpenWindow();
    void CloseWindow();

    wt::Ref<wt::GameObject> panel;
    std::shared_ptr<wt::Prefab> dailyRewardPrefab;
    bool isDebug = false;
    wt::Ref<wt::GameObject> panelDebug;
    wt::Ref<wt::Button> buttonAdvanceDay;
    wt::Ref<wt::Button> buttonAdvanceHour;
    wt::Ref<wt::Button> buttonReset;
    wt::Ref<wt::Button> buttonReloadScene;
    wt::Ref<wt::GameObject> panelReward;
    wt::Ref<wt::Text> textReward;
    wt::Ref<wt::Button> buttonCloseReward;
    wt::Ref<wt::Image> imageReward;
    wt::Ref<wt::Button> buttonClaim;
    wt::Ref<wt::Button> buttonClose;
    wt::Ref<wt::Button> buttonCloseWindow;
    wt::Ref<wt::Text> textTimeDue;
    wt::Ref<wt::GameObject> dailyRewardsGroup;
    wt::Ref<wt::ScrollRect> scrollRect;
    bool readyToClaim = false;
    std::vector<wt::Ref<DailyRewardUI>> dailyRewardsUI;
    wt::Ref<DailyRewards> dailyRewards;
    wt::Ref<wt::RectTransform> coinAnimationTargetPosition;
    wt::Ref<wt::GameObject> coinsContainer;
    std::vector<wt::Ref<wt::Image>> coinsImage;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void BuildCells();
    void ListenToButtons();
    void ShowWindow(bool shown);
    void CloseRewardPopup();
    void ShiftDebugTime(std::chrono::hours shift);
    void ResetCalendar();
    wt::Routine C_CoinAnimation();
    // The coin-fly routine; the menu's manager runs the same flight for its own coins.
    wt::Routine C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove, wt::Ref<wt::RectTransform> targetPosition);

    bool cellsBuilt_ = false;
    std::vector<glm::vec2> coinStarts_;  // each coin's place in the container, for the next claim
    std::vector<wt::ScopedConnection> listeners_;
    wt::ScopedConnection claimListener_;
    wt::ScopedConnection initializeListener_;
};

}  // namespace washtown
