#pragma once
#include <string>

#include "platform/engine/Engine.h"

namespace washtown {

class ControllerManager;
class DriveBot;
class GamePlayManager;
class Mission;
class TaskUI;
class WashBot;

// Plays one job of a gameplay scene as a player would: once the town is up it
// takes the first entry of the task bar (or the job the tutorial began),
// hands the drive to the drive bot unless the drive is skipped, waits out the
// conversation, and hands the washing to the wash bot until the job completes.
class MissionBot : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<MissionBot>& t);

    enum class Phase { WaitForTown, Travel, Wash, Done };

    // Adds a bot when the scene has a gameplay manager; null otherwise.
    static MissionBot* Attach(wt::World& world);

    Phase phase() const { return phase_; }
    bool Finished() const { return phase_ == Phase::Done; }
    // "'Wash Maria's hatchback' complete: drove 212 m, washed 10 surfaces": what the run did.
    std::string Summary() const;

    wt::Ref<GamePlayManager> gameplay;

protected:
    void Update() override;

private:
    void TakeFirstJob(ControllerManager& controller);
    static TaskUI* FirstOpenCard(const ControllerManager& controller);
    void Travel(ControllerManager& controller);
    void StartWashing(ControllerManager& controller);
    void EndDrive();

    Phase phase_ = Phase::WaitForTown;
    wt::Ref<Mission> job_;
    wt::Ref<DriveBot> drive_;
    wt::Ref<WashBot> wash_;
    std::string driveSummary_ = "drive skipped";
};

}  // namespace washtown
