#pragma once
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace wt {
class Button;
}  // namespace wt

namespace washtown {

class ControllerManager;
class DriveBot;
class GamePlayManager;
class LevelCompleteUI;
class Mission;
class TaskUI;
class WashBot;

// Plays jobs of a gameplay scene in a row as a player would: once the town
// is up it takes the task bar's first open card (or the job the tutorial
// began), hands the drive to the drive bot unless the drive is skipped,
// waits out the conversation and hands the washing to the wash bot until the
// job completes, or stops there when the wash bot gives up. On the level
// complete screen it doubles the reward through the rewarded ad, then presses
// Next while jobs are left (the town loads again, the player where they
// stood), and Home after the last one when asked. A task bar with no open job
// ends the run there. It lives across those scene loads.
class MissionBot : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<MissionBot>& t);

    enum class Phase { WaitForTown, Travel, Wash, LevelComplete, DoubleReward, NextTown, Done };

    // What one job came to.
    struct JobReport {
        std::string description;
        bool completed = false;
        std::string drive = "drive skipped";  // or "drove 126 m, stopped 4.1 m from the target"
        int surfaces = 0;
        std::string stillDirty;               // the unfinished surfaces of a job not completed
        std::string gaveUp;                   // the wash bot's give-up lines when it gave the job up
        int coinsPaid = -1;                   // what the balance rose by on the complete screen; -1 before it
        bool doubled = false;                 // DOUBLE IT! paid the reward once more
        std::string doubleReward;             // why DOUBLE IT! did not pay, when it was tried
        // "'Wash Maria's hatchback' complete: drove 126 m, ..., washed 10 surfaces, paid 500 coins (doubled)".
        std::string Line() const;
    };

    // Adds a bot, kept across scene loads, when the active scene has a
    // gameplay manager; null otherwise. It plays `jobs` jobs.
    static MissionBot* Attach(wt::World& world, int jobs = 1);

    Phase phase() const { return phase_; }
    // Every job played, and Home pressed after the last when `homeAfterLastJob` is set; or a job given up,
    // or no job left to take.
    bool Finished() const { return phase_ == Phase::Done; }
    // Finished with every job asked for completed.
    bool Succeeded() const { return Finished() && JobsCompleted() == jobs; }
    // The jobs taken so far, the running one last.
    const std::vector<JobReport>& Reports() const { return reports_; }
    int JobsCompleted() const;
    // The reports' lines joined by "; ", or "no job taken"; then why no more were taken, when the bar ran out.
    std::string Summary() const;

    wt::Ref<GamePlayManager> gameplay;
    int jobs = 1;
    bool homeAfterLastJob = false;
    bool doubleReward = true;

protected:
    void Update() override;

private:
    void TakeFirstJob(ControllerManager& controller);
    static TaskUI* FirstOpenCard(const ControllerManager& controller);
    static bool TaskBarEmpty(const ControllerManager& controller);
    void Travel(ControllerManager& controller);
    void StartWashing(ControllerManager& controller);
    void EndDrive();
    void FinishJob();
    void GiveUpJob();
    void OnLevelComplete(ControllerManager& controller);
    void WatchDoubleRewardAd(ControllerManager& controller);
    void LeaveLevel(const LevelCompleteUI& screen);
    void WaitForNextTown();
    void TapCloseWhenRewarded();
    static wt::Button* FailedAdCross(const ControllerManager& controller);
    JobReport& Current() { return reports_.back(); }

    Phase phase_ = Phase::WaitForTown;
    wt::Ref<Mission> job_;
    wt::Ref<DriveBot> drive_;
    wt::Ref<WashBot> wash_;
    std::vector<JobReport> reports_;
    int balanceBefore_ = 0;             // the coins before the complete screen paid
    bool doubleTried_ = false;
    float adWait_ = 0.0f;               // real seconds spent on the double reward
    bool watchPressed_ = false;
    bool closePressed_ = false;
    bool noJobLeft_ = false;            // the task bar showed no open job
    wt::Ref<GamePlayManager> leaving_;  // the town Next left, until it has gone
};

}  // namespace washtown
