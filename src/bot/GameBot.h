#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "bot/GameBotFinger.h"
#include "bot/GameBotShelf.h"
#include "platform/engine/Engine.h"

namespace washtown {

class MissionBot;

// Plays the whole game from the start-up scene as a player would: answers
// the consent question with the confirm button, claims the daily reward,
// picks theme 1, buys in the garage what the coins cover and plays with the
// best washer and car owned, hands the town to the mission bot for its jobs
// (which goes home after the last), then quits from the menu. A job left
// unfinished, or a town with no job left, ends the run there. It taps the
// game's own buttons and lives across scene loads.
class GameBot : public wt::Component {
public:
    enum class Step { Consent, Menu, DailyReward, Theme, Washers, Cars, Town, Jobs, Home, Quit, Done };

    static constexpr int kTheme = 1;

    // Adds the bot when the start-up scene (build index 0) is open; null otherwise.
    static GameBot* Attach(wt::World& world, int jobs);

    Step step() const { return step_; }
    // Exit tapped and the game quitting.
    bool Finished() const;
    // Finished, or stopped at a job the mission bot did not complete: nothing more will happen.
    bool Over() const { return Finished() || stopped_; }
    // One line a job played: "job 1 of 3: 'Wash Maria's hatchback' complete: ..., paid 240 coins (doubled), 91.2 s".
    const std::vector<std::string>& JobLines() const { return jobLines_; }
    // What the run did: jobs, coins, game and wall time, and each menu step.
    std::string Summary() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void AnswerConsent();
    void WaitForMenu(Step next);
    void ClaimDailyReward();
    void PickTheme();
    void ChooseFromShelf(bool cars);
    void EnterTown();
    void FollowJobs();
    int JobsCompleted() const;
    void QuitFromMenu();
    void PressConfirm();
    int Balance() const;
    void Tap(const wt::Button* button);

    Step step_ = Step::Consent;
    int jobs_ = 3;
    int heldFrames_ = 0;  // frames left until the confirm button is let go
    int restFrames_ = 0;  // frames until the next tap: screens settle, a person reads
    int stepFrames_ = 0;  // frames spent in this step
    GameBotFinger finger_;
    GameBotShelf washers_;
    GameBotShelf cars_;
    bool consentAccepted_ = false;
    bool stopped_ = false;  // the mission bot finished with a job not completed
    std::string dailyReward_ = "no daily reward due";
    int startCoins_ = -1;
    wt::Ref<MissionBot> missionBot_;
    std::vector<double> jobStarts_;  // game time at which each job was taken
    std::vector<std::string> jobLines_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace washtown
