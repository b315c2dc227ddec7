#include "bot/GameBot.h"

#include <algorithm>
#include <cstdio>

#include "ads/Loading.h"
#include "bot/MissionBot.h"
#include "data/PlayerPrefKeys.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/AdScreen.h"
#include "ui/menus/DailyRewardsInterface.h"
#include "ui/menus/ExitPanelUI.h"
#include "ui/menus/HeaderUI.h"
#include "ui/menus/InventoryUI.h"
#include "ui/menus/LoadingUI.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/ThemeUI.h"
#include "ui/menus/UIManager.h"

namespace washtown {
namespace {

constexpr int kTapGapFrames = 12;       // a fifth of a second between taps
constexpr int kDailyWindowFrames = 90;  // the calendar opens by itself within this when a day is due

bool Shown(const wt::Ref<wt::GameObject>& object) { return object && object->activeInHierarchy(); }

template <class Panel>
bool Shown(const wt::Ref<Panel>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

DailyRewardsInterface* DailyWindow() {
    UIManager* menus = UIManager::instance.get();
    return menus && menus->dailyRewardPanel ? menus->dailyRewardPanel->GetComponent<DailyRewardsInterface>() : nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

GameBot* GameBot::Attach(wt::World& world, int jobs) {
    if (world.activeScene().buildIndex != 0) return nullptr;
    auto& bot = world.CreateObject("[Game Bot]").AddComponent<GameBot>();
    bot.jobs_ = jobs;
    return &bot;
}

void GameBot::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }

bool GameBot::Finished() const { return step_ == Step::Done && gameObject().world().quitRequested(); }

// The stored balance, which every coin keeper reads and writes: there is none while a scene loads.
int GameBot::Balance() const { return wt::PrefsStore::GetInt(PlayerPrefKeys::Coin, 0); }

std::string GameBot::Summary() const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    char head[192];
    std::snprintf(head, sizeof head, "%d of %d jobs, %d coins (%d in the menu at first), %.1f s of game time, %.1f s of wall time; ",
                  JobsCompleted(), jobs_, Balance(), std::max(startCoins_, 0), gameObject().world().time().time, wall);
    std::string summary = head;
    summary += consentAccepted_ ? "consent accepted" : "consent not asked";
    if (step_ <= Step::Menu) return summary + ", menu not reached";
    summary += ", " + dailyReward_;
    if (step_ <= Step::Theme) return summary + ", no theme picked";
    const std::vector<std::string>* shelves[] = {&washers_.bought(), &cars_.bought()};
    std::vector<std::string> bought;
    for (const auto* shelf : shelves) bought.insert(bought.end(), shelf->begin(), shelf->end());
    summary += bought.empty() ? ", nothing affordable in the garage" : ", bought " + Joined(bought);
    if (step_ <= Step::Cars) return summary + ", no washer and car chosen";
    summary += ", played with " + washers_.chosen() + " and " + cars_.chosen();
    if (step_ == Step::Town) return summary + ", the town not reached";
    if (step_ == Step::Jobs && missionBot_)
        return summary + ", jobs: " + missionBot_->Summary() + (stopped_ ? ", stopped there" : "");
    if (step_ <= Step::Home) return summary + ", not home";
    return summary + (Finished() ? ", home and quit" : ", home, not quit");
}

// Held over a whole frame, so every reader of the next frame sees it go down.
void GameBot::PressConfirm() {
    wt::InputSystem::Of(gameObject().world()).state.SetGamepadButton(wt::GamepadButton::South, true);
    heldFrames_ = 2;
}

void GameBot::Tap(const wt::Button* button) {
    if (finger_.Tap(gameObject().world(), button)) restFrames_ = kTapGapFrames;
}

void GameBot::Update() {
    wt::World& world = gameObject().world();
    if (heldFrames_ > 0) {
        if (--heldFrames_ == 0) wt::InputSystem::Of(world).state.SetGamepadButton(wt::GamepadButton::South, false);
        return;
    }
    if (finger_.Busy(world)) return;
    // A full-screen ad takes every tap until it closes.
    if (wt::AdScreen::Instance().Covering()) return;
    if (restFrames_ > 0) {
        --restFrames_;
        return;
    }
    const Step before = step_;
    switch (step_) {
        case Step::Consent: AnswerConsent(); break;
        case Step::Menu: WaitForMenu(Step::DailyReward); break;
        case Step::DailyReward: ClaimDailyReward(); break;
        case Step::Theme: PickTheme(); break;
        case Step::Washers: ChooseFromShelf(false); break;
        case Step::Cars: ChooseFromShelf(true); break;
        case Step::Town: EnterTown(); break;
        case Step::Jobs: FollowJobs(); break;
        case Step::Home: WaitForMenu(Step::Quit); break;
        case Step::Quit: QuitFromMenu(); break;
        case Step::Done: break;
    }
    stepFrames_ = step_ == before ? stepFrames_ + 1 : 0;
}

// The question waits for an answer with time standing still; on a later
// launch it is never asked and the start-up goes on by itself.
void GameBot::AnswerConsent() {
    const Loading* loading = nullptr;
    if (wt::GameObject* start = gameObject().world().Find("Start-up")) loading = start->GetComponent<Loading>();
    if (loading && loading->ConsentAsked()) {
        PressConfirm();
        consentAccepted_ = true;
        return;
    }
    if (!loading || loading->HandedOver()) step_ = Step::Menu;
}

void GameBot::WaitForMenu(Step next) {
    wt::World& world = gameObject().world();
    const bool loadingShown = LoadingUI::instance && Shown(LoadingUI::instance->container);
    if (world.activeScene().name != "Menu" || loadingShown || !UIManager::instance) return;
    if (startCoins_ < 0) startCoins_ = Balance();
    step_ = next;
}

// On a day with a reward due the calendar opens by itself: claim, then
// collect from the popup; the window closes once its coins have flown.
void GameBot::ClaimDailyReward() {
    DailyRewardsInterface* window = DailyWindow();
    if (window && Shown(window->panelReward)) {
        Tap(window->buttonCloseReward.get());
        return;
    }
    if (window && Shown(window->panel)) {
        Tap(window->buttonClaim.get());
        return;
    }
    const int earned = Balance() - startCoins_;
    if (earned > 0) dailyReward_ = "daily reward claimed (+" + std::to_string(earned) + " coins)";
    if (earned > 0 || stepFrames_ >= kDailyWindowFrames) step_ = Step::Theme;
}

void GameBot::PickTheme() {
    UIManager* menus = UIManager::instance.get();
    if (!menus) return;
    if (Shown(menus->inventoryPanel)) {
        step_ = Step::Washers;
        return;
    }
    if (!menus->mainmenuPanel || !menus->mainmenuPanel->themesContainer) return;
    for (ThemeUI* theme : menus->mainmenuPanel->themesContainer->GetComponentsInChildren<ThemeUI>())
        if (theme->themeNo == kTheme && !theme->comingSoon) Tap(theme->button.get());
}

// The washers first; the washer's select button brings up the cars.
void GameBot::ChooseFromShelf(bool cars) {
    const InventoryUI* inventory = UIManager::instance ? UIManager::instance->inventoryPanel.get() : nullptr;
    if (!inventory || (cars ? inventory->currentPreviewingVehicle : inventory->currentPreviewingWeapon) < 0) return;
    const GameBotShelf::Arrows arrows =
        cars ? GameBotShelf::Arrows{inventory->button_NextVehicle.get(), inventory->button_PreviousVehicle.get()}
             : GameBotShelf::Arrows{inventory->button_NextWeapon.get(), inventory->button_PreviousWeapon.get()};
    if ((cars ? cars_ : washers_).Step(gameObject().world(), finger_, *inventory, arrows, Balance()))
        step_ = cars ? Step::Town : Step::Cars;
    restFrames_ = kTapGapFrames;
}

// The mission bot plays the town's jobs, Next between them and Home after the last.
void GameBot::EnterTown() {
    wt::World& world = gameObject().world();
    if (world.activeScene().name != "GamePlay Theme " + std::to_string(kTheme)) return;
    missionBot_ = MissionBot::Attach(world, jobs_);
    if (!missionBot_) return;
    missionBot_->homeAfterLastJob = true;
    step_ = Step::Jobs;
}

// A job's line is final once the next job is taken or the last one is over: DOUBLE IT! pays late.
void GameBot::FollowJobs() {
    if (!missionBot_) return;
    const std::vector<MissionBot::JobReport>& reports = missionBot_->Reports();
    const double now = gameObject().world().time().time;
    while (jobStarts_.size() < reports.size()) jobStarts_.push_back(now);
    const bool over = missionBot_->Finished();
    while (jobLines_.size() < reports.size() && (over || jobLines_.size() + 1 < reports.size())) {
        const std::size_t job = jobLines_.size();
        const double end = job + 1 < jobStarts_.size() ? jobStarts_[job + 1] : now;
        char time[48];
        std::snprintf(time, sizeof time, ", %.1f s of game time", end - jobStarts_[job]);
        jobLines_.push_back("job " + std::to_string(job + 1) + " of " + std::to_string(jobs_) + ": " +
                            reports[job].Line() + time);
    }
    // A job left unfinished ends the run here: the level has no complete screen to leave by.
    if (over && JobsCompleted() == jobs_) step_ = Step::Home;
    else if (over) stopped_ = true;
}

int GameBot::JobsCompleted() const { return missionBot_ ? missionBot_->JobsCompleted() : 0; }

// The header's exit button asks; yes quits.
void GameBot::QuitFromMenu() {
    UIManager* menus = UIManager::instance.get();
    if (!menus) return;
    const ExitPanelUI* exit = menus->dialogues.exitPanel.get();
    if (exit && Shown(menus->dialogues.exitPanel)) {
        if (finger_.Tap(gameObject().world(), exit->button_Yes.get())) step_ = Step::Done;
    } else if (menus->header) {
        Tap(menus->header->button_Exit.get());
    }
}

}  // namespace washtown
