/*
 * Paints the calendar's state into its window and turns clicks into claims. Awake finds the
 * calendar and gathers the coins, OnEnable subscribes to its events, and BuildCells makes the
 * cells once, from Start or OnInitialize. A claim goes through OnClaimReward into the calendar's
 * ClaimPrize, which calls back into OnClaimPrize for the popup; then UpdateUI repaints the cells
 * and the coins fly. Between claims Update runs the calendar's clock on, and readyToClaim stops
 * the countdown once a day is available.
 */
#include "ui/menus/DailyRewardsInterface.h"

#include "platform/engine/Application.h"
#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "platform/scene/SceneManager.h"
#include "ui/menus/DailyRewards.h"
#include "ui/menus/LoadingUI.h"
#include "ui/menus/MoveUIElement.h"

namespace washtown {
namespace {

// Each opening replays the panel's animations from their start.
void ShowAnimated(const wt::Ref<wt::GameObject>& panel, bool shown) {
    // A panel already in the wanted state is left alone, so opening an open window does not
    // restart its animations.
    if (!panel || panel->activeSelf() == shown) return;
    if (shown) wt::TweenAnimation::PlayAll(*panel);
    else wt::TweenAnimation::RewindAll(*panel);
    panel->SetActive(shown);
}

}  // namespace

WT_REGISTER_COMPONENT(DailyRewardsInterface);

using namespace std::chrono;

void DailyRewardsInterface::Reflect(wt::TypeBuilder<DailyRewardsInterface>& t) {
    t.Field("panel", &DailyRewardsInterface::panel)
        .Field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab)
        .Field("isDebug", &DailyRewardsInterface::isDebug)
        .Field("panelDebug", &DailyRewardsInterface::panelDebug)
        .Field("buttonAdvanceDay", &DailyRewardsInterface::buttonAdvanceDay)
        .Field("buttonAdvanceHour", &DailyRewardsInterface::buttonAdvanceHour)
        .Field("buttonReset", &DailyRewardsInterface::buttonReset)
        .Field("buttonReloadScene", &DailyRewardsInterface::buttonReloadScene)
        .Field("panelReward", &DailyRewardsInterface::panelReward)
        .Field("textReward", &DailyRewardsInterface::textReward)
        .Field("buttonCloseReward", &DailyRewardsInterface::buttonCloseReward)
        .Field("imageReward", &DailyRewardsInterface::imageReward)
        .Field("buttonClaim", &DailyRewardsInterface::buttonClaim)
        .Field("buttonClose", &DailyRewardsInterface::buttonClose)
        .Field("buttonCloseWindow", &DailyRewardsInterface::buttonCloseWindow)
        .Field("textTimeDue", &DailyRewardsInterface::textTimeDue)
        .Field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup)
        .Field("scrollRect", &DailyRewardsInterface::scrollRect)
        .Field("coinAnimationTargetPosition", &DailyRewardsInterface::coinAnimationTargetPosition)
        .Field("coinsContainer", &DailyRewardsInterface::coinsContainer)
        .Method("OpenWindow", &DailyRewardsInterface::OpenWindow)
        .Method("CloseWindow", &DailyRewardsInterface::CloseWindow)
        .Method("OnClaimReward", &DailyRewardsInterface::OnClaimReward);
}

void DailyRewardsInterface::Awake() {
    ShowWindow(false);
    dailyRewards = GetComponent<DailyRewards>();
    // Development builds (--dev) get the controls that move the calendar's clock.
    isDebug = isDebug || wt::Application::isDevelopmentBuild();
    if (!coinsContainer) return;
    for (wt::Image* coin : coinsContainer->GetComponentsInChildren<wt::Image>(true)) {
        // The container's own image is not a coin; if it were taken as one, the container itself
        // would be sent flying.
        if (&coin->gameObject() == coinsContainer.get()) continue;
        // coinsImage and coinStarts_ grow together, so one index means the same coin in both.
        // C_CoinAnimation relies on this, which is why a coin without a RectTransform still gets
        // an entry.
        coinsImage.emplace_back(coin);
        const auto* place = coin->GetComponent<wt::RectTransform>();
        coinStarts_.push_back(place ? place->anchoredPosition : glm::vec2(0.0f));
    }
}

// The calendar raises onInitialize from its own Start, so the subscription has to exist by then;
// made in this class's Start, it could come too late.
void DailyRewardsInterface::OnEnable() {
    if (!dailyRewards) return;
    claimListener_ = dailyRewards->onClaimPrize.AddListener([this](int day) { OnClaimPrize(day); });
    initializeListener_ = dailyRewards->onInitialize.AddListener(
        [this](const CalendarStart& start) { OnInitialize(start.error, start.errorMessage); });
}

// Only the calendar's events are dropped here, as OnEnable subscribes to them again. The button
// listeners are added once, in Start, and stay.
void DailyRewardsInterface::OnDisable() {
    claimListener_ = {};
    initializeListener_ = {};
}

void DailyRewardsInterface::Start() {
    BuildCells();
    if (panelDebug) panelDebug->SetActive(isDebug);
    if (buttonClose) buttonClose->gameObject().SetActive(false);
    ListenToButtons();
    UpdateUI();
}

