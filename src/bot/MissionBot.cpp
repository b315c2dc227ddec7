#include "bot/MissionBot.h"

#include "ads/RewardAdWait.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "bot/DriveBot.h"
#include "bot/WashBot.h"
#include "characters/VehicleEnterExit.h"
#include "data/VirtualCurrency.h"
#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/services/AdScreen.h"
#include "platform/ui/Button.h"
#include "ui/level/LevelCompleteUI.h"
#include "ui/level/TaskBarUI.h"
#include "ui/level/TaskUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(MissionBot);

namespace {
// The sandbox's rewarded ad loads, counts down and closes well within this; past it the bot leaves the reward be.
constexpr float kDoubleRewardPatience = 30.0f;

GamePlayManager* SceneGamePlayManager(wt::World& world) {
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (auto* manager = root->GetComponentInChildren<GamePlayManager>(true)) return manager;
    return nullptr;
}

int Balance() {
    return VirtualCurrency::instance ? VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin) : 0;
}

bool Tappable(const wt::Ref<wt::Button>& button) { return button && button->IsInteractable(); }
}  // namespace

void MissionBot::Reflect(wt::TypeBuilder<MissionBot>& t) {
    t.Field("jobs", &MissionBot::jobs)
        .Field("homeAfterLastJob", &MissionBot::homeAfterLastJob)
        .Field("doubleReward", &MissionBot::doubleReward);
}

MissionBot* MissionBot::Attach(wt::World& world, int jobs) {
    GamePlayManager* manager = SceneGamePlayManager(world);
    if (!manager) return nullptr;
    wt::GameObject& object = world.CreateObject("[Mission Bot]");
    world.DontDestroyOnLoad(object);  // Next and Home load scenes
    auto& bot = object.AddComponent<MissionBot>();
    bot.gameplay = manager;
    bot.jobs = jobs;
    return &bot;
}

std::string MissionBot::JobReport::Line() const {
    std::string text = "'" + description + "' " + (completed ? "complete" : "NOT complete") + ": " + drive;
    if (surfaces > 0) text += ", washed " + std::to_string(surfaces) + " surfaces";
    if (!completed && !stillDirty.empty()) text += ", still dirty: " + stillDirty;
    if (!completed && !gaveUp.empty()) text += ", " + gaveUp;
    if (coinsPaid >= 0) text += ", paid " + std::to_string(coinsPaid) + " coins";
    if (doubled) text += " (doubled)";
    else if (!doubleReward.empty()) text += " (not doubled: " + doubleReward + ")";
    return text;
}

int MissionBot::JobsCompleted() const {
    int completed = 0;
    for (const JobReport& report : reports_) completed += report.completed ? 1 : 0;
    return completed;
}

std::string MissionBot::Summary() const {
    const std::string ranOut = noJobLeft_ ? "no open job left on the task bar" : "";
    if (reports_.empty()) return ranOut.empty() ? "no job taken" : "no job taken: " + ranOut;
    std::vector<JobReport> reports = reports_;
    // A job still on the road or being washed reports how far it got.
    if (drive_ && !reports.back().completed) reports.back().drive = "driving: " + drive_->Summary();
    if (wash_ && !reports.back().completed) {
        reports.back().surfaces = wash_->SurfaceCount();
        reports.back().stillDirty = wash_->Unfinished();
    }
    std::string text;
    for (const JobReport& report : reports) text += (text.empty() ? "" : "; ") + report.Line();
    return ranOut.empty() ? text : text + "; then " + ranOut;
}

void MissionBot::Update() {
    if (phase_ == Phase::NextTown) {
        WaitForNextTown();
        return;
    }
    ControllerManager* controller = ControllerManager::instance.get();
    if (!gameplay || !controller) return;
    switch (phase_) {
        case Phase::WaitForTown:
            if (gameplay->Ready()) TakeFirstJob(*controller);
            break;
        case Phase::Travel: Travel(*controller); break;
        case Phase::Wash:
            if (job_ && job_->Completed()) FinishJob();
            else if (wash_ && wash_->GaveUp()) GiveUpJob();
            break;
        case Phase::LevelComplete: OnLevelComplete(*controller); break;
        case Phase::DoubleReward: WatchDoubleRewardAd(*controller); break;
        case Phase::NextTown:
        case Phase::Done: break;
    }
}

