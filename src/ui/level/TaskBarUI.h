#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace washtown {

class Mission;
class TaskUI;

// The list of jobs between jobs: a card per mission of the scene but the
// first, finished ones hidden. When only one to five jobs are left, five
// finished ones come back at random at the end of the list, so it never runs
// dry. Until the tutorial is over the list stays still under a blocker.
class TaskBarUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TaskBarUI>& t);

    static constexpr int kFewJobsLeft = 5;
    static constexpr int kJobsBroughtBack = 5;

    void Init(const std::vector<Mission*>& missions);
    // The card at that place of `tasks`, or null.
    TaskUI* GetTask(int taskIndex) const;
    // The cards of jobs still to do, top to bottom as the list shows them (jobs brought back come last).
    std::vector<TaskUI*> OpenCardsInListOrder() const;

    std::vector<wt::Ref<TaskUI>> tasks;
    std::shared_ptr<wt::Prefab> prefab_TaskUi;
    wt::Ref<wt::ScrollRect> scrollRect_Tasks;  // cards are made in its content
    wt::Ref<wt::Image> image_Blocker;

private:
    wt::Transform* Content() const;
    int OpenCount() const;
    void BringBackFinishedJobs();
};

}  // namespace washtown