void DailyRewardsInterface::BuildCells() {
    if (cellsBuilt_ || !dailyRewards || !dailyRewardPrefab || !dailyRewardsGroup) return;
    // Set before the loop, so a prefab without DailyRewardUI is reported once and not tried again
    // by the second caller. While the calendar, prefab or group is missing, the flag stays false
    // and a later call can still build.
    cellsBuilt_ = true;
    const std::vector<Reward>& rewards = dailyRewards->rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        wt::GameObject* object = wt::Instantiate(*dailyRewardPrefab, &dailyRewardsGroup->transform());
        DailyRewardUI* cell = object ? object->GetComponent<DailyRewardUI>() : nullptr;
        if (!cell) {
            wt::Log::Error("DailyRewardsInterface: dailyRewardPrefab has no DailyRewardUI");
            return;
        }
        object->transform().localScale = glm::vec3(1.0f);
        // Entry 0 becomes day 1, the numbering that availableReward and GetReward use. Day and
        // reward are filled in before Initialize is called.
        cell->day = static_cast<int>(i) + 1;
        cell->reward = rewards[i];
        cell->Initialize();
        if (auto* button = object->GetComponent<wt::Button>()) {
            wt::Ref<DailyRewardUI> claimed(cell);
            listeners_.push_back(button->onClick.AddListener([this, claimed] {
                // The state is read at the click, because UpdateUI changes it long after the
                // listener is made. Cells already claimed or not yet due ignore the click.
                if (claimed && claimed->State() == DailyRewardState::UNCLAIMED_AVAILABLE) OnClaimReward();
            }));
        }
        dailyRewardsUI.emplace_back(cell);
    }
}

void DailyRewardsInterface::ListenToButtons() {
    // Buttons the scene leaves unset are skipped. The connections are kept in listeners_ so that
    // they last as long as the window.
    auto on = [this](const wt::Ref<wt::Button>& button, std::function<void()> action) {
        if (button) listeners_.push_back(button->onClick.AddListener(std::move(action)));
    };
    on(buttonClaim, [this] { OnClaimReward(); });
    on(buttonCloseReward, [this] { CloseRewardPopup(); });
    on(buttonClose, [this] { CloseWindow(); });
    on(buttonCloseWindow, [this] { CloseWindow(); });
    on(buttonAdvanceDay, [this] { ShiftDebugTime(hours(24)); });
    on(buttonAdvanceHour, [this] { ShiftDebugTime(hours(1)); });
    on(buttonReset, [this] { ResetCalendar(); });
    on(buttonReloadScene, [this] {
        const int scene = gameObject().world().activeScene().buildIndex;
        // The loading screen does the reload when there is one; otherwise the scene manager loads
        // the same scene directly.
        if (LoadingUI::instance) LoadingUI::instance->LoadScene(scene);
        else wt::SceneManager::Of(gameObject().world()).LoadSceneAsync(scene);
    });
}

// Shifts the clock in memory only; ClaimPrize is what saves the shift. Right after a claim, one
// press of the day button makes 24 hours and opens the next day, while two make 48 and start the
// series again.
void DailyRewardsInterface::ShiftDebugTime(hours shift) {
    if (!dailyRewards) return;
    dailyRewards->debugTime += shift;
    UpdateUI();
}

void DailyRewardsInterface::ResetCalendar() {
    if (!dailyRewards) return;
    dailyRewards->Reset();
    // Reset deletes the saved keys but leaves these fields as they were. With readyToClaim false,
    // CheckTimeDifference no longer returns early.
    dailyRewards->debugTime = microseconds(0);
    dailyRewards->lastRewardTime = wt::LocalTime::min();
    readyToClaim = false;
}

void DailyRewardsInterface::UpdateUI() {
    // Until the calendar has read the device clock, its time is a default value and the elapsed
    // hours would mean nothing.
    if (!dailyRewards || !dailyRewards->isInitialized) return;
    dailyRewards->CheckRewards();
    bool available = false;
    for (const wt::Ref<DailyRewardUI>& cell : dailyRewardsUI) {
        if (!cell) continue;
        // After day 3 is claimed, availableReward is 0 and lastReward 3: days 1 to 3 show as
        // claimed and the rest as unavailable. Once day 4 opens, its cell matches availableReward.
        // A restarted series has lastReward 0, so no cell shows as claimed.
        if (cell->day == dailyRewards->availableReward) {
            cell->SetState(DailyRewardState::UNCLAIMED_AVAILABLE);
            available = true;
        } else {
            cell->SetState(cell->day <= dailyRewards->lastReward ? DailyRewardState::CLAIMED
                                                                 : DailyRewardState::UNCLAIMED_UNAVAILABLE);
        }
        // SetState only stores the value, so the cell is refreshed after it.
        cell->Refresh();
    }
    if (buttonClaim) buttonClaim->gameObject().SetActive(available);
    if (buttonClose) buttonClose->gameObject().SetActive(!available);
    if (available && textTimeDue) textTimeDue->SetText("You can claim your reward!");
    readyToClaim = available;
}