// The tutorial begins the first job by itself; otherwise the bot taps the task bar's first open card
// once the bar is on screen. A bar with every job done has nothing to wait for.
void MissionBot::TakeFirstJob(ControllerManager& controller) {
    if (!gameplay->activeMission) {
        if (TaskUI* card = FirstOpenCard(controller)) card->button_StartTask->Press();
        else if (TaskBarEmpty(controller)) {
            noJobLeft_ = true;
            phase_ = Phase::Done;
            return;
        }
    }
    job_ = gameplay->activeMission;
    if (!job_) return;
    JobReport report;
    report.description = job_->Info().description;
    reports_.push_back(report);
    phase_ = Phase::Travel;
}

// The top card of the list, as a player sees it; the bar is on screen once the opening is over.
TaskUI* MissionBot::FirstOpenCard(const ControllerManager& controller) {
    const TaskBarUI* bar = controller.ui.taskBar.get();
    if (!bar || !bar->gameObject().activeInHierarchy()) return nullptr;
    for (TaskUI* card : bar->OpenCardsInListOrder())
        if (card->button_StartTask && card->mission) return card;
    return nullptr;
}

// Built and on screen with no open card; a card whose button is not wired yet still counts as open.
bool MissionBot::TaskBarEmpty(const ControllerManager& controller) {
    const TaskBarUI* bar = controller.ui.taskBar.get();
    return bar && bar->gameObject().activeInHierarchy() && !bar->tasks.empty() && bar->OpenCardsInListOrder().empty();
}

void MissionBot::Travel(ControllerManager& controller) {
    if (controller.currentMode == Enums::PlayerMode::FPS) {
        StartWashing(controller);
        return;
    }
    const bool arrived = job_->Objectives().empty() || !job_->Objectives().front() || job_->Objectives().front()->Completed();
    if (arrived) {
        EndDrive();
        return;
    }
    if (drive_ || !controller.activePlayerVehicle || !gameplay->navigator || !gameplay->navigator->navigating()) return;
    drive_ = &gameObject().AddComponent<DriveBot>();
    drive_->manager = &controller;
    drive_->vehicle = controller.activePlayerVehicle;
    drive_->navigator = gameplay->navigator;
}

void MissionBot::StartWashing(ControllerManager& controller) {
    EndDrive();
    wash_ = &gameObject().AddComponent<WashBot>();
    wash_->mission = job_;
    wash_->rig = controller.fpsMouseLook;
    wash_->inventory = controller.fpsInventory;
    phase_ = Phase::Wash;
}

// The checkpoint halts the car and takes the player out: the drive bot lets go of the sticks and pedals.
void MissionBot::EndDrive() {
    if (!drive_) return;
    Current().drive = "drove: " + drive_->Summary();
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    for (wt::GamepadAxis axis : {wt::GamepadAxis::LeftX, wt::GamepadAxis::LeftY, wt::GamepadAxis::LeftTrigger,
                                 wt::GamepadAxis::RightTrigger})
        state.SetGamepadAxis(axis, 0.0f);
    gameObject().world().Destroy(*drive_);
    drive_.reset();
}

void MissionBot::FinishJob() {
    Current().completed = true;
    if (wash_) {
        Current().surfaces = wash_->SurfaceCount();
        gameObject().world().Destroy(*wash_);
    }
    wash_.reset();
    job_.reset();
    balanceBefore_ = Balance();
    phase_ = Phase::LevelComplete;
}

// Waiting on cleans nothing more: the job ends here, not complete, and no later job is played.
void MissionBot::GiveUpJob() {
    Current().surfaces = wash_->SurfaceCount();
    Current().stillDirty = wash_->Unfinished();
    for (const std::string& line : wash_->GiveUpLines()) Current().gaveUp += (Current().gaveUp.empty() ? "" : ", ") + line;
    gameObject().world().Destroy(*wash_);
    wash_.reset();
    job_.reset();
    phase_ = Phase::Done;
}

