/*
 * Fills a scroll list with a card for each mission after the first and keeps some of them open.
 * Init creates the cards, collects them in tasks, hides the finished ones and, when few are left,
 * reopens finished jobs at random. GetTask indexes tasks in the order of collection, while
 * OpenCardsInListOrder walks the content's children, because reopened cards move to the end of the
 * list without changing their place in tasks.
 */
#include "ui/level/TaskBarUI.h"

#include "data/PlayerPrefKeys.h"
#include "missions/Mission.h"
#include "platform/assets/AssetCodec.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PrefsStore.h"
#include "ui/level/TaskUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(TaskBarUI);

void TaskBarUI::Reflect(wt::TypeBuilder<TaskBarUI>& t) {
    t.Field("tasks", &TaskBarUI::tasks)
        .Field("prefab_TaskUi", &TaskBarUI::prefab_TaskUi)
        .Field("scrollRect_Tasks", &TaskBarUI::scrollRect_Tasks)
        .Field("image_Blocker", &TaskBarUI::image_Blocker);
}

namespace {
// A card without a mission counts as unfinished, so Init leaves it visible.
bool Finished(const TaskUI& card) {
    const MissionDetail* info = card.missionInfo();
    return info && info->completed;
}
}  // namespace

// The scroll rect's own transform stands in when it has no content assigned.
wt::Transform* TaskBarUI::Content() const {
    if (!scrollRect_Tasks) return nullptr;
    return scrollRect_Tasks->content ? &scrollRect_Tasks->content->transform() : &scrollRect_Tasks->transform();
}

void TaskBarUI::Init(const std::vector<Mission*>& missions) {
    wt::Transform* content = Content();
    if (!content || !prefab_TaskUi) {
        wt::Log::Error("TaskBarUI: the task bar needs its list and its card template");
        return;
    }
    // The loop starts at 1, so four missions make at most three cards; a null entry makes none.
    for (std::size_t i = 1; i < missions.size(); ++i) {
        wt::GameObject* card = missions[i] ? wt::Instantiate(*prefab_TaskUi, content) : nullptr;
        if (TaskUI* task = card ? card->GetComponent<TaskUI>() : nullptr) task->Init(*missions[i]);
    }
    // Collected from the children and not in the loop above, so cards already placed in the
    // content are included too.
    tasks.clear();
    // The bar may be put away while it is built: a card counts by its own active flag.
    for (TaskUI* task : content->gameObject().GetComponentsInChildren<TaskUI>(true))
        if (task->gameObject().activeSelf()) tasks.emplace_back(task);
    for (const wt::Ref<TaskUI>& task : tasks)
        if (Finished(*task)) task->gameObject().SetActive(false);
    // Counted after the finished cards are hidden. With 3 open and at least five finished, the
    // list grows to 8 cards; with 0 open nothing is brought back.
    const int open = OpenCount();
    if (open >= 1 && open <= kFewJobsLeft) BringBackFinishedJobs();
    const bool tutorialOver = wt::PrefsStore::GetInt(PlayerPrefKeys::TutorialCompleted, 0) != 0;
    if (scrollRect_Tasks) scrollRect_Tasks->SetVertical(tutorialOver);
    if (image_Blocker) image_Blocker->gameObject().SetActive(!tutorialOver);
}

TaskUI* TaskBarUI::GetTask(int taskIndex) const {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(tasks.size())) return nullptr;
    return tasks[static_cast<std::size_t>(taskIndex)].get();
}

std::vector<TaskUI*> TaskBarUI::OpenCardsInListOrder() const {
    std::vector<TaskUI*> open;
    wt::Transform* content = Content();
    if (!content) return open;
    for (int i = 0; i < content->childCount(); ++i) {
        TaskUI* card = content->GetChild(i)->gameObject().GetComponent<TaskUI>();
        if (card && card->gameObject().activeSelf() && card->enabled() && !Finished(*card)) open.push_back(card);
    }
    return open;
}

int TaskBarUI::OpenCount() const {
    int open = 0;
    for (const wt::Ref<TaskUI>& task : tasks)
        if (task && task->gameObject().activeSelf() && task->enabled() && !Finished(*task)) ++open;
    return open;
}

// With fewer than five finished jobs the pool runs out and the rest stay away.
void TaskBarUI::BringBackFinishedJobs() {
    std::vector<TaskUI*> pool;
    for (const wt::Ref<TaskUI>& task : tasks)
        if (task && Finished(*task)) pool.push_back(task.get());
    for (int picked = 0; picked < kJobsBroughtBack && !pool.empty(); ++picked) {
        const auto at = pool.begin() + wt::Random::Range(0, static_cast<int>(pool.size()));
        TaskUI* card = *at;
        // A picked card leaves the pool, so no job is drawn twice.
        pool.erase(at);
        // Showing the card alone would not be enough: while its mission counts as completed,
        // OpenCount and OpenCardsInListOrder leave it out.
        if (card->mission) card->mission->MarkAsNotCompleted();
        card->gameObject().SetActive(true);
        card->transform().SetAsLastSibling();
    }
}

}  // namespace washtown