void DailyRewardsInterface::OnClaimReward() {
    if (!dailyRewards) return;
    // OnClaimPrize runs inside this call, so the popup is already filled when the cells are
    // repainted. UpdateUI then sees the saved claim and moves the day to claimed.
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
    StartRoutine(C_CoinAnimation());
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    ShowAnimated(panelReward, true);
    const Reward* reward = dailyRewards ? dailyRewards->GetReward(day) : nullptr;
    if (!reward) return;
    if (imageReward) imageReward->sprite = reward->sprite;
    if (!textReward) return;
    // An amount of 50 with the unit "coins" reads "You got 50 coins!"; an amount below 1 leaves
    // the number out.
    if (reward->reward >= 1)
        textReward->SetText("You got " + std::to_string(reward->reward) + " " + reward->unit + "!");
    else
        textReward->SetText("You got " + reward->unit + "!");
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    // A failed start leaves the window closed, as Awake left it.
    if (error || !dailyRewards) return;
    BuildCells();  // the calendar may start before this window's first frame
    UpdateUI();
    // Opens by itself when a day waits to be claimed, whichever of the two starts first.
    if (dailyRewards->keepOpen || readyToClaim) ShowWindow(true);
    CheckTimeDifference();
}

// Called each frame by Update. 20 hours after a claim the line reads "Come back in 04:00:00 for
// your next reward". When the wait is over, UpdateUI has the last word: it sets readyToClaim from
// what CheckRewards finds, and if no cell is available the next frame looks again.
void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || !dailyRewards) return;
    const microseconds left = dailyRewards->GetTimeDifference();
    if (left > microseconds(0)) {
        if (textTimeDue)
            textTimeDue->SetText("Come back in " + DailyRewards::GetFormattedTime(left) + " for your next reward");
        return;
    }
    readyToClaim = true;
    UpdateUI();
}

void DailyRewardsInterface::Update() {
    if (!dailyRewards) return;
    // The calendar does not advance its own clock between readings of the device time; this call
    // does, and without it the countdown would stand still.
    dailyRewards->TickTime();
    CheckTimeDifference();
}

void DailyRewardsInterface::OpenWindow() {
    // UpdateUI comes first because it settles readyToClaim; the countdown is then written only if
    // no day is waiting.
    UpdateUI();
    CheckTimeDifference();
    ShowWindow(true);
}

void DailyRewardsInterface::CloseWindow() { ShowWindow(false); }

void DailyRewardsInterface::CloseRewardPopup() {
    ShowAnimated(panelReward, false);
    ShowWindow(dailyRewards && dailyRewards->keepOpen);
}

void DailyRewardsInterface::ShowWindow(bool shown) {
    ShowAnimated(panel, shown);
}

// Moves one step a frame until MoveCoinStep returns false or either element is gone. The
// references are passed by value, so the routine keeps its own copies across the waits.
wt::Routine DailyRewardsInterface::C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove,
                                                   wt::Ref<wt::RectTransform> targetPosition) {
    while (elementToMove && targetPosition && MoveCoinStep(*elementToMove, *targetPosition)) co_await wt::NextFrame{};
}

wt::Routine DailyRewardsInterface::C_CoinAnimation() {
    auto* container = coinsContainer ? coinsContainer->GetComponent<wt::RectTransform>() : nullptr;
    for (const wt::Ref<DailyRewardUI>& cell : dailyRewardsUI) {
        if (!cell || cell->State() != DailyRewardState::CLAIMED) continue;
        const auto* place = cell->GetComponent<wt::RectTransform>();
        if (container && place) {
            // Every claim starts from the coins' own places in the container.
            for (std::size_t i = 0; i < coinsImage.size(); ++i)
                if (auto* coin = coinsImage[i] ? coinsImage[i]->GetComponent<wt::RectTransform>() : nullptr)
                    coin->anchoredPosition = coinStarts_[i];
            PlaceAt(*container, ScreenCentre(*place));
            coinsContainer->SetActive(true);
        }
        break;
    }
    // A coin starts every 0.05 seconds, so ten are on their way in about half a second. Their
    // handles are kept because the container must stay visible until the last one has landed.
    std::vector<wt::RoutineHandle> flights;
    for (const wt::Ref<wt::Image>& image : coinsImage) {
        auto* coin = image ? image->GetComponent<wt::RectTransform>() : nullptr;
        if (!coin) continue;
        flights.push_back(StartRoutine(C_MoveUIElement(coin, coinAnimationTargetPosition)));
        co_await wt::WaitForSeconds{0.05f};
    }
    // Runs the close button's own listeners, CloseWindow among them, as soon as the last coin has
    // started and without waiting for it to land.
    if (buttonClose) buttonClose->onClick.Invoke();
    // The coins land on the balance and go.
    const auto landed = [&flights] {
        // With no coins the list is empty and counts as landed at once.
        for (const wt::RoutineHandle& flight : flights)
            if (!flight.IsDone()) return false;
        return true;
    };
    while (!landed()) co_await wt::NextFrame{};
    if (coinsContainer) coinsContainer->SetActive(false);
}

}  // namespace washtown