// As a player would: the coins count up, DOUBLE IT! while no ad covers the screen, then Next or Home.
void MissionBot::OnLevelComplete(ControllerManager& controller) {
    const LevelCompleteUI* screen = controller.Ui().dialogues.completePanel.get();
    if (!screen || !screen->statsPanel || !screen->statsPanel->activeInHierarchy()) return;
    if (wt::AdScreen::Instance().Covering()) return;
    Current().coinsPaid = Balance() - balanceBefore_;
    // A reward of 0 leaves the counter as it was.
    const std::string counted = std::to_string(Current().doubled ? screen->rewardAmount * 2 : screen->rewardAmount);
    if (screen->rewardAmount > 0 && screen->text_TMPro_Coins && screen->text_TMPro_Coins->text != counted) return;
    if (doubleReward && !doubleTried_ && Tappable(screen->button_DoubleReward)) {
        doubleTried_ = true;
        screen->button_DoubleReward->Press();
        phase_ = Phase::DoubleReward;
        return;
    }
    LeaveLevel(*screen);
}

// The prompt's watch button, then the sandbox's rewarded ad, which pays once its countdown has run. When no ad
// loads, the wait dialog's and the prompt's crosses take the bot back to the screen, as they would a player.
void MissionBot::WatchDoubleRewardAd(ControllerManager& controller) {
    adWait_ += gameObject().world().time().unscaledDeltaTime;
    const LevelCompleteUI* screen = controller.Ui().dialogues.completePanel.get();
    const RewardedVideoAdPopupUI* prompt = controller.Ui().dialogues.rewardedVideoAdPopup.get();
    TapCloseWhenRewarded();
    const bool granted = screen && screen->button_DoubleReward && !screen->button_DoubleReward->gameObject().activeInHierarchy();
    const bool prompting = prompt && prompt->gameObject().activeInHierarchy();
    if (granted || !prompting || adWait_ > kDoubleRewardPatience) {
        Current().doubled = granted;
        if (!granted) Current().doubleReward = "no rewarded ad";
        if (prompting && Tappable(prompt->button_Cross)) prompt->button_Cross->Press();
        phase_ = Phase::LevelComplete;
        return;
    }
    if (wt::Button* cross = FailedAdCross(controller)) {
        cross->Press();
        adWait_ = kDoubleRewardPatience + 1.0f;  // the prompt's cross next frame
        return;
    }
    if (!watchPressed_ && Tappable(prompt->button_WatchAd)) {
        prompt->button_WatchAd->Press();
        watchPressed_ = true;
    }
}

// The wait dialog's cross, shown once it has given up on loading an ad; null while it waits or is closed.
wt::Button* MissionBot::FailedAdCross(const ControllerManager& controller) {
    const RewardAdWait* wait = controller.rewardAdWait.get();
    if (!wait || !wait->gameObject().activeInHierarchy() || !wait->crossButton || !wait->crossButton->activeInHierarchy())
        return nullptr;
    wt::Button* cross = wait->crossButton->GetComponentInChildren<wt::Button>();
    return cross && cross->IsInteractable() ? cross : nullptr;
}

// With a window nobody closes the ad for the bot: the ad's close answers the east button, once the reward is in.
void MissionBot::TapCloseWhenRewarded() {
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    if (closePressed_) {
        state.SetGamepadButton(wt::GamepadButton::East, false);
        closePressed_ = false;
        return;
    }
    const auto covering = wt::AdScreen::Instance().Covering();
    if (!covering || !covering->rewardEarned || !covering->closable) return;
    state.SetGamepadButton(wt::GamepadButton::East, true);
    closePressed_ = true;
}

void MissionBot::LeaveLevel(const LevelCompleteUI& screen) {
    adWait_ = 0.0f;
    doubleTried_ = false;
    watchPressed_ = false;
    const bool more = static_cast<int>(reports_.size()) < jobs;
    if (more && Tappable(screen.button_Next)) {
        screen.button_Next->Press();
        leaving_ = gameplay;
        gameplay.reset();
        phase_ = Phase::NextTown;
        return;
    }
    if (!more && homeAfterLastJob && Tappable(screen.button_Home)) screen.button_Home->Press();
    phase_ = Phase::Done;
}

// The old town goes with its scene; the next one is played from where the player stood.
void MissionBot::WaitForNextTown() {
    if (leaving_) return;
    gameplay = SceneGamePlayManager(gameObject().world());
    if (gameplay) phase_ = Phase::WaitForTown;
}

}  // namespace washtown
